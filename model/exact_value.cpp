/*
 * Keeps resistances as exact decimals, compares them and writes them with a unit. The same value
 * can be held in several forms, such as 47 x 10^2 and 4700 x 10^0, so comparison and digit
 * counting first strip the trailing zeros. The choice of unit rests on that comparison, and
 * floating point comes in when the text is made.
 */
#include "exact_value.h"

#include "rtl/float_text.h"
#include "rtl/power.h"

#include <algorithm>
#include <array>

namespace cromohm {

ExactValue normalised(ExactValue value)
{
    // Zero has to leave here: 0 % 10 is 0, so the loop below would never end.
    if (value.significand == 0)
        return {};
    while (value.significand % 10 == 0) {
        value.significand /= 10;
        ++value.exponent;
    }
    return value;
}

int significantDigits(ExactValue value)
{
    return value.significand == 0 ? 0 : static_cast<int>(std::to_string(normalised(value).significand).size());
}

std::strong_ordering operator<=>(ExactValue a, ExactValue b)
{
    a = normalised(a);
    b = normalised(b);
    // Zero is still one digit long and would get magnitude 1, above 0,01 with its -1.
    if (a.significand == 0 || b.significand == 0)
        return a.significand <=> b.significand;
    // Compare the orders of magnitude first, then the digits aligned on the left.
    std::string left = std::to_string(a.significand);
    std::string right = std::to_string(b.significand);
    // The place of the leading digit: 47 x 10^2 gives 2 + 2 = 4, as does 1 x 10^3 with 3 + 1.
    const int magnitudeA = a.exponent + static_cast<int>(left.size());
    const int magnitudeB = b.exponent + static_cast<int>(right.size());
    if (magnitudeA != magnitudeB)
        return magnitudeA <=> magnitudeB;
    const std::size_t width = std::max(left.size(), right.size());
    // At equal length text order is number order: 47 against 475 becomes 470 against 475.
    left.resize(width, '0');
    right.resize(width, '0');
    return left <=> right;
}

bool operator==(ExactValue a, ExactValue b) { return (a <=> b) == std::strong_ordering::equal; }

long double toLongDouble(ExactValue value)
{
    return static_cast<long double>(value.significand) * Power(10.0L, value.exponent);
}

int unitOf(ExactValue ohms)
{
    int unit = 0;
    // 4700 reaches 10^3 but not 10^6, so it stops at 1; the limit of 2 matches the last entry of
    // the units in inUnit.
    while (unit < 2 && ohms >= ExactValue{1, 3 * (unit + 1)})
        ++unit;
    return unit;
}

std::string inUnit(ExactValue ohms, int unit, std::string_view decimalSeparator)
{
    // The omega in UTF-8 bytes, whatever the compiler's own character set.
    static constexpr std::array<const char*, 3> units{" \xCE\xA9", " k\xCE\xA9", " M\xCE\xA9"};
    // Changing the exponent scales exactly, before any rounding.
    const ExactValue scaled{ohms.significand, ohms.exponent - 3 * unit};
    return FloatToStrF(toLongDouble(scaled), ffGeneral, 9, 0, decimalSeparator)
           + units.at(static_cast<std::size_t>(unit));
}

std::string withUnit(ExactValue ohms, std::string_view decimalSeparator)
{
    return inUnit(ohms, unitOf(ohms), decimalSeparator);
}

} // namespace cromohm
