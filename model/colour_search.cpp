#include "colour_search.h"

#include "band_tables.h"
#include "standard_series.h"

#include <array>
#include <cmath>
#include <limits>

namespace cromohm {

namespace {

constexpr int lowestMultiplier = -2; // silver
constexpr int highestMultiplier = 6; // blue

std::optional<BandPositions> positionsFor(int significand, int exponent)
{
    if (exponent < lowestMultiplier || exponent > highestMultiplier)
        return std::nullopt;
    return BandPositions{positionOf(Band::First, significand / 10), positionOf(Band::Second, significand % 10),
                         positionOf(Band::Multiplier, exponent)};
}

// The E24 value the four bands can show that lies closest, as a ratio.
ExactValue nearestShowableE24(ExactValue ohms)
{
    const long double target = std::log10(toLongDouble(ohms));
    ExactValue best;
    long double distance = std::numeric_limits<long double>::infinity();
    for (int exponent = lowestMultiplier; exponent <= highestMultiplier; ++exponent) {
        for (const int significand : seriesValues(Series::E24)) {
            const ExactValue candidate{static_cast<std::uint64_t>(significand), exponent};
            const long double away = std::fabs(std::log10(toLongDouble(candidate)) - target);
            if (away < distance) {
                distance = away;
                best = candidate;
            }
        }
    }
    return normalised(best);
}

std::optional<FiveBandCode> fiveBandsFor(ExactValue ohms)
{
    const int digits = significantDigits(ohms);
    if (digits > 3)
        return std::nullopt;
    ExactValue value = normalised(ohms);
    if (digits == 0)
        return FiveBandCode{{0, 0, 0}, 0};
    // Three digits, the first not black; below the smallest multiplier, leading blacks.
    int padding = 3 - digits;
    while (padding > 0 && value.exponent - padding < lowestMultiplier)
        --padding;
    auto significand = value.significand;
    for (int i = 0; i < padding; ++i)
        significand *= 10;
    const int exponent = value.exponent - padding;
    if (exponent < lowestMultiplier || exponent > 9 || significand > 999)
        return std::nullopt;
    const auto n = static_cast<int>(significand);
    return FiveBandCode{{n / 100, n / 10 % 10, n % 10}, exponent};
}

} // namespace

ColourSearch searchColours(ExactValue ohms, std::string_view decimalSeparator)
{
    ColourSearch search;
    search.fiveBands = fiveBandsFor(ohms);
    const int digits = significantDigits(ohms);
    if (digits == 0) {
        search.positions = positionsFor(0, 0);
        return search;
    }
    if (digits > 2) {
        search.reason = "Tiene m\xC3\xA1s de dos cifras significativas.";
    } else {
        const ExactValue value = normalised(ohms);
        const auto significand = static_cast<int>(value.significand);
        // Two digits, the first not black; failing that, the one digit after a black.
        search.positions = digits == 1 ? positionsFor(significand * 10, value.exponent - 1)
                                       : positionsFor(significand, value.exponent);
        if (!search.positions && digits == 1)
            search.positions = positionsFor(significand, value.exponent);
        if (!search.positions) {
            const bool tooSmall = ohms < ExactValue{1, lowestMultiplier};
            search.reason = (tooSmall ? "Es menor que " : "Es mayor que ")
                            + withUnit(tooSmall ? ExactValue{1, lowestMultiplier} : ExactValue{99, highestMultiplier},
                                       decimalSeparator)
                            + (tooSmall ? ", lo m\xC3\xADnimo" : ", lo m\xC3\xA1ximo") + " de cuatro franjas.";
        }
    }
    if (!search.positions)
        search.nearestE24 = nearestShowableE24(ohms);
    return search;
}

std::string digitColourName(int digit)
{
    static constexpr std::array<const char*, 10> names{"Negro", "Marr\xC3\xB3n", "Rojo",    "Naranja", "Amarillo",
                                                       "Verde", "Azul",          "Violeta", "Gris",    "Blanco"};
    return names.at(static_cast<std::size_t>(digit));
}

std::string multiplierColourName(int exponent)
{
    if (exponent == -1)
        return "Dorado";
    if (exponent == -2)
        return "Plateado";
    return digitColourName(exponent);
}

} // namespace cromohm
