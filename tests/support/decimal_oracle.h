#pragma once

#include <string>
#include <string_view>

namespace oracle {

// Independent references for the general number text, built from other
// sources of truth than the code under test.

// Lays out a significand (digits without trailing zeros) and decimal exponent E,
// value = 0.D x 10^E, as the general text: fixed point for -3 <= E <= precision.
std::string layOut(std::string_view digits, int exponent, int precision, std::string_view separator, bool negative);

// The exact text of n x 10^e, worked out on the integer's decimal digits.
std::string exactText(long long n, int e, int precision, std::string_view separator);

// The text of any finite long double, from the C library's exact conversion:
// the digits are truncated one past the precision, then rounded half up here.
std::string libraryText(long double x, int precision, std::string_view separator);

} // namespace oracle
