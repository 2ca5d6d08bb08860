/*
 * Formats a long double in stages: NaN, infinities and zero return early, and other values are
 * rounded to significant decimal digits, stripped of trailing zeros and laid out by size as fixed
 * point or scientific. Both layouts append to a text that may already hold the minus sign, and
 * read the digits as 0.D x 10^exponent.
 */
#include "float_text.h"

#include "significant_digits.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace cromohm {
namespace {

// Lowest exponent (x = 0.D x 10^E) still written in fixed point: 0.0001 is, 0.00001 is not.
constexpr int lowestFixedExponent = -3;

void appendFixed(std::string& text, std::string_view significant, int exponent, std::string_view separator)
{
    // Digits 47 with exponent -2 give 0.0047, the exponent counting the zeros after the mark.
    if (exponent <= 0) {
        text += '0';
        text += separator;
        text.append(static_cast<std::size_t>(-exponent), '0');
        text += significant;
        return;
    }
    const auto integerDigits = static_cast<std::size_t>(exponent);
    // No fraction is left, so no separator either: 47 with exponent 4 is padded to 4700.
    if (significant.size() <= integerDigits) {
        text += significant;
        text.append(integerDigits - significant.size(), '0');
        return;
    }
    text += significant.substr(0, integerDigits);
    text += separator;
    text += significant.substr(integerDigits);
}

void appendScientific(std::string& text, std::string_view significant, int exponent, std::string_view separator)
{
    text += significant.front();
    if (significant.size() > 1) {
        text += separator;
        text += significant.substr(1);
    }
    text += 'E';
    // One digit moves before the mark, which lowers the power by one.
    const int power = exponent - 1;
    if (power < 0)
        text += '-';
    std::array<char, 8> digits{};
    auto* const end = std::to_chars(digits.data(), digits.data() + digits.size(), std::abs(power)).ptr;
    text.append(digits.data(), end);
}

} // namespace

std::string FloatToStrF(long double value, TFloatFormat /*format*/, int precision, int /*digits*/,
                        std::string_view decimalSeparator)
{
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    if (value == 0)
        return "0";

    precision = std::clamp(precision, 1, 18);
    const auto [digits, exponent] = roundToSignificant(std::fabs(value), precision);
    std::array<char, 20> buffer{};
    auto* const end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), digits).ptr;
    std::string_view significant(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
    // Rounding 4700 to 9 digits gives 470000000, cut here to 47; the exponent, 4, still holds the
    // size.
    significant = significant.substr(0, significant.find_last_not_of('0') + 1);

    std::string text; // short enough, mostly, to need no allocation
    if (value < 0)
        text += '-';
    // At precision 9, 123456789 has exponent 9 and stays fixed, while 1000000000 has exponent 10
    // and becomes 1E9.
    if (lowestFixedExponent <= exponent && exponent <= precision) {
        appendFixed(text, significant, exponent, decimalSeparator);
    } else {
        appendScientific(text, significant, exponent, decimalSeparator);
    }
    return text;
}

std::string IntToStr(std::int32_t value) { return std::to_string(value); }

} // namespace cromohm
