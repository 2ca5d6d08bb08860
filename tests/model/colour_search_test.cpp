/*
 * Checks the way from a resistance back to band colours, and the series, tolerance range and
 * result texts built around it. Resistances travel as ExactValue, a significand and a power of
 * ten, so {47, 2} is 4700 Ω and no rounding blurs a comparison. searchColours gives either list
 * positions or a reason with the nearest E24 value; the round trip feeds it what nominalValue
 * makes of each state. The series tests then fix the tables and the neighbour choice, and the last
 * tests the Spanish wording.
 */
#include "band_states.h"
#include "colour_search.h"
#include "result_summary.h"
#include "standard_series.h"
#include "tolerance_range.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

using namespace cromohm;

namespace {

// The band colours as the lists name them, for reading the expectations.
std::vector<std::string_view> names(const BandPositions& positions)
{
    // Positions index the tables directly, with no bounds check, so callers must first assert that
    // the search found some.
    return {bandTable(Band::First)[static_cast<std::size_t>(positions.first)].text,
            bandTable(Band::Second)[static_cast<std::size_t>(positions.second)].text,
            bandTable(Band::Multiplier)[static_cast<std::size_t>(positions.multiplier)].text};
}

} // namespace

TEST(ColourSearch, FirstBandIsNotBlackWhereItNeedNotBe)
{
    struct Case {
        ExactValue ohms;
        std::vector<std::string_view> bands;
    };
    // A single digit is widened with a black second band and a smaller multiplier: 5 Ω is 50 ×
    // 10^-1, green, black, gold. Below 0.1 Ω that would need 10^-3, which the list lacks, so 0.05
    // Ω becomes 05 × 10^-2.
    const Case cases[] = {
        {{100, 0}, {"Marr\xC3\xB3n", "Negro", "Marr\xC3\xB3n"}},
        {{5, 0}, {"Verde", "Negro", "Dorado"}},
        {{0, 0}, {"Negro", "Negro", "Negro"}},
        {{47, 2}, {"Amarillo", "Violeta", "Rojo"}},
        {{1, -1}, {"Marr\xC3\xB3n", "Negro", "Plateado"}},
        {{5, -2}, {"Negro", "Verde", "Plateado"}}, // 0,05 Ω: only a black first band shows it
        {{1, -2}, {"Negro", "Marr\xC3\xB3n", "Plateado"}},
        {{99, 6}, {"Blanco", "Blanco", "Azul"}},
        {{1, 7}, {"Marr\xC3\xB3n", "Negro", "Azul"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(withUnit(c.ohms, ","));
        const ColourSearch search = searchColours(c.ohms, ",");
        ASSERT_TRUE(search.positions.has_value()) << search.reason;
        EXPECT_EQ(names(*search.positions), c.bands);
        // The nearest value is a substitute for a failed search, so a found one must leave it
        // empty.
        EXPECT_FALSE(search.nearestE24.has_value());
    }
}

TEST(ColourSearch, ValuesFourBandsCannotShow)
{
    struct Case {
        ExactValue ohms;
        std::string_view reason;
        ExactValue nearest;
    };
    // Nearest means nearest by ratio among the E24 values that four bands can show. For 0.015 Ω,
    // 0.02 is a factor 1.33 away and 0.01 a factor 1.5, so 0.02 wins. E24's own 0.015 is out
    // because it needs two digits at 10^-3. For 100 MΩ the answer falls back to 91 MΩ, as 99 MΩ is
    // the ceiling.
    const Case cases[] = {
        {{475, 1}, "Tiene m\xC3\xA1s de dos cifras significativas.", {47, 2}},
        {{1001, 0}, "Tiene m\xC3\xA1s de dos cifras significativas.", {1, 3}},
        {{1, -3}, "Es menor que 0,01 \xCE\xA9, lo m\xC3\xADnimo de cuatro franjas.", {1, -2}},
        // Two digits below 0,1 Ω need a multiplier the lists lack; one digit is shown after a black.
        {{15, -3},
         "Por debajo de 0,1 \xCE\xA9 cuatro franjas muestran una sola cifra: de 0,01 \xCE\xA9 a 0,09 \xCE\xA9.",
         {2, -2}},
        {{99, -3},
         "Por debajo de 0,1 \xCE\xA9 cuatro franjas muestran una sola cifra: de 0,01 \xCE\xA9 a 0,09 \xCE\xA9.",
         {1, -1}},
        {{1, 8}, "Es mayor que 99 M\xCE\xA9, lo m\xC3\xA1ximo de cuatro franjas.", {91, 6}},
        {{12345, -1}, "Tiene m\xC3\xA1s de dos cifras significativas.", {12, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(withUnit(c.ohms, ","));
        const ColourSearch search = searchColours(c.ohms, ",");
        EXPECT_FALSE(search.positions.has_value());
        EXPECT_EQ(search.reason, c.reason);
        ASSERT_TRUE(search.nearestE24.has_value());
        EXPECT_EQ(*search.nearestE24, c.nearest);
    }
}

TEST(ColourSearch, FiveBandCode)
{
    struct Case {
        ExactValue ohms;
        std::optional<FiveBandCode> code;
    };
    // Three digits and an exponent from -2 to 9. 4.7 kΩ is padded to 470 × 10^1; 0.01 Ω can't be
    // padded, since 100 × 10^-4 is below silver, and keeps leading zeros as 001 × 10^-2. {1, 13}
    // would need 100 × 10^11, beyond white's 9.
    const Case cases[] = {
        {{475, 1}, FiveBandCode{{4, 7, 5}, 1}}, // 4,75 kΩ
        {{47, 2}, FiveBandCode{{4, 7, 0}, 1}},  // 4,7 kΩ
        {{1, 0}, FiveBandCode{{1, 0, 0}, -2}},  // 1 Ω
        {{1, -2}, FiveBandCode{{0, 0, 1}, -2}}, // 0,01 Ω
        {{0, 0}, FiveBandCode{{0, 0, 0}, 0}},   // 0 Ω
        {{999, 9}, FiveBandCode{{9, 9, 9}, 9}}, // the largest
        {{1001, 0}, std::nullopt},              // four digits
        {{1, 13}, std::nullopt},                // past white
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(withUnit(c.ohms, ","));
        // Compares the optionals whole, so a code given where none is expected fails too.
        EXPECT_EQ(searchColours(c.ohms, ",").fiveBands, c.code);
    }
}

// Every value the lists can give is found again, and with the same colours
// wherever its first band is not a needless black.
TEST(ColourSearch, RoundTripOverAllStates)
{
    std::set<std::pair<std::uint64_t, int>> values;
    // The loops run over list positions, not digits, 10 × 10 × 9 = 900 states in all; stateOf
    // turns the positions into digits and an exponent.
    for (int first = 0; first < 10; ++first) {
        for (int second = 0; second < 10; ++second) {
            for (int multiplier = 0; multiplier < 9; ++multiplier) {
                const ResistorState state = stateOf(first, second, multiplier);
                const ExactValue value = nominalValue(state);
                const ColourSearch search = searchColours(value, ".");
                ASSERT_TRUE(search.positions.has_value()) << first << second << multiplier;
                const ResistorState found =
                    stateOf(search.positions->first, search.positions->second, search.positions->multiplier);
                EXPECT_EQ(nominalValue(found), value) << first << second << multiplier;
                // With a non-zero first digit the two digits lie between 10 and 99, which leaves a
                // single possible exponent and so a single set of colours. With a black first band
                // 05 × 10^2 equals 50 × 10^1, and the search may return the second form; then just
                // the value has to agree.
                if (state.Digito1 != 0) {
                    EXPECT_EQ(*search.positions, (BandPositions{first, second, multiplier}));
                }
                // Normalised before insertion, so that 05 × 10^2 and 50 × 10^1 count as one value.
                values.insert({normalised(value).significand, normalised(value).exponent});
            }
        }
    }
    EXPECT_GT(values.size(), 100U); // the states are not all one value
}

namespace {

// begin and end come from two separate calls, so seriesValues has to hand out a view of one
// lasting table; a container built afresh on each call would give iterators that don't belong
// together.
std::vector<int> valuesOf(Series series) { return {seriesValues(series).begin(), seriesValues(series).end()}; }

// Every other value of a series: the next coarser one, as the standard builds them.
std::vector<int> everyOther(const std::vector<int>& values)
{
    std::vector<int> kept;
    for (std::size_t i = 0; i < values.size(); i += 2)
        kept.push_back(values[i]);
    return kept;
}

} // namespace

TEST(StandardSeries, TablesOfTheStandard)
{
    EXPECT_EQ(valuesOf(Series::E3), (std::vector<int>{10, 22, 47}));
    EXPECT_EQ(valuesOf(Series::E6), (std::vector<int>{10, 15, 22, 33, 47, 68}));
    EXPECT_EQ(valuesOf(Series::E12), (std::vector<int>{10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82}));
    EXPECT_EQ(valuesOf(Series::E24), (std::vector<int>{10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                                                       33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91}));
    // The finer tables are not spelled out. E96 must be the even positions of E192, and E48 those
    // of E96, so an error in a shared entry can't pass unless all the tables have it.
    EXPECT_EQ(valuesOf(Series::E192).size(), 192U);
    EXPECT_EQ(everyOther(valuesOf(Series::E192)), valuesOf(Series::E96));
    EXPECT_EQ(everyOther(valuesOf(Series::E96)), valuesOf(Series::E48));
    // Where the tables part from rounding 10^(i/n): 919 would be the rounded value.
    const auto e192 = valuesOf(Series::E192);
    EXPECT_NE(std::find(e192.begin(), e192.end(), 920), e192.end());
    EXPECT_EQ(std::find(e192.begin(), e192.end(), 919), e192.end());
    EXPECT_TRUE(std::is_sorted(e192.begin(), e192.end()));
    // The EIA-96 codes 01, 66 and 68 index these.
    EXPECT_EQ(valuesOf(Series::E96)[0], 100);
    // The index is the code less one: 66 reads entry 65, which is 475.
    EXPECT_EQ(valuesOf(Series::E96)[65], 475);
    EXPECT_EQ(valuesOf(Series::E96)[67], 499);
}

TEST(StandardSeries, SmallestSeriesHoldingAValue)
{
    // The power of ten plays no part: 4.7 kΩ matches 47 and 28 Ω matches 280. A value in several
    // series gets the coarsest, so 47 is E3 although E6, E12 and E24 hold it as well. Zero belongs
    // to none.
    const std::pair<ExactValue, std::optional<Series>> cases[] = {
        {{47, 2}, Series::E3},    {{12, 2}, Series::E12},    {{11, 2}, Series::E24},  {{1, 0}, Series::E3},
        {{15, 0}, Series::E6},    {{3, 0}, Series::E24},     {{27, -1}, Series::E12}, {{43, 5}, Series::E24},
        {{44, 4}, std::nullopt},  {{105, 0}, Series::E48},   {{475, 1}, Series::E96}, {{28, 0}, Series::E96},
        {{101, 0}, Series::E192}, {{4751, 0}, std::nullopt}, {{0, 0}, std::nullopt},  {{82, 6}, Series::E12},
        {{472, 0}, std::nullopt},
    };
    for (const auto& [value, series] : cases) {
        SCOPED_TRACE(withUnit(value, "."));
        EXPECT_EQ(smallestSeries(value), series);
    }
}

TEST(StandardSeries, NeighboursInASeries)
{
    struct Case {
        ExactValue value;
        Series series;
        ExactValue lower, nearest, higher;
    };
    // For a value in the series, lower and higher are still the entries on either side of it; for
    // one between entries, nearest repeats one of the two. By ratio, 4750/4700 is about 1.011 and
    // 5100/4750 about 1.074, so 4.7 kΩ is the nearer. Neighbours may lie in another decade, as 680
    // Ω does below 1 kΩ.
    const Case cases[] = {
        {{47, 2}, Series::E12, {39, 2}, {47, 2}, {56, 2}},   // in the series: itself
        {{475, 1}, Series::E24, {47, 2}, {47, 2}, {51, 2}},  // 4,75 kΩ: closer to 4,7 by ratio
        {{1, 3}, Series::E6, {68, 1}, {1, 3}, {15, 2}},      // across decades
        {{99, -1}, Series::E24, {91, -1}, {1, 1}, {1, 1}},   // 9,9 Ω: up to the next decade
        {{1, 0}, Series::E96, {976, -3}, {1, 0}, {102, -2}}, // three digits
        {{472, 0}, Series::E192, {470, 0}, {470, 0}, {475, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(withUnit(c.value, "."));
        const auto neighbours = neighboursIn(c.value, c.series);
        ASSERT_TRUE(neighbours.has_value());
        EXPECT_EQ(neighbours->lower, c.lower);
        EXPECT_EQ(neighbours->nearest, c.nearest);
        EXPECT_EQ(neighbours->higher, c.higher);
    }
    EXPECT_FALSE(neighboursIn({}, Series::E24).has_value());
}

TEST(ToleranceRange, ExactEnds)
{
    struct Case {
        ExactValue nominal;
        int percent;
        std::string_view lowest, highest;
    };
    // Both ends are exact, and each picks its own unit: 1 kΩ ±20 % runs from 800 Ω to 1.2 kΩ. At
    // 0.01 Ω ±2 % the ends need four decimals, and none may be rounded away.
    const Case cases[] = {
        {{47, 2}, 5, "4,465 k\xCE\xA9", "4,935 k\xCE\xA9"}, {{1, 3}, 20, "800 \xCE\xA9", "1,2 k\xCE\xA9"},
        {{47, -2}, 10, "0,423 \xCE\xA9", "0,517 \xCE\xA9"}, {{99, 6}, 1, "98,01 M\xCE\xA9", "99,99 M\xCE\xA9"},
        {{1, -2}, 2, "0,0098 \xCE\xA9", "0,0102 \xCE\xA9"},
    };
    for (const auto& c : cases) {
        const ToleranceRange range = toleranceRange(c.nominal, c.percent);
        EXPECT_EQ(withUnit(range.lowest, ","), c.lowest);
        EXPECT_EQ(withUnit(range.highest, ","), c.highest);
    }
}

TEST(ResultSummary, CopyLineAndTips)
{
    // One state is carried through the whole test and changed band by band, so each expectation
    // depends on the selects before it.
    ResistorState state = stateOf(0, 9, 7, 0); // Amarillo, Violeta, Rojo, Dorado
    // The literal is broken after the ± sign because a hex escape takes in every hex digit that
    // follows: \xB1 directly before 5 would be read as one longer escape.
    EXPECT_EQ(copyLine(state, ","), "4,7 k\xCE\xA9 \xC2\xB1"
                                    "5 % (amarillo, violeta, rojo, dorado)");
    EXPECT_EQ(valueTip(state, ","), "De 4,465 k\xCE\xA9 a 4,935 k\xCE\xA9 (\xC2\xB1"
                                    "5 %). Valor normalizado: serie E3.");
    EXPECT_EQ(bandTip(Band::First, state, ","), "Franja 1: amarillo, primera cifra 4");
    EXPECT_EQ(bandTip(Band::Second, state, ","), "Franja 2: violeta, segunda cifra 7");
    EXPECT_EQ(bandTip(Band::Multiplier, state, ","), "Franja 3: rojo, \xC3\x97"
                                                     "100");
    EXPECT_EQ(bandTip(Band::Tolerance, state, ","), "Franja 4: dorado, tolerancia \xC2\xB1"
                                                    "5 %");

    // Only the multiplier and tolerance change; the digits stay 4 and 7, giving 47 × 10^-2.
    select(state, Band::Multiplier, 6); // Plateado: 0,47 Ω
    select(state, Band::Tolerance, 4);  // Sin franja
    EXPECT_EQ(copyLine(state, ","), "0,47 \xCE\xA9 \xC2\xB1"
                                    "20 % (amarillo, violeta, plateado, sin franja)");
    EXPECT_EQ(bandTip(Band::Multiplier, state, ","), "Franja 3: plateado, \xC3\x97"
                                                     "0,01");

    select(state, Band::First, 0);  // Amarillo
    select(state, Band::Second, 0); // Amarillo: 0,44 Ω is in no series
    EXPECT_EQ(valueTip(state, "."), "De 0.352 \xCE\xA9 a 0.528 \xCE\xA9 (\xC2\xB1"
                                    "20 %). No es un valor normalizado "
                                    "(series E3 a E192): revise la lectura de las franjas.");

    // The list's silver digit is grey by the standard's name.
    select(state, Band::First, 6); // Plateado: 8
    // Silver is named gris where it stands for the digit 8, but stays plateado as the multiplier
    // in the same line.
    EXPECT_EQ(copyLine(state, ","), "0,84 \xCE\xA9 \xC2\xB1"
                                    "20 % (gris, amarillo, plateado, sin franja)");
    EXPECT_EQ(bandTip(Band::First, state, ","), "Franja 1: gris, primera cifra 8");

    select(state, Band::First, 5);  // Negro
    select(state, Band::Second, 5); // Negro
    EXPECT_EQ(copyLine(state, ","), "0 \xCE\xA9 \xC2\xB1"
                                    "20 % (negro, negro, plateado, sin franja)");
    // Zero is a jumper whatever the multiplier, here still silver. The tip then drops the range
    // and the series remark, while the copied line above keeps its tolerance.
    EXPECT_EQ(valueTip(state, ","), "Resistor de 0 \xCE\xA9: un puente.");
}
