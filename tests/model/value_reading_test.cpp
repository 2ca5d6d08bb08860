/*
 * Checks how typed or pasted resistor values are read. A successful reading carries an exact
 * decimal value and perhaps a tolerance; a failed one carries a Spanish reason instead. Two tables
 * drive the plain acceptances and rejections, and a last test covers texts with two plausible
 * meanings, where a second reading is offered. The user's decimal separator is passed in with each
 * text and matters most in that last test.
 */
#include "value_reading.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

using namespace cromohm;

namespace {

struct Notation {
    std::string_view text;
    // Trailing zeros belong in the exponent, so each value has one form: 4700 is 47 x 10^2, and
    // 4,7k gives the same pair. Zero is 0 with exponent 0, however many zeros are typed.
    std::uint64_t significand; // the value read, as significand x 10^exponent
    int exponent;
    // Empty means the text named no tolerance; the default lets those rows leave it out.
    std::optional<int> tolerance = std::nullopt;
};

// Each notation with the value people mean by it.
const Notation notations[] = {
    {"4700", 47, 2},
    {"4,7", 47, -1},
    {"0.47", 47, -2},
    {".5", 5, -1},
    {"4,7k", 47, 2},
    {"4.7 k", 47, 2},
    {"2,2M", 22, 5},
    {"470R", 47, 1},
    {"10 \xCE\xA9", 1, 1},    // Greek capital omega
    {"10\xE2\x84\xA6", 1, 1}, // ohm sign
    {"4K7", 47, 2},
    {"4k7", 47, 2},
    {"2M2", 22, 5},
    {"4R7", 47, -1},
    {"0R47", 47, -2},
    {"R47", 47, -2},
    {"1m", 1, -3}, // milli, as current-sense resistors use it
    {"4m7", 47, -4},
    {"1M", 1, 6},
    {"470 ohm", 47, 1},
    {"470 Ohms", 47, 1},
    {"1 ohmio", 1, 0},
    {"47 OHMIOS", 47, 0},
    {"4,7 k\xCE\xA9", 47, 2},
    {"  4 700  ", 47, 2},
    {"0", 0, 0},
    {"000", 0, 0},
    {"4k7 5%", 47, 2, 5},
    {"4k7 \xC2\xB1"
     "5 %",
     47, 2, 5},
    {"4k7\xC2\xB1"
     "10%",
     47, 2, 10},
    {"4k7 +/-1%", 47, 2, 1},
    {"100 \xCE\xA9 20 %", 1, 2, 20},
    {"2,2k 2%", 22, 2, 2},
    // Multipliers in words.
    {"4,7 kiloohmios", 47, 2},
    {"2,2 megaohmios", 22, 5},
    {"1 kilohm", 1, 3},
    {"1meg", 1, 6},
    {"10 kilo", 1, 4},
    {"15 m\xCE\xA9", 15, -3},
    {"0,015", 15, -3},
    // Tolerance letters; K and M stay multipliers where the value has none.
    {"4k7 J", 47, 2, 5},
    {"4K7J", 47, 2, 5},
    {"4k7 F", 47, 2, 1},
    {"4k7 G", 47, 2, 2},
    {"4,7 k\xCE\xA9 K", 47, 2, 10},
    {"470 \xCE\xA9 M", 47, 1, 20},
    {"100 K", 1, 5},
    {"470 M", 47, 7},
    // Thousands grouped.
    {"1.000.000", 1, 6},
    {"1,000,000", 1, 6},
    {"1.000,5", 10005, -1},
    {"2,200.5", 22005, -1},
    // Pasted: no-break and narrow no-break spaces, the program's own copy line.
    {"4\xC2\xA0"
     "700",
     47, 2},
    {"4,7\xE2\x80\xAF"
     "k\xCE\xA9 \xC2\xB1"
     "5\xE2\x80\xAF%",
     47, 2, 5},
    {"4,7 k\xCE\xA9 \xC2\xB1"
     "5 % (amarillo, violeta, rojo, dorado)",
     47, 2, 5},
};

struct Rejection {
    std::string_view text;
    std::string_view reason;
};

// Reasons are compared whole, so a change of wording must be made here too. The offending
// character is quoted complete, even when it takes several bytes, as the euro sign does. Literals
// are split where the next letter, such as c or D, would otherwise extend the hex escape before
// it.
const Rejection rejections[] = {
    {"", "Escriba un valor."},
    {"   ", "Escriba un valor."},
    {"4.7.1", "Hay dos marcas decimales."},
    {"4,7k7", "Hay dos marcas decimales."},
    {"4k7.1", "Hay dos marcas decimales."},
    {"4x7", "Letra desconocida: \xC2\xAB"
            "x\xC2\xBB."},
    {"4k7 V", "Letra desconocida: \xC2\xAB"
              "V\xC2\xBB."},
    {"10 voltios", "Unidad desconocida: \xC2\xABvoltios\xC2\xBB."},
    {"4#7", "Car\xC3\xA1"
            "cter desconocido: \xC2\xAB#\xC2\xBB."},
    {"4\xE2\x82\xAC", "Car\xC3\xA1"
                      "cter desconocido: \xC2\xAB\xE2\x82\xAC\xC2\xBB."},
    {"4kk", "Sobra la letra \xC2\xABk\xC2\xBB."},
    {"-4k7", "El valor no puede ser negativo."},
    {"\xE2\x88\x92"
     "4k7",
     "El valor no puede ser negativo."}, // the minus sign
    {"4k7 D", "Letra desconocida: \xC2\xAB"
              "D\xC2\xBB."},
    {"k", "Falta el n\xC3\xBAmero."},
    {"\xCE\xA9", "Falta el n\xC3\xBAmero."},
    {"5%", "Falta el n\xC3\xBAmero."},
    {"4k7 3%", "Las listas no tienen la tolerancia \xC2\xB1"
               "3 %."},
    {"4k7 0,5%", "Las listas no tienen la tolerancia \xC2\xB1"
                 "0,5 %."},
    {"4k7 %", "Falta el n\xC3\xBAmero de la tolerancia."},
    {"4k75%", "Separe la tolerancia del valor con un espacio."},
    {"1234567890123456789", "Demasiadas cifras."},
};

} // namespace

