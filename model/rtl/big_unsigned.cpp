/*
 * Does exact integer arithmetic on a vector of 64-bit limbs. Each operation changes the number in
 * place and returns it for chaining. None leaves a zero limb at the top, so zero is the empty
 * vector and the comparison can go by limb count first.
 */
#include "big_unsigned.h"

#include "wide_multiply.h"

#include <algorithm>

namespace cromohm {

BigUnsigned::BigUnsigned(std::uint64_t value)
{
    if (value != 0)
        limbs_.push_back(value);
}

BigUnsigned& BigUnsigned::multiplyBy(std::uint64_t factor)
{
    std::uint64_t carry = 0;
    for (auto& limb : limbs_) {
        const Wide product = multiplyAdd(limb, factor, carry);
        limb = product.low;
        carry = product.high;
    }
    if (carry != 0)
        limbs_.push_back(carry);
    // Every limb is 0 by now; clearing them restores the empty form of zero.
    if (factor == 0)
        limbs_.clear();
    return *this;
}

BigUnsigned& BigUnsigned::multiplyByPowerOfTen(int exponent)
{
    // The largest power of ten that fits 64 bits: exponent 27 multiplies by 10^19, then by 10^8.
    constexpr std::uint64_t tenToThe19 = 10'000'000'000'000'000'000ULL;
    for (; exponent >= 19; exponent -= 19)
        multiplyBy(tenToThe19);
    std::uint64_t rest = 1;
    for (; exponent > 0; --exponent)
        rest *= 10;
    return multiplyBy(rest);
}

BigUnsigned& BigUnsigned::shiftLeft(int bits)
{
    if (limbs_.empty() || bits <= 0)
        return *this;
    const auto wholeLimbs = static_cast<std::size_t>(bits / 64);
    const int partial = bits % 64;
    // With no partial shift, the carry's shift by 64 would be undefined.
    if (partial != 0) {
        std::uint64_t carry = 0;
        for (auto& limb : limbs_) {
            const std::uint64_t next = limb >> (64 - partial);
            limb = limb << partial | carry;
            carry = next;
        }
        if (carry != 0)
            limbs_.push_back(carry);
    }
    limbs_.insert(limbs_.begin(), wholeLimbs, 0);
    return *this;
}

int compare(const BigUnsigned& a, const BigUnsigned& b)
{
    if (a.limbs_.size() != b.limbs_.size())
        return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
    const auto [ai, bi] = std::mismatch(a.limbs_.rbegin(), a.limbs_.rend(), b.limbs_.rbegin());
    if (ai == a.limbs_.rend())
        return 0;
    return *ai < *bi ? -1 : 1;
}

} // namespace cromohm
