#include "significant_digits.h"

#include "big_unsigned.h"
#include "power.h"
#include "wide_multiply.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <limits>

namespace cromohm {
namespace {

constexpr std::uint64_t saturated = std::numeric_limits<std::uint64_t>::max();

constexpr std::array<std::uint64_t, 20> powersOfTen = [] {
    std::array<std::uint64_t, 20> powers{};
    std::uint64_t power = 1;
    for (auto& p : powers) {
        p = power;
        power *= 10;
    }
    return powers;
}();

constexpr int exactPowers = 27; // 5^27 still fits a 64-bit mantissa

constexpr std::array<long double, exactPowers + 1> tenToThe = [] {
    std::array<long double, exactPowers + 1> powers{};
    for (int i = 0; i <= exactPowers; ++i)
        powers[static_cast<std::size_t>(i)] = Power(10.0L, i);
    return powers;
}();

// x = mantissa x 2^exponent, with the mantissa's top bit set.
struct Binary {
    std::uint64_t mantissa;
    int exponent;
};

Binary decompose(long double x)
{
    int exponent = 0;
    const long double fraction = std::frexp(x, &exponent); // in [0.5, 1)
    return {static_cast<std::uint64_t>(std::ldexp(fraction, 64)), exponent - 64};
}

// The decimal exponent E with 10^(E-1) <= x < 10^E, or one less: the binary
// exponent times log10(2), rounded down, never overshoots.
int decimalExponentEstimate(const Binary& x)
{
    constexpr std::int64_t log10Of2Scaled = 661'971'961'083; // log10(2) x 2^41, exact to well past 2^20
    const std::int64_t binary = x.exponent + 63;             // 2^binary <= x < 2^(binary + 1)
    return static_cast<int>(binary * log10Of2Scaled >> 41) + 1;
}

// floor(x * 10^r) for 0 <= r <= 19, exactly, in 128 bits.
std::uint64_t floorScaledSmall(const Binary& x, int r)
{
    const Wide product = multiplyAdd(x.mantissa, powersOfTen[static_cast<std::size_t>(r)]);
    if (x.exponent >= 0) {
        const int shift = x.exponent;
        if (product.high != 0 || shift >= 64 || (shift > 0 && product.low >> (64 - shift) != 0))
            return saturated;
        return product.low << shift;
    }
    const int shift = -x.exponent;
    if (shift >= 128)
        return 0;
    if (shift >= 64)
        return product.high >> (shift - 64);
    if (product.high >> shift != 0)
        return saturated;
    return product.low >> shift | product.high << (64 - shift);
}

// x * 10^r in long double, within a relative 1e-16 of the truth: exact powers
// up to 10^27, otherwise two halves so that neither factor overflows.
long double scaledEstimate(long double x, int r)
{
    if (0 <= r && r <= exactPowers)
        return x * tenToThe[static_cast<std::size_t>(r)];
    if (-exactPowers <= r && r < 0)
        return x / tenToThe[static_cast<std::size_t>(-r)];
    const int half = r / 2;
    return x * Power(10.0L, half) * Power(10.0L, r - half);
}

// floor(x * 10^r) found by bisection in [low, high] with exact integers.
std::uint64_t exactFloor(const Binary& x, int r, std::uint64_t low, std::uint64_t high)
{
    BigUnsigned numerator(x.mantissa);
    BigUnsigned denominator(1);
    if (x.exponent > 0) {
        numerator.shiftLeft(x.exponent);
    } else {
        denominator.shiftLeft(-x.exponent);
    }
    if (r > 0) {
        numerator.multiplyByPowerOfTen(r);
    } else {
        denominator.multiplyByPowerOfTen(-r);
    }

    while (low < high) {
        const std::uint64_t middle = low + (high - low + 1) / 2;
        if (compare(BigUnsigned(denominator).multiplyBy(middle), numerator) <= 0) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    return low;
}

// floor(x * 10^r), saturating at the largest 64-bit value. Small powers are
// exact in 128 bits; otherwise a long double estimate settles it unless the
// truth may lie on either side of an integer.
std::uint64_t floorScaled(long double value, const Binary& x, int r)
{
    if (0 <= r && r < static_cast<int>(powersOfTen.size()))
        return floorScaledSmall(x, r);

    constexpr long double twoToThe64 = 18446744073709551616.0L;
    constexpr long double relativeMargin = 1e-15L;
    const long double estimate = scaledEstimate(value, r);
    const long double margin = estimate * relativeMargin;
    if (estimate + margin >= twoToThe64)
        return saturated;
    const auto low = static_cast<std::uint64_t>(estimate - margin);
    const auto high = static_cast<std::uint64_t>(estimate + margin);
    return low == high ? low : exactFloor(x, r, low, high);
}

} // namespace

SignificantDigits roundToSignificant(long double x, int count)
{
    const std::uint64_t smallest = powersOfTen[static_cast<std::size_t>(count)];
    const std::uint64_t limit = smallest * 10;
    const Binary binary = decompose(x);
    // One digit more than kept, truncated: it alone decides the rounding.
    int exponent = decimalExponentEstimate(binary);
    for (;;) {
        const std::uint64_t truncated = floorScaled(x, binary, count + 1 - exponent);
        if (truncated >= limit) {
            ++exponent;
        } else if (truncated < smallest) {
            --exponent;
        } else {
            std::uint64_t digits = truncated / 10 + (truncated % 10 >= 5 ? 1 : 0);
            if (digits == smallest) { // 9.99...95 carried over to 10
                digits /= 10;
                ++exponent;
            }
            return {digits, exponent};
        }
    }
}

} // namespace cromohm