TEST(ValueReading, Notations)
{
    for (const auto& notation : notations) {
        SCOPED_TRACE(notation.text);
        const ReadResult result = readValue(notation.text, ",");
        // This must stop the test on failure, since the lines below dereference the reading; the
        // reason is printed to show why it was refused.
        ASSERT_TRUE(result.reading.has_value()) << result.reason;
        // Comparing both parts, not their product, also checks the normal form: 4700 x 10^0 would
        // fail although it is the same value.
        EXPECT_EQ(result.reading->ohms.significand, notation.significand);
        EXPECT_EQ(result.reading->ohms.exponent, notation.exponent);
        // An empty optional equals only another empty one, so a tolerance made up for a text
        // without one fails as well.
        EXPECT_EQ(result.reading->tolerance, notation.tolerance);
    }
}

TEST(ValueReading, RejectionsSayWhatIsWrong)
{
    for (const auto& rejection : rejections) {
        SCOPED_TRACE(rejection.text);
        const ReadResult result = readValue(rejection.text, ",");
        EXPECT_FALSE(result.reading.has_value());
        EXPECT_EQ(result.reason, rejection.reason);
    }
}

// One mark before three digits is a decimal mark or groups thousands: both
// readings, the user's decimal separator deciding which comes first.
TEST(ValueReading, OneMarkBeforeThreeDigitsReadsBothWays)
{
    struct Case {
        std::string_view text;
        std::string_view separator;
        ExactValue first;
        // Empty where the text can be read one way only.
        std::optional<ExactValue> second;
    };
    // With a comma as the decimal separator, 4.700 is first 4700 and then 4.7; with a point the
    // order swaps. A leading 0, four digits before the mark, or fewer than three after it rule out
    // thousands, while two equal marks can only group, so those rows have no second reading.
    const Case cases[] = {
        {"4.700", ",", {47, 2}, ExactValue{47, -1}}, {"4.700", ".", {47, -1}, ExactValue{47, 2}},
        {"4,700", ",", {47, -1}, ExactValue{47, 2}}, {"4,700", ".", {47, 2}, ExactValue{47, -1}},
        {"0.470", ",", {47, -2}, std::nullopt},      {"1.000.000", ",", {1, 6}, std::nullopt},
        {"4.7", ",", {47, -1}, std::nullopt},        {"4700.000", ",", {47, 2}, std::nullopt},
    };
    for (const auto& c : cases) {
        // The separator is part of the trace because the same text appears under both.
        SCOPED_TRACE(std::string(c.text) + " with " + std::string(c.separator));
        const ReadResult result = readValue(c.text, c.separator);
        ASSERT_TRUE(result.reading.has_value()) << result.reason;
        EXPECT_EQ(result.reading->ohms, c.first);
        EXPECT_EQ(result.alternative.has_value(), c.second.has_value());
        // The check above does not stop the test, so both sides are tested again before either is
        // dereferenced.
        if (result.alternative && c.second) {
            EXPECT_EQ(result.alternative->ohms, *c.second);
        }
    }
}
