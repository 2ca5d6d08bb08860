#include "significant_digits.h"

#include "big_unsigned.h"
#include "power.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <limits>

namespace cromohm {
namespace {

constexpr std::array<std::uint64_t, 20> powersOfTen = [] {
    std::array<std::uint64_t, 20> powers{};
    std::uint64_t power = 1;
    for (auto& p : powers) {
        p = power;
        power *= 10;
    }
    return powers;
}();

// x * 10^r in long double. Within a relative 1e-16 of the truth: exact powers up
// to 10^27, otherwise two halves so that neither factor overflows.
long double scaledEstimate(long double x, int r)
{
    constexpr int exactPowers = 27; // 5^27 still fits a 64-bit mantissa
    if (0 <= r && r <= exactPowers)
        return x * Power(10.0L, r);
    if (-exactPowers <= r && r < 0)
        return x / Power(10.0L, -r);
    const int half = r / 2;
    return x * Power(10.0L, half) * Power(10.0L, r - half);
}

// floor(x * 10^r) found by bisection in [low, high] with exact integers.
std::uint64_t exactFloor(long double x, int r, std::uint64_t low, std::uint64_t high)
{
    int binaryExponent = 0;
    const long double fraction = std::frexp(x, &binaryExponent);
    BigUnsigned numerator(static_cast<std::uint64_t>(std::ldexp(fraction, 64)));
    BigUnsigned denominator(1);
    binaryExponent -= 64;
    if (binaryExponent > 0)
        numerator.shiftLeft(binaryExponent);
    else
        denominator.shiftLeft(-binaryExponent);
    if (r > 0)
        numerator.multiplyByPowerOfTen(r);
    else
        denominator.multiplyByPowerOfTen(-r);

    while (low < high) {
        const std::uint64_t middle = low + (high - low + 1) / 2;
        if (compare(BigUnsigned(denominator).multiplyBy(middle), numerator) <= 0)
            low = middle;
        else
            high = middle - 1;
    }
    return low;
}

// floor(x * 10^r), saturating at the largest 64-bit value. The estimate
// settles it unless the truth may lie on either side of an integer.
std::uint64_t floorScaled(long double x, int r)
{
    constexpr long double twoToThe64 = 18446744073709551616.0L;
    constexpr long double relativeMargin = 1e-15L;
    const long double estimate = scaledEstimate(x, r);
    const long double margin = estimate * relativeMargin;
    if (estimate + margin >= twoToThe64)
        return std::numeric_limits<std::uint64_t>::max();
    const auto low = static_cast<std::uint64_t>(estimate - margin);
    const auto high = static_cast<std::uint64_t>(estimate + margin);
    return low == high ? low : exactFloor(x, r, low, high);
}

} // namespace

SignificantDigits roundToSignificant(long double x, int count)
{
    const std::uint64_t smallest = powersOfTen[static_cast<std::size_t>(count)];
    const std::uint64_t limit = smallest * 10;
    // One digit more than kept, truncated: it alone decides the rounding.
    int exponent = static_cast<int>(std::floor(std::log10(x))) + 1;
    for (;;) {
        const std::uint64_t truncated = floorScaled(x, count + 1 - exponent);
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
