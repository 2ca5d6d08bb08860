/*
 * One table holds what each colour means in every place of a marking, and the lookups in both
 * directions read it. From colour to meaning the enumerator is the index; from meaning to colour
 * the table is searched. An empty optional marks a place where the colour has no meaning, and
 * callers use that to refuse a band. The text functions at the end write a tolerance using
 * whole-number arithmetic only.
 */
#include "code_colours.h"

#include <array>
#include <cstddef>

namespace cromohm {

namespace {

// One row per Colour, in the order of the enumerators: a row moved or left out would give the
// colours after it the wrong meaning. Tolerances are in hundredths of a percent, so Tolerance{5}
// is 0,05 % while percent(5) is 5 %.
struct Meaning {
    std::string_view name;
    std::optional<TColor> paint;
    std::optional<int> multiplier;
    std::optional<Tolerance> tolerance;
    std::optional<int> temperatureCoefficient;
};

// IEC 60062:2016. Published tables disagree on three tolerances: orange is
// ±0,05 % there and ±3 % in older tables, yellow ±0,02 % or ±4 %, grey
// ±0,01 % or ±0,05 %. The standard's figures are the ones followed here.
// The paint colours are the window's where it has the colour.
const std::array<Meaning, 14> meanings{{
    {"negro", clBlack, 0, std::nullopt, 250},
    {"marr\xC3\xB3n", clMaroon, 1, percent(1), 100},
    {"rojo", clRed, 2, percent(2), 50},
    {"naranja", orange, 3, Tolerance{5}, 15},
    {"amarillo", clYellow, 4, Tolerance{2}, 25},
    {"verde", clLime, 5, Tolerance{50}, 20},
    {"azul", clNavy, 6, Tolerance{25}, 10},
    {"violeta", clPurple, 7, Tolerance{10}, 5},
    {"gris", rgb(128, 128, 128), 8, Tolerance{1}, 1},
    {"blanco", clWhite, 9, std::nullopt, std::nullopt},
    {"dorado", gold, -1, percent(5), std::nullopt},
    {"plateado", clSilver, -2, percent(10), std::nullopt},
    {"rosa", rgb(255, 153, 204), -3, std::nullopt, std::nullopt},
    {"sin franja", std::nullopt, std::nullopt, percent(20), std::nullopt},
}};

// at() throws std::out_of_range for a number beyond the last row instead of reading past the
// table.
const Meaning& meaningOf(Colour colour) { return meanings.at(static_cast<std::size_t>(colour)); }

// The colour whose meaning in some place is this value, if any.
template <typename Value>
std::optional<Colour> colourWhose(std::optional<Value> Meaning::*place, Value value)
{
    for (std::size_t i = 0; i < meanings.size(); ++i) {
        // An empty optional never equals a value, so rows without a meaning in this place are
        // passed over. No multiplier or tolerance occurs in two rows, so the result does not
        // depend on the search order.
        if (meanings[i].*place == value)
            return static_cast<Colour>(i);
    }
    return std::nullopt;
}

} // namespace

std::string_view colourName(Colour colour) { return meaningOf(colour).name; }

std::optional<int> digitOf(Colour colour)
{
    const auto digit = static_cast<int>(colour);
    // Black to White are 0 to 9 in the enumeration; Gold and those after it are no digits. Silver
    // has none here either: reading it as 8 is left to readBandCode.
    return digit <= 9 ? std::optional(digit) : std::nullopt;
}

std::optional<int> multiplierOf(Colour colour) { return meaningOf(colour).multiplier; }

std::optional<Tolerance> toleranceOf(Colour colour) { return meaningOf(colour).tolerance; }

std::optional<int> temperatureCoefficientOf(Colour colour) { return meaningOf(colour).temperatureCoefficient; }

std::optional<Colour> colourOfMultiplier(int exponent) { return colourWhose(&Meaning::multiplier, exponent); }

std::optional<Colour> colourOfTolerance(Tolerance tolerance) { return colourWhose(&Meaning::tolerance, tolerance); }

std::optional<TColor> paintOf(Colour colour) { return meaningOf(colour).paint; }

std::string percentText(Tolerance tolerance, std::string_view decimalSeparator)
{
    std::string text = std::to_string(tolerance.hundredths / 100);
    // Trailing zeros are dropped but the leading one is kept: 500 gives "5", 50 gives "0,5", 25
    // gives "0,25" and 5 gives "0,05". The tolerance must not be negative, since each digit is
    // added to '0'.
    if (const int fraction = tolerance.hundredths % 100; fraction != 0) {
        text += decimalSeparator;
        text += static_cast<char>('0' + fraction / 10);
        if (fraction % 10 != 0)
            text += static_cast<char>('0' + fraction % 10);
    }
    return text;
}

std::string toleranceText(Tolerance tolerance, std::string_view decimalSeparator)
{
    return "\xC2\xB1" + percentText(tolerance, decimalSeparator) + " %";
}

} // namespace cromohm
