/*
 * Produces expected number texts by two routes that meet in one layout routine. One works on an
 * integer's decimal digits, the other on what the C library prints for a long double. Both hand
 * over digits without trailing zeros and an exponent that puts the point just before the first
 * digit.
 */
#include "decimal_oracle.h"

#include <cfenv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace oracle {

std::string layOut(std::string_view digits, int exponent, int precision, std::string_view separator, bool negative)
{
    std::string text = negative ? "-" : "";
    const int count = static_cast<int>(digits.size());
    // Digits "44" give "440000" at exponent 6, "0.44" at 0 and "0.00044" at -3.
    if (exponent >= -3 && exponent <= precision) {
        if (exponent <= 0) {
            text += "0";
            text += separator;
            text += std::string(static_cast<std::size_t>(-exponent), '0');
            text += digits;
        } else if (count <= exponent) {
            text += digits;
            text += std::string(static_cast<std::size_t>(exponent - count), '0');
        } else {
            text += digits.substr(0, static_cast<std::size_t>(exponent));
            text += separator;
            text += digits.substr(static_cast<std::size_t>(exponent));
        }
    } else {
        text += digits.substr(0, 1);
        if (count > 1) {
            text += separator;
            text += digits.substr(1);
        }
        text += 'E';
        // The point now follows the first digit, so the exponent drops by one: "44" at -6 becomes
        // "4.4E-7".
        text += std::to_string(exponent - 1);
    }
    return text;
}

std::string exactText(long long n, int e, int precision, std::string_view separator)
{
    // Zero has to leave here, since the loop below would strip its only digit.
    if (n == 0)
        return "0";
    std::string digits = std::to_string(std::llabs(n));
    while (digits.back() == '0') {
        digits.pop_back();
        ++e;
    }
    // For n = 4400 and e = -2 the digits are "44" and e becomes 0, so the exponent is 2 and the
    // text "44".
    return layOut(digits, static_cast<int>(digits.size()) + e, precision, separator, n < 0);
}

std::string libraryText(long double x, int precision, std::string_view separator)
{
    if (std::isnan(x))
        return "NAN";
    if (std::isinf(x))
        return x < 0 ? "-INF" : "INF";
    if (x == 0)
        return "0";

    // With rounding towards zero the C library truncates its exact expansion.
    const int previousMode = std::fegetround();
    // Rounding in the library as well as below would round twice. The caller's mode is restored
    // straight after printing.
    std::fesetround(FE_TOWARDZERO);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*Le", precision, std::fabs(x));
    std::fesetround(previousMode);

    const std::string printed = buffer; // d.ddd...de[+-]xx, precision + 1 digits
    const auto e = printed.find('e');
    std::string digits = printed.substr(0, 1) + printed.substr(2, e - 2);
    // The library prints d.ddd but the layout expects 0.dddd, hence one more.
    int exponent = std::atoi(printed.c_str() + e + 1) + 1;

    const bool roundUp = digits.back() >= '5';
    digits.pop_back();
    if (roundUp) {
        auto i = digits.size();
        // The carry runs left through the nines. If all were nines, as in 999, they become 000,
        // then 100 with the exponent raised by one.
        while (i > 0 && digits[i - 1] == '9')
            digits[--i] = '0';
        if (i == 0) {
            digits.insert(digits.begin(), '1');
            digits.pop_back();
            ++exponent;
        } else {
            ++digits[i - 1];
        }
    }
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    return layOut(digits, exponent, precision, separator, x < 0);
}

} // namespace oracle
