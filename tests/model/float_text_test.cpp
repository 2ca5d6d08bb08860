/*
 * Tests the text form of long double numbers and the Power function used with them. Tables of
 * literals fix the notation, rounding and special values; two sweeps then compare FloatToStrF with
 * the separate conversion in oracle::libraryText, one over random magnitudes and one tightly
 * around rounding boundaries. The extreme values and the exponent range assume the 80-bit extended
 * format, so a platform with another long double fails here.
 */
#include "decimal_oracle.h"
#include "rtl/float_text.h"
#include "rtl/power.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

using namespace cromohm;

namespace {

std::string general(long double x, int precision = 9, const char* separator = ".")
{
    return FloatToStrF(x, ffGeneral, precision, 3, separator);
}

} // namespace

TEST(Power, SquaresOverTheExponentBits)
{
    EXPECT_EQ(Power(10.0L, 0), 1.0L);
    EXPECT_EQ(Power(10.0L, 1), 10.0L);
    EXPECT_EQ(Power(10.0L, 6), 1000000.0L);
    EXPECT_EQ(Power(2.0L, 63), 9223372036854775808.0L);
    EXPECT_EQ(Power(10.0L, -1), 1.0L / 10.0L);
    // Exact equality with a single division: multiplying two rounded tenths could differ in the
    // last bit.
    EXPECT_EQ(Power(10.0L, -2), 1.0L / 100.0L);
    EXPECT_EQ(Power(0.5L, -3), 8.0L);
}

TEST(GeneralText, Examples)
{
    // Plain notation holds from 0.0001 up to as many integer digits as the precision. So 999999999
    // stays plain with nine digits, while 1e9 has ten and turns into 1E9. Negative zero loses its
    // sign.
    const std::pair<long double, const char*> cases[] = {
        {0.0L, "0"},
        {440000.0L, "440000"},
        {4.7L, "4.7"},
        {0.44L, "0.44"},
        {0.0001L, "0.0001"},
        {0.00047L, "0.00047"},
        {0.00001L, "1E-5"},
        {0.0000047L, "4.7E-6"},
        {0.00000099L, "9.9E-7"},
        {0.00000001L, "1E-8"},
        {999999999.0L, "999999999"},
        {1e9L, "1E9"},
        {1e10L, "1E10"},
        {123456789012.0L, "1.23456789E11"},
        {-4.7L, "-4.7"},
        {-0.00001L, "-1E-5"},
        {-0.0L, "0"},
    };
    for (const auto& [x, text] : cases)
        EXPECT_EQ(general(x), text) << static_cast<double>(x);
}

TEST(GeneralText, FiveInTheTenthDigitRoundsUpEvenOnExactTies)
{
    // These are exact binary values: a tie-to-even conversion would go the other way.
    EXPECT_EQ(general(1234567885.0L), "1.23456789E9");
    EXPECT_EQ(general(12345678.25L), "12345678.3");
    EXPECT_EQ(general(0.5L, 1), "0.5");
    EXPECT_EQ(general(2.5L, 1), "3");
    EXPECT_EQ(general(1234567884.0L), "1.23456788E9");
}

TEST(GeneralText, RoundingCarriesIntoANewDigit)
{
    EXPECT_EQ(general(9.99999999951L), "10");
    EXPECT_EQ(general(9.999999994L), "9.99999999");
    // Notation is chosen after rounding: nine nines and a half carry to a tenth digit, which no
    // longer fits the precision.
    EXPECT_EQ(general(999999999.5L), "1E9");
    EXPECT_EQ(general(0.000099999999951L), "0.0001");
    EXPECT_EQ(general(-99.9999999996L), "-100");
}

TEST(GeneralText, ExtremesOfTheFormat)
{
    // Nine digits give 1.18973150, and the trailing zero is dropped.
    EXPECT_EQ(general(std::numeric_limits<long double>::max()), "1.1897315E4932");
    EXPECT_EQ(general(std::numeric_limits<long double>::denorm_min()), "3.64519953E-4951");
    EXPECT_EQ(general(std::numeric_limits<long double>::quiet_NaN()), "NAN");
    EXPECT_EQ(general(std::numeric_limits<long double>::infinity()), "INF");
    EXPECT_EQ(general(-std::numeric_limits<long double>::infinity()), "-INF");
}

TEST(GeneralText, PrecisionDecidesDigitsAndNotation)
{
    EXPECT_EQ(general(1234.5L, 4), "1235");
    EXPECT_EQ(general(12345.0L, 4), "1.235E4");
    EXPECT_EQ(general(0.1L, 18), "0.1");
    EXPECT_EQ(general(1.0L / 3.0L, 18), "0.333333333333333333");
    EXPECT_EQ(general(2.0L / 3.0L, 1), "0.7");
}

TEST(GeneralText, SeparatorIsUsedAsGiven)
{
    EXPECT_EQ(general(4.7e-6L, 9, ","), "4,7E-6");
    // The separator is a string, not one char: this one takes two bytes in UTF-8.
    EXPECT_EQ(general(0.25L, 9, "\u066B"), "0\u066B25");
}

TEST(GeneralText, AgreesWithTheLibraryAcrossAllMagnitudes)
{
    // A fixed seed, so a mismatch comes back on the next run.
    std::mt19937_64 random(20261214);
    std::uniform_int_distribution<int> binaryExponent(-16445, 16383);
    int mismatches = 0;
    for (int i = 0; i < 1'000'000 && mismatches < 10; ++i) {
        // Setting the top bit gives a full 64-bit mantissa; every sixteenth value skips that, to
        // let in leading zero bits.
        const std::uint64_t mantissa = random() | (i % 16 == 0 ? 0 : 1ULL << 63);
        // Taking off 63 undoes the mantissa's own size, so x lands near two to the drawn exponent,
        // from the smallest denormal to the top of the range.
        long double x = std::ldexp(static_cast<long double>(mantissa), binaryExponent(random) - 63);
        if (!std::isfinite(x))
            continue;
        if (i % 2 == 1)
            x = -x;
        const int precision = i % 4 == 0 ? 1 + static_cast<int>(random() % 18) : 9;
        const std::string expected = oracle::libraryText(x, precision, ",");
        const std::string actual = FloatToStrF(x, ffGeneral, precision, 3, ",");
        if (actual != expected) {
            ++mismatches;
            ADD_FAILURE() << "precision " << precision << ": " << actual << " != " << expected;
        }
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(GeneralText, AgreesWithTheLibraryAtRoundingBoundaries)
{
    const long double boundaries[] = {9.999999995L, 1.000000005L, 4.400000005L, 9.9999999949999L, 1.0L};
    for (int power = -40; power <= 40; ++power) {
        for (const long double boundary : boundaries) {
            long double x = boundary * Power(10.0L, power);
            // Goes back four representable values, so the eight checked next straddle the
            // boundary, from four below to three above.
            for (int step = 0; step < 4; ++step)
                x = std::nextafter(x, 0.0L);
            for (int step = 0; step < 8; ++step, x = std::nextafter(x, 1e4000L))
                ASSERT_EQ(general(x), oracle::libraryText(x, 9, ".")) << static_cast<double>(x);
        }
    }
}

TEST(IntText, PlainDecimal)
{
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(20), "20");
    EXPECT_EQ(IntToStr(-5), "-5");
    // The minimum has no positive counterpart in 32 bits, so plain negation would overflow.
    EXPECT_EQ(IntToStr(std::numeric_limits<std::int32_t>::min()), "-2147483648");
}
