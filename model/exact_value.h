#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace cromohm {

// A non-negative decimal value held exactly: significand x 10^exponent.
// Typed values and the colour code are decimal; a binary floating-point
// number could not tell 4,7 kΩ exactly from its neighbours.
struct ExactValue {
    std::uint64_t significand = 0;
    int exponent = 0;
};

// The same value without trailing zeros in the significand; zero as 0 x 10^0.
ExactValue normalised(ExactValue value);

// How many significant digits the value has; none for zero.
int significantDigits(ExactValue value);

// Compared by value: 4,7 x 10^3 equals 4700 x 10^0.
std::strong_ordering operator<=>(ExactValue a, ExactValue b);
bool operator==(ExactValue a, ExactValue b);

long double toLongDouble(ExactValue value);

// The power of a thousand of the unit a value in ohms is written in: the
// largest in which it is at least 1 (0 for ohms, 1 for kilohms, 2 for
// megohms); values below 1 Ω stay in ohms.
int unitOf(ExactValue ohms);

// The value in ohms written in a unit, by the general number text: "4,7 kΩ".
std::string inUnit(ExactValue ohms, int unit, std::string_view decimalSeparator);

// The value in ohms in its own unit (see unitOf).
std::string withUnit(ExactValue ohms, std::string_view decimalSeparator);

} // namespace cromohm
