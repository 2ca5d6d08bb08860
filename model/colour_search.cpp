/*
 * Finds the bands that show a value exactly, working on a whole significand and a power of ten so
 * that no rounding enters the match. The four-band and five-band codes are sought independently.
 * Only when four bands fail does the search choose a reason and look for the nearest E24 value,
 * which is tested with the same four-band search. Logarithms serve only to compare distances
 * there.
 */
#include "colour_search.h"

#include "band_tables.h"
#include "standard_series.h"

#include <cmath>
#include <limits>

namespace cromohm {

namespace {

constexpr int lowestMultiplier = -2; // silver
constexpr int highestMultiplier = 6; // blue

// The significand must lie from 0 to 99. For 47 and exponent 2 the digits 4 and 7 are at positions
// 0 and 9, and red, the multiplier, at 7.
std::optional<BandPositions> positionsFor(int significand, int exponent)
{
    if (exponent < lowestMultiplier || exponent > highestMultiplier)
        return std::nullopt;
    return BandPositions{positionOf(Band::First, significand / 10), positionOf(Band::Second, significand % 10),
                         positionOf(Band::Multiplier, exponent)};
}

// The positions that show a value of one or two digits: two digits with the
// first not black; failing that, the one digit after a black.
std::optional<BandPositions> showing(ExactValue ohms)
{
    const int digits = significantDigits(ohms);
    if (digits == 0)
        return positionsFor(0, 0);
    if (digits > 2)
        return std::nullopt;
    const ExactValue value = normalised(ohms);
    const auto significand = static_cast<int>(value.significand);
    if (digits == 2)
        return positionsFor(significand, value.exponent);
    // One digit is first written with a zero after it: 100 ohms is 1 x 10^2, shown as 10 x 10^1.
    // For 0,05 ohms that would need the exponent -3, so the second try shows 05 x 10^-2, with
    // black first.
    if (auto positions = positionsFor(significand * 10, value.exponent - 1))
        return positions;
    return positionsFor(significand, value.exponent);
}

// The E24 value the four bands can show that lies closest, as a ratio: down
// to 0,01 Ω, which a black first band shows.
ExactValue nearestShowableE24(ExactValue ohms)
{
    // A difference of logarithms measures a ratio, so 475 is compared with 470 and 510 in
    // proportion. Zero has no logarithm, but it does not get here: showing() always finds three
    // blacks for it.
    const long double target = std::log10(toLongDouble(ohms));
    ExactValue best;
    long double distance = std::numeric_limits<long double>::infinity();
    // Starts one below the smallest multiplier because the E24 significands have two digits: 10 x
    // 10^-3 is 0,01 ohms, which silver can show as a single digit. Values such as 11 x 10^-3 fail
    // the showing() test.
    for (int exponent = lowestMultiplier - 1; exponent <= highestMultiplier; ++exponent) {
        for (const int significand : seriesValues(Series::E24)) {
            const ExactValue candidate = normalised({static_cast<std::uint64_t>(significand), exponent});
            const long double away = std::fabs(std::log10(toLongDouble(candidate)) - target);
            if (away < distance && showing(candidate)) {
                distance = away;
                best = candidate;
            }
        }
    }
    return best;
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
    // 47 ohms becomes 470 x 10^-1. For 0,47 ohms the exponent is already -2, so nothing is padded
    // and the digits are 0, 4, 7.
    while (padding > 0 && value.exponent - padding < lowestMultiplier)
        --padding;
    auto significand = value.significand;
    for (int i = 0; i < padding; ++i)
        significand *= 10;
    const int exponent = value.exponent - padding;
    // Five bands may go up to the exponent 9, beyond the window's multiplier list that limits four
    // bands.
    if (exponent < lowestMultiplier || exponent > 9 || significand > 999)
        return std::nullopt;
    const auto n = static_cast<int>(significand);
    return FiveBandCode{{n / 100, n / 10 % 10, n % 10}, exponent};
}

} // namespace

ColourSearch searchColours(ExactValue ohms, std::string_view decimalSeparator)
{
    ColourSearch search;
    // Set before the early return, so the five-band code is also given for values that four bands
    // can show.
    search.fiveBands = fiveBandsFor(ohms);
    search.positions = showing(ohms);
    if (search.positions)
        return search;
    const ExactValue smallest{1, lowestMultiplier};
    // The order matters. Once values with more than two digits are set aside, whatever four bands
    // cannot show lies either below 0,1 ohms or above 99 x 10^6, so the last branch needs no test
    // of its own.
    if (significantDigits(ohms) > 2) {
        search.reason = "Tiene m\xC3\xA1s de dos cifras significativas.";
    } else if (ohms < smallest) {
        search.reason =
            "Es menor que " + withUnit(smallest, decimalSeparator) + ", lo m\xC3\xADnimo de cuatro franjas.";
    } else if (ohms < ExactValue{1, lowestMultiplier + 1}) {
        // 0,015 Ω: two digits need a multiplier below the smallest.
        search.reason = "Por debajo de " + withUnit({1, lowestMultiplier + 1}, decimalSeparator)
                        + " cuatro franjas muestran una sola cifra: de " + withUnit(smallest, decimalSeparator) + " a "
                        + withUnit({9, lowestMultiplier}, decimalSeparator) + ".";
    } else {
        search.reason = "Es mayor que " + withUnit({99, highestMultiplier}, decimalSeparator)
                        + ", lo m\xC3\xA1ximo de cuatro franjas.";
    }
    search.nearestE24 = nearestShowableE24(ohms);
    return search;
}

} // namespace cromohm
