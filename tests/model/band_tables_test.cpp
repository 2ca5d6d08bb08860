/*
 * Fixes what each band's list holds and how a list position turns into a field of ResistorState.
 * Position is the shared key: bandTable gives the entries in order, while lookUp and select take
 * an index into that order. The rows expected here are therefore compared by place, and the
 * alphabetical order by Spanish name is part of the contract. The state tests then pick by those
 * same positions, so moving one entry breaks both groups.
 */
#include "band_tables.h"
#include "resistor_state.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

using namespace cromohm;

namespace {

struct Expected {
    std::string_view text;
    int red, green, blue;
    // A digit for the first two bands, but a power-of-ten exponent for the multiplier: silver is 8
    // in the one and -2, meaning ×0.01, in the other.
    int value;
};

void expectTable(Band band, const std::vector<Expected>& expected)
{
    const auto table = bandTable(band);
    // Stops before the loop indexes past a shorter table. A failed ASSERT leaves only this helper,
    // so the caller still goes on to its next band.
    ASSERT_EQ(table.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].text);
        EXPECT_EQ(table[i].text, expected[i].text);
        // The colour is optional and is dereferenced just below, so an entry without one has to
        // end the check here.
        ASSERT_TRUE(table[i].colour.has_value());
        EXPECT_EQ(redOf(*table[i].colour), expected[i].red);
        EXPECT_EQ(greenOf(*table[i].colour), expected[i].green);
        EXPECT_EQ(blueOf(*table[i].colour), expected[i].blue);
        EXPECT_EQ(table[i].value, expected[i].value);
        EXPECT_TRUE(table[i].shown);
    }
}

} // namespace

TEST(BandTables, DigitBandsInListOrder)
{
    const std::vector<Expected> digits{
        {"Amarillo", 255, 255, 0, 4},   {"Azul", 0, 0, 128, 6},      {"Blanco", 255, 255, 255, 9},
        {"Marrón", 128, 0, 0, 1},       {"Naranja", 255, 128, 0, 3}, {"Negro", 0, 0, 0, 0},
        {"Plateado", 192, 192, 192, 8}, {"Rojo", 255, 0, 0, 2},      {"Verde", 0, 255, 0, 5},
        {"Violeta", 128, 0, 128, 7},
    };
    expectTable(Band::First, digits);
    expectTable(Band::Second, digits);
}

TEST(BandTables, MultiplierBandInListOrder)
{
    // Nine rows against the ten digits: white and violet drop out and gold comes in, so positions
    // after Azul don't carry over between the lists.
    const std::vector<Expected> multipliers{
        {"Amarillo", 255, 255, 0, 4},    {"Azul", 0, 0, 128, 6},      {"Dorado", 231, 201, 53, -1},
        {"Marrón", 128, 0, 0, 1},        {"Naranja", 255, 128, 0, 3}, {"Negro", 0, 0, 0, 0},
        {"Plateado", 192, 192, 192, -2}, {"Rojo", 255, 0, 0, 2},      {"Verde", 0, 255, 0, 5},
    };
    expectTable(Band::Multiplier, multipliers);
}

TEST(BandTables, ToleranceBandAndItsBandlessEntry)
{
    const auto table = bandTable(Band::Tolerance);
    ASSERT_EQ(table.size(), 5U);
    // TColor keeps red in the low byte: 0x35C9E7 is red 0xE7 = 231, green 0xC9 = 201, blue 0x35 =
    // 53, the gold of the multiplier list.
    const std::array<std::tuple<std::string_view, TColor, int>, 4> coloured{{
        {"Dorado", 0x35C9E7, 5},
        {"Marrón", 0x000080, 1},
        {"Plateado", 0xC0C0C0, 10},
        {"Rojo", 0x0000FF, 2},
    }};
    for (std::size_t i = 0; i < coloured.size(); ++i) {
        const auto& [text, colour, percent] = coloured[i];
        EXPECT_EQ(table[i].text, text);
        EXPECT_EQ(table[i].colour, std::optional<TColor>(colour));
        EXPECT_EQ(table[i].value, percent);
        EXPECT_TRUE(table[i].shown);
    }
    EXPECT_EQ(table[4].text, "Sin franja");
    EXPECT_FALSE(table[4].colour.has_value());
    EXPECT_EQ(table[4].value, 20);
    EXPECT_FALSE(table[4].shown);
}

TEST(BandTables, NamedColoursAreLowByteRed)
{
    EXPECT_EQ(clRed, 0x0000FFU);
    EXPECT_EQ(clNavy, 0x800000U);
    EXPECT_EQ(orange, 33023U);
    EXPECT_EQ(gold, 3525095U);
}

TEST(BandTables, PositionsWithoutEntryGiveNothing)
{
    for (const Band band : {Band::First, Band::Second, Band::Multiplier, Band::Tolerance})
        EXPECT_FALSE(lookUp(band, -1).has_value());
    // Position 9 is the last of ten digits, yet already one past the end of the nine multipliers.
    EXPECT_TRUE(lookUp(Band::First, 9).has_value());
    EXPECT_TRUE(lookUp(Band::Second, 9).has_value());
    EXPECT_FALSE(lookUp(Band::First, 10).has_value());
    EXPECT_FALSE(lookUp(Band::Multiplier, 9).has_value());
    EXPECT_FALSE(lookUp(Band::Tolerance, 5).has_value());
    EXPECT_FALSE(lookUp(Band::Tolerance, 1000).has_value());
}

TEST(ResistorState, StartsAtZero)
{
    const ResistorState state;
    EXPECT_EQ(state.Digito1, 0);
    EXPECT_EQ(state.Digito2, 0);
    EXPECT_EQ(state.Exponente, 0);
    EXPECT_EQ(state.Tolerancia, 0);
}

TEST(ResistorState, EachBandSetsItsOwnField)
{
    ResistorState state;
    select(state, Band::First, 6);      // Plateado
    select(state, Band::Second, 9);     // Violeta
    select(state, Band::Multiplier, 6); // Plateado
    select(state, Band::Tolerance, 2);  // Plateado
    EXPECT_EQ(state.Digito1, 8);
    EXPECT_EQ(state.Digito2, 7);
    EXPECT_EQ(state.Exponente, -2);
    EXPECT_EQ(state.Tolerancia, 10);
}

TEST(ResistorState, GoldMultiplierReadsBackNegative)
{
    ResistorState state;
    select(state, Band::Multiplier, 2);
    EXPECT_EQ(state.Exponente, -1);
    EXPECT_EQ(static_cast<int>(state.Exponente), -1); // widened with its sign, not 255
}

TEST(ResistorState, PositionWithoutEntryChangesNothing)
{
    // Starts from non-zero fields, so a select that wrote a zero for a missing entry would show.
    ResistorState state{3, 7, -2, 10};
    for (const Band band : {Band::First, Band::Second, Band::Multiplier, Band::Tolerance})
        select(state, band, -1);
    select(state, Band::Multiplier, 9);
    EXPECT_EQ(state.Digito1, 3);
    EXPECT_EQ(state.Digito2, 7);
    EXPECT_EQ(state.Exponente, -2);
    EXPECT_EQ(state.Tolerancia, 10);
}

TEST(ResistorState, WithoutBandTheToleranceIsTwenty)
{
    ResistorState state;
    select(state, Band::Tolerance, 4);
    EXPECT_EQ(state.Tolerancia, 20);
}
