#pragma once

namespace cromohm {

// base^exponent by repeated squaring over the exponent's bits; a negative
// exponent gives the reciprocal. Power(b, 0) is 1.
constexpr long double Power(long double base, int exponent)
{
    unsigned bits = exponent < 0 ? 0U - static_cast<unsigned>(exponent) : static_cast<unsigned>(exponent);
    long double result = 1.0L;
    for (long double square = base; bits != 0; bits >>= 1, square *= square) {
        if ((bits & 1U) != 0)
            result *= square;
    }
    return exponent < 0 ? 1.0L / result : result;
}

} // namespace cromohm
