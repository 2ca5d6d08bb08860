#pragma once

#include <cstdint>

namespace cromohm {

// A positive number rounded to `count` significant decimal digits:
// x ~ 0.digits x 10^exponent, 10^(count-1) <= digits < 10^count.
struct SignificantDigits {
    std::uint64_t digits;
    int exponent;
};

// Exact for every positive finite long double: a 5 or more in the digit after
// the last one kept rounds up, whatever follows it. count is 1 to 18.
SignificantDigits roundToSignificant(long double x, int count);

} // namespace cromohm
