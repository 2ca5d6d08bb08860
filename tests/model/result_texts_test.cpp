/*
 * Checks the texts that a choice of bands turns into: the value in ohms, kilohms and megohms, and
 * the tolerance. States are built from list positions, not digits, so tables here translate
 * between the two. Hand-written examples pin the format, then an exhaustive run compares the
 * values with an integer oracle, which would expose floating-point rounding.
 */
#include "band_states.h"
#include "decimal_oracle.h"
#include "result_texts.h"

#include <gtest/gtest.h>

#include <string>

using namespace cromohm;

namespace {

// List positions of the colours, by band.
constexpr int amarillo = 0, blanco = 2, marron = 3, negro = 5, rojo = 7, verde = 8, violeta = 9;
// A position can mean different colours in different lists: 2 is blanco in bands 1 and 2 but
// dorado here, so band 3 needs its own constants.
constexpr int dorado3 = 2, naranja3 = 4, negro3 = 5, plateado3 = 6, rojo3 = 7, azul3 = 1, marron3 = 3;

} // namespace

TEST(ResultTexts, ExamplesOfTheThreeValues)
{
    struct Case {
        int first, second, multiplier;
        const char *ohms, *kilo, *mega;
    };
    // Position 0 is amarillo in band 3's list too, so the first row is 44 x 10^4 = 440000 ohms.
    const Case cases[] = {
        {amarillo, amarillo, amarillo, "440000", "440", "0.44"},
        {marron, negro, negro3, "10", "0.01", "1E-5"},
        {marron, negro, rojo3, "1000", "1", "0.001"},
        {marron, negro, marron3, "100", "0.1", "0.0001"},
        {marron, negro, azul3, "10000000", "10000", "10"},
        {amarillo, violeta, dorado3, "4.7", "0.0047", "4.7E-6"},
        {amarillo, violeta, naranja3, "47000", "47", "0.047"},
        {rojo, rojo, rojo3, "2200", "2.2", "0.0022"},
        {negro, marron, plateado3, "0.01", "1E-5", "1E-8"},
        {blanco, blanco, plateado3, "0.99", "0.00099", "9.9E-7"},
        {blanco, blanco, azul3, "99000000", "99000", "99"},
    };
    for (const auto& c : cases) {
        const auto texts = resultTexts(stateOf(c.first, c.second, c.multiplier), ".");
        SCOPED_TRACE(c.ohms);
        EXPECT_EQ(texts.ohms, c.ohms);
        EXPECT_EQ(texts.kiloOhms, c.kilo);
        EXPECT_EQ(texts.megaOhms, c.mega);
    }
}

TEST(ResultTexts, BlackBlackIsZeroWhateverTheMultiplier)
{
    // Nine positions cover band 3's whole list; zero times each power must stay a bare 0, with no
    // decimals or exponent.
    for (int multiplier = 0; multiplier < 9; ++multiplier) {
        const auto texts = resultTexts(stateOf(negro, negro, multiplier), ".");
        EXPECT_EQ(texts.ohms, "0");
        EXPECT_EQ(texts.kiloOhms, "0");
        EXPECT_EQ(texts.megaOhms, "0");
    }
}

TEST(ResultTexts, CommaSeparatorReachesEveryValue)
{
    const auto texts = resultTexts(stateOf(amarillo, violeta, dorado3), ",");
    EXPECT_EQ(texts.ohms, "4,7");
    EXPECT_EQ(texts.kiloOhms, "0,0047");
    EXPECT_EQ(texts.megaOhms, "4,7E-6");
}

TEST(ResultTexts, ToleranceTexts)
{
    const char* expected[] = {"5", "1", "10", "2", "20"};
    for (int position = 0; position < 5; ++position)
        EXPECT_EQ(resultTexts(stateOf(amarillo, amarillo, amarillo, position), ".").tolerance, expected[position]);
    // A default-constructed state must show 0, not the entry at position 0, which is 5.
    EXPECT_EQ(resultTexts(ResistorState{}, ".").tolerance, "0");
}

TEST(ResultTexts, ScientificSwitchPoints)
{
    // kilohms: 0.09 ohm is scientific, 0.1 ohm is not; megohms: 99 ohm is, 100 ohm is not.
    EXPECT_EQ(resultTexts(stateOf(negro, verde, plateado3), ".").kiloOhms, "5E-5");
    EXPECT_EQ(resultTexts(stateOf(negro, blanco, plateado3), ".").kiloOhms, "9E-5");
    EXPECT_EQ(resultTexts(stateOf(marron, negro, plateado3), ".").kiloOhms, "0.0001");
    EXPECT_EQ(resultTexts(stateOf(blanco, blanco, negro3), ".").megaOhms, "9.9E-5");
    EXPECT_EQ(resultTexts(stateOf(marron, negro, marron3), ".").megaOhms, "0.0001");
}

// Every state bands 1 to 3 can reach, against the exact decimal value worked
// out on integers: n x 10^e, n x 10^(e-3), n x 10^(e-6).
TEST(ResultTexts, AllNineHundredStatesAreExact)
{
    // Both tables are indexed by list position and must keep the lists' order: digit 7 sits at
    // position 9, violeta, and exponent -1 at position 2, dorado3.
    const int digits[] = {4, 6, 9, 1, 3, 0, 8, 2, 5, 7};
    const int exponents[] = {4, 6, -1, 1, 3, 0, -2, 2, 5};
    for (int first = 0; first < 10; ++first) {
        for (int second = 0; second < 10; ++second) {
            for (int multiplier = 0; multiplier < 9; ++multiplier) {
                const long long n = 10LL * digits[first] + digits[second];
                const int e = exponents[multiplier];
                const auto texts = resultTexts(stateOf(first, second, multiplier), ",");
                SCOPED_TRACE(std::to_string(n) + "e" + std::to_string(e));
                EXPECT_EQ(texts.ohms, oracle::exactText(n, e, 9, ","));
                // Only the exponent moves between units, so n stays an integer: 47 with e = -1
                // becomes 47 x 10^-4 kilohms, or 0,0047.
                EXPECT_EQ(texts.kiloOhms, oracle::exactText(n, e - 3, 9, ","));
                EXPECT_EQ(texts.megaOhms, oracle::exactText(n, e - 6, 9, ","));
            }
        }
    }
}

TEST(ResultTexts, ResistanceFollowsTheBands)
{
    EXPECT_EQ(resistance(stateOf(amarillo, violeta, naranja3)), 47000.0L);
    EXPECT_EQ(resistance(stateOf(negro, rojo, negro3)), 2.0L); // a leading black digit drops out
}
