/*
 * Tells two kinds of marking apart by their shape. In an all-digit one the last digit is the power
 * of ten; in two digits and a letter, the digits pick an E96 value and the letter the power. A
 * match gives one reading, anything else an empty list.
 */
#include "smd_code.h"

#include "standard_series.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace cromohm {

namespace {

bool allDigits(std::string_view text)
{
    return std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// Expects digits only, which the caller checks first; it passes three at most, so the int cannot
// overflow.
int number(std::string_view digits)
{
    int value = 0;
    for (const char digit : digits)
        value = 10 * value + (digit - '0');
    return value;
}

// The power of ten an EIA-96 letter stands for.
std::optional<int> eia96Multiplier(char letter)
{
    // The cast keeps toupper defined for bytes above 127 where char is signed.
    switch (std::toupper(static_cast<unsigned char>(letter))) {
    case 'Z':
        return -3;
    case 'Y':
    case 'R':
        return -2;
    case 'X':
    case 'S':
        return -1;
    case 'A':
        return 0;
    case 'B':
    case 'H':
        return 1;
    case 'C':
        return 2;
    case 'D':
        return 3;
    case 'E':
        return 4;
    case 'F':
        return 5;
    default:
        return std::nullopt;
    }
}

} // namespace

std::vector<SmdReading> readSmdCode(std::string_view text)
{
    const std::string marking(text);
    if (!text.empty() && text.size() <= 4 && allDigits(text)) {
        // This comes before the length check so that "0" and "00" still count as jumpers; "0000"
        // gives no reading.
        if (text.find_first_not_of('0') == std::string_view::npos)
            return text.size() <= 3 ? std::vector<SmdReading>{{{}, "SMD " + marking}} : std::vector<SmdReading>{};
        if (text.size() < 3)
            return {};
        const std::string_view digits = text.substr(0, text.size() - 1);
        const int exponent = text.back() - '0';
        return {{normalised({static_cast<std::uint64_t>(number(digits)), exponent}), "SMD " + marking}};
    }
    if (text.size() == 3 && allDigits(text.substr(0, 2))) {
        const int index = number(text.substr(0, 2));
        const auto exponent = eia96Multiplier(text[2]);
        if (index < 1 || index > 96 || !exponent)
            return {};
        // Codes count from 1: 68X takes the 68th value, 499, times 10^-1, which is 49.9 ohms.
        const int significand = seriesValues(Series::E96)[static_cast<std::size_t>(index - 1)];
        std::string named = marking;
        named[2] = static_cast<char>(std::toupper(static_cast<unsigned char>(named[2])));
        return {{normalised({static_cast<std::uint64_t>(significand), *exponent}), "EIA-96 " + named}};
    }
    return {};
}

} // namespace cromohm
