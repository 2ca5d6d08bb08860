/*
 * Checks how text from a resistor's marking becomes resistances, from the single rules up to the
 * whole. The meanings of the colours come first, then readColourWords, readBandCode and
 * readSmdCode each alone. After them readMarking is tested on the same kinds of text, giving its
 * readings in order of likelihood or, when there are none, a reason. Its readings go on to
 * markingLine, spokenMarkingLine and listChoiceFor, which print them, speak them or turn them into
 * positions in the four lists.
 */
#include "band_code.h"
#include "band_tables.h"
#include "colour_words.h"
#include "list_choice.h"
#include "marking_reading.h"
#include "smd_code.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

using namespace cromohm;

namespace {

using enum Colour;

// The lines of every reading of a text, as the command line prints them.
std::vector<std::string> linesOf(std::string_view text, std::string_view separator = ",")
{
    std::vector<std::string> lines;
    // Looping over the data member keeps the whole returned result alive until the loop ends.
    for (const MarkingReading& reading : readMarking(text, separator).readings)
        lines.push_back(markingLine(reading, separator));
    return lines;
}

} // namespace

TEST(CodeColours, MeaningsOfTheStandard)
{
    // The cast ties the enumerators to their digits: black has to be 0 and white 9, in the order
    // of the code, so reordering the enum breaks both lookups.
    for (int digit = 0; digit <= 9; ++digit) {
        EXPECT_EQ(digitOf(static_cast<Colour>(digit)), digit);
        EXPECT_EQ(multiplierOf(static_cast<Colour>(digit)), digit);
    }
    for (const Colour notADigit : {Gold, Silver, Pink, None})
        EXPECT_FALSE(digitOf(notADigit).has_value());
    EXPECT_EQ(multiplierOf(Gold), -1);
    EXPECT_EQ(multiplierOf(Silver), -2);
    EXPECT_EQ(multiplierOf(Pink), -3);
    EXPECT_FALSE(multiplierOf(None).has_value());

    // Tolerance counts hundredths of a percent, which keeps the fine grades whole: 25 is 0.25 %
    // and 10 is 0.1 %, while percent(1) is 1 %.
    const std::pair<Colour, Tolerance> tolerances[] = {
        {Brown, percent(1)},     {Red, percent(2)},  {Green, Tolerance{50}}, {Blue, Tolerance{25}},
        {Violet, Tolerance{10}}, {Gold, percent(5)}, {Silver, percent(10)},  {None, percent(20)},
    };
    for (const auto& [colour, tolerance] : tolerances)
        EXPECT_EQ(toleranceOf(colour), tolerance) << colourName(colour);
    // Published tables disagree on these: the standard's figure or the older one.
    const std::set<int> orange{5, 300};
    // In hundredths of a percent, yellow may be 0.02 % or 4 %; likewise orange above is 0.05 % or
    // 3 %, and grey below 0.01 % or 0.05 %. Either passes, so changing between them does not break
    // this test.
    const std::set<int> yellow{2, 400};
    const std::set<int> grey{1, 5};
    EXPECT_TRUE(orange.contains(toleranceOf(Orange)->hundredths));
    EXPECT_TRUE(yellow.contains(toleranceOf(Yellow)->hundredths));
    EXPECT_TRUE(grey.contains(toleranceOf(Grey)->hundredths));
    for (const Colour noTolerance : {Black, White, Pink})
        EXPECT_FALSE(toleranceOf(noTolerance).has_value()) << colourName(noTolerance);

    const std::pair<Colour, int> coefficients[] = {{Brown, 100}, {Red, 50},  {Orange, 15},
                                                   {Yellow, 25}, {Blue, 10}, {Violet, 5}};
    for (const auto& [colour, ppm] : coefficients)
        EXPECT_EQ(temperatureCoefficientOf(colour), ppm) << colourName(colour);
    EXPECT_FALSE(temperatureCoefficientOf(Gold).has_value());

    // Unneeded decimals are dropped: 25 hundredths print as 0,25 but 50 as 0.5, and a whole
    // percentage has no separator.
    EXPECT_EQ(toleranceText(Tolerance{25}, ","), "\xC2\xB1"
                                                 "0,25 %");
    EXPECT_EQ(toleranceText(Tolerance{50}, "."), "\xC2\xB1"
                                                 "0.5 %");
    EXPECT_EQ(toleranceText(percent(10), ","), "\xC2\xB1"
                                               "10 %");
}

TEST(ColourWords, AsPeopleTypeThem)
{
    struct Case {
        std::string_view text;
        std::vector<Colour> colours;
    };
    // Case, accents and separators make no difference, and a no-break space counts as a blank.
    // Several words may name one colour, as café and marrón do, and English names work too. Sin
    // franja is two words but one entry, None.
    const Case cases[] = {
        {"marr\xC3\xB3n negro rojo", {Brown, Black, Red}},
        {"MARR\xC3\x93N,Negro,ROJO", {Brown, Black, Red}},
        {"marron-negro-rojo", {Brown, Black, Red}},
        {"caf\xC3\xA9 morado oro", {Brown, Violet, Gold}},
        {"cafe, morado, plata", {Brown, Violet, Silver}},
        {"amarillo violeta rojo sin franja", {Yellow, Violet, Red, None}},
        {"rosa gris blanco", {Pink, Grey, White}},
        {"  verde \xC2\xA0 azul  ", {Green, Blue}},
        {"brown black red gold", {Brown, Black, Red, Gold}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto words = readColourWords(c.text);
        ASSERT_TRUE(words.has_value());
        EXPECT_EQ(words->colours, c.colours);
        EXPECT_EQ(words->reason, "");
    }
    // Three outcomes are kept apart. With all words known there are colours and no reason; with
    // some known and one not, there is a reason and no colours; with none known there is no result
    // at all. A near synonym such as celeste also gets a suggestion.
    EXPECT_EQ(readColourWords("celeste rojo negro")->reason, "\xC2\xAB"
                                                             "celeste\xC2\xBB no es un color de franja; \xC2\xBF"
                                                             "azul?");
    EXPECT_EQ(readColourWords("rojo rojo xyz")->reason, "\xC2\xAB"
                                                        "xyz\xC2\xBB no es un color de franja.");
    EXPECT_TRUE(readColourWords("rojo rojo xyz")->colours.empty());
    // Having no result, rather than an error, leaves such text open to be read as a value or an
    // SMD code.
    for (const std::string_view noColour : {"4k7", "472", "", "kilo"})
        EXPECT_FALSE(readColourWords(noColour).has_value()) << noColour;
}

TEST(BandCode, SequencesOfThreeToSixBands)
{
    struct Case {
        std::vector<Colour> colours;
        ExactValue ohms;
        Tolerance tolerance;
        std::optional<int> ppm = std::nullopt;
    };
    // The number of bands decides what each one means. Up to four bands carry two digits, five or
    // six carry three, so red in fourth place multiplies in a five-band code: 100 × 10^2 is {1,
    // 4}. Three bands, like a fourth given as None, mean ±20 %. Only the sixth band sets a
    // temperature coefficient.
    const Case cases[] = {
        {{Black}, {0, 0}, percent(20)},                                      // a jumper
        {{Yellow, Violet, Red}, {47, 2}, percent(20)},                       // 3 bands
        {{Yellow, Violet, Red, Gold}, {47, 2}, percent(5)},                  // 4 bands
        {{Red, Red, Gold, None}, {22, -1}, percent(20)},                     // 4, the last missing
        {{Brown, Black, Black, Red, Brown}, {1, 4}, percent(1)},             // 5 bands
        {{Brown, Black, Black, Red, Brown, Brown}, {1, 4}, percent(1), 100}, // 6 bands
        {{Orange, Orange, Pink, Violet}, {33, -3}, Tolerance{10}},           // pink: ×0,001
        {{White, White, White, White, Green}, {999, 9}, Tolerance{50}},      // white: ×10^9
        {{Green, Blue, Violet, Silver, Blue, Yellow}, {567, -2}, Tolerance{25}, 25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.colours.size()) + " bands");
        const BandCodeResult result = readBandCode(c.colours);
        ASSERT_TRUE(result.code.has_value()) << result.reason;
        EXPECT_EQ(result.code->ohms, c.ohms);
        EXPECT_EQ(result.code->tolerance, c.tolerance);
        EXPECT_EQ(result.code->temperatureCoefficient, c.ppm);
    }
}

TEST(BandCode, PlacementsThatAreNoReading)
{
    // Bands are counted from 1 in the messages, and the reason names the role the colour can't
    // fill at that place. A wrong number of bands is reported as such, except for one band, which
    // has a rule of its own because a lone black is valid.
    const std::pair<std::vector<Colour>, std::string_view> cases[] = {
        {{Gold, Red, Violet, Yellow}, "Dorado (franja 1) no puede ser una cifra."},
        {{Yellow, Violet, Red, Gold, Pink}, "Rosa (franja 5) no es una tolerancia."},
        {{Yellow, Violet, Red, White}, "Blanco (franja 4) no es una tolerancia."},
        {{Yellow, Violet, None, Gold}, "Sin franja (franja 3) no es un multiplicador."},
        {{Brown, Black, Black, Red, Brown, Gold}, "Dorado (franja 6) no es un coeficiente de temperatura."},
        {{Red}, "Una franja sola solo puede ser negra: un puente de 0 \xCE\xA9."},
        {{Red, Red}, "Un resistor tiene de 3 a 6 franjas; hay 2."},
        {{Red, Red, Red, Red, Red, Red, Red}, "Un resistor tiene de 3 a 6 franjas; hay 7."},
    };
    for (const auto& [colours, reason] : cases) {
        SCOPED_TRACE(reason);
        const BandCodeResult result = readBandCode(colours);
        EXPECT_FALSE(result.code.has_value());
        EXPECT_EQ(result.reason, reason);
    }
}

TEST(SmdCode, DigitsAndEia96)
{
    struct Case {
        std::string_view text;
        ExactValue ohms;
        std::string_view marking;
    };
    // In the digit codes the last digit is the exponent: 472 is 47 × 10^2, and 100 is 10 × 10^0,
    // so 10 Ω and not 100. In EIA-96 two digits pick an E96 entry and the letter scales it: 66B is
    // 475 × 10 and 68X is 499 × 0.1. Some letters share a factor, as X and S do, and a lower-case
    // letter is accepted but reported in upper case.
    const Case cases[] = {
        {"472", {47, 2}, "SMD 472"},      {"1002", {1, 4}, "SMD 1002"},    {"100", {1, 1}, "SMD 100"},
        {"4700", {47, 1}, "SMD 4700"},    {"000", {0, 0}, "SMD 000"},      {"0", {0, 0}, "SMD 0"},
        {"01C", {1, 4}, "EIA-96 01C"},    {"66B", {475, 1}, "EIA-96 66B"}, {"68X", {499, -1}, "EIA-96 68X"},
        {"47R", {301, -2}, "EIA-96 47R"}, {"96F", {976, 5}, "EIA-96 96F"}, {"01Z", {1, -1}, "EIA-96 01Z"},
        {"01y", {1, 0}, "EIA-96 01Y"},    {"01H", {1, 3}, "EIA-96 01H"},   {"01S", {1, 1}, "EIA-96 01S"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto readings = readSmdCode(c.text);
        ASSERT_EQ(readings.size(), 1U);
        EXPECT_EQ(readings[0].ohms, c.ohms);
        EXPECT_EQ(readings[0].marking, c.marking);
    }
    // EIA-96 positions run from 01 to 96, and G is no multiplier letter. 47 is too short and 10000
    // too long for a digit code, while 4R7 and 4k7 are values, left to another rule.
    for (const std::string_view none : {"97A", "00A", "01G", "47", "10000", "4R7", "4k7", ""})
        EXPECT_TRUE(readSmdCode(none).empty()) << none;
}

// Every reading of a marking, the likeliest first, as one line each.
TEST(MarkingReading, EveryReadingInOrder)
{
    // The lines are compared as a sequence, so the order of likelihood is tested along with the
    // readings. For 472 the SMD code comes before the plain 472 Ω, but for 47R the value comes
    // before the EIA-96 code. Colours are added to a value only where four bands can show it, so
    // 0.015 Ω and 200 MΩ stand alone. 000 gives a single line, although readSmdCode accepts it as
    // well.
    const std::pair<std::string_view, std::vector<std::string>> cases[] = {
        {"amarillo violeta rojo dorado",
         {"4,7 k\xCE\xA9 \xC2\xB1"
          "5 % (amarillo, violeta, rojo, dorado)"}},
        // Valid only reversed: read from the other end, saying so.
        {"dorado rojo violeta amarillo",
         {"4,7 k\xCE\xA9 \xC2\xB1"
          "5 % (amarillo, violeta, rojo, dorado) desde el otro extremo"}},
        // Valid both ways: as typed first, then from the other end.
        {"marr\xC3\xB3n negro negro rojo marr\xC3\xB3n",
         {"10 k\xCE\xA9 \xC2\xB1"
          "1 % (marr\xC3\xB3n, negro, negro, rojo, marr\xC3\xB3n)",
          "120 \xCE\xA9 \xC2\xB1"
          "1 % (marr\xC3\xB3n, rojo, negro, negro, marr\xC3\xB3n) desde el otro extremo"}},
        // A reading out of its series gives way: 770 Ω is no E96 nor E24 value, 110 MΩ is E192's.
        {"violeta violeta marr\xC3\xB3n marr\xC3\xB3n",
         {"110 M\xCE\xA9 \xC2\xB1"
          "0,1 % (marr\xC3\xB3n, marr\xC3\xB3n, violeta, violeta) desde el otro extremo",
          "770 \xCE\xA9 \xC2\xB1"
          "1 % (violeta, violeta, marr\xC3\xB3n, marr\xC3\xB3n)"}},
        // Six bands; reversed, black would stand as the tolerance.
        {"marr\xC3\xB3n negro negro rojo marr\xC3\xB3n rojo",
         {"10 k\xCE\xA9 \xC2\xB1"
          "1 % 50 ppm/K (marr\xC3\xB3n, negro, negro, rojo, marr\xC3\xB3n, rojo)"}},
        {"negro", {"0 \xCE\xA9 (negro)"}},
        {"rojo rojo oro",
         {"2,2 \xCE\xA9 \xC2\xB1"
          "20 % (rojo, rojo, dorado)"}},
        // The window's silver digit: read as grey, 8.
        {"plateado rojo negro dorado",
         {"82 \xCE\xA9 \xC2\xB1"
          "5 % (gris, rojo, negro, dorado)"}},
        // SMD codes, and texts several rules read.
        {"472", {"4,7 k\xCE\xA9 (SMD 472)", "472 \xCE\xA9"}},
        {"1002", {"10 k\xCE\xA9 (SMD 1002)", "1,002 k\xCE\xA9"}},
        {"47R", {"47 \xCE\xA9 (amarillo, violeta, negro)", "3,01 \xCE\xA9 (EIA-96 47R)"}},
        {"01C", {"10 k\xCE\xA9 (EIA-96 01C)"}},
        {"66B", {"4,75 k\xCE\xA9 (EIA-96 66B)"}},
        {"68X", {"49,9 \xCE\xA9 (EIA-96 68X)"}},
        {"4R7", {"4,7 \xCE\xA9 (amarillo, violeta, dorado)"}},
        {"R47", {"0,47 \xCE\xA9 (amarillo, violeta, plateado)"}},
        {"0R", {"0 \xCE\xA9 (negro, negro, negro)"}},
        {"000", {"0 \xCE\xA9 (negro, negro, negro)"}},
        // Values, with the thousands read both ways.
        {"4k7 J",
         {"4,7 k\xCE\xA9 \xC2\xB1"
          "5 % (amarillo, violeta, rojo, dorado)"}},
        {"4.700", {"4,7 k\xCE\xA9 (amarillo, violeta, rojo)", "4,7 \xCE\xA9 (amarillo, violeta, dorado)"}},
        {"0,015", {"0,015 \xCE\xA9"}},
        {"200 M\xCE\xA9", {"200 M\xCE\xA9"}},
    };
    for (const auto& [text, lines] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(linesOf(text), lines);
    }
}

// For speech: units and signs in words, nothing a reader speaks as a symbol.
TEST(MarkingReading, SpokenLines)
{
    // Words replace Ω, ± and the brackets, and the unit agrees in number: 1 megaohmio but 4,7
    // kiloohmios. For an SMD code the spoken line names both the code and the equivalent colours,
    // where the printed one has just the code.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"amarillo violeta rojo dorado",
         "4,7 kiloohmios, m\xC3\xA1s o menos 5 por ciento; amarillo, violeta, rojo, dorado"},
        {"marr\xC3\xB3n negro negro rojo azul marr\xC3\xB3n",
         "10 kiloohmios, m\xC3\xA1s o menos 0,25 por ciento, 100 ppm por kelvin; "
         "marr\xC3\xB3n, negro, negro, rojo, azul, marr\xC3\xB3n"},
        {"01C", "10 kiloohmios; c\xC3\xB3"
                "digo EIA-96 01C; marr\xC3\xB3n, negro, naranja"},
        {"1M", "1 megaohmio; marr\xC3\xB3n, negro, verde"},
        {"R47", "0,47 ohmios; amarillo, violeta, plateado"},
        {"dorado rojo violeta amarillo", "4,7 kiloohmios, m\xC3\xA1s o menos 5 por ciento; amarillo, violeta, rojo, "
                                         "dorado; le\xC3\xAD"
                                         "do desde el otro extremo"},
    };
    for (const auto& [text, spoken] : cases) {
        SCOPED_TRACE(text);
        // at throws when there is no reading, which fails this test instead of reading past an
        // empty vector.
        EXPECT_EQ(spokenMarkingLine(readMarking(text, ",").readings.at(0), ","), spoken);
    }
}

TEST(MarkingReading, ReasonsWhenNothingReads)
{
    // The reason comes from the rule that fits the text best: an unknown letter for a value, an
    // unknown word among colours, or a misplaced band. Gold four times over fails from either end,
    // so turning the resistor round doesn't help, and the first band is named.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", "Escriba un valor."},
        {"4x7", "Letra desconocida: \xC2\xAB"
                "x\xC2\xBB."},
        {"celeste rojo negro", "\xC2\xAB"
                               "celeste\xC2\xBB no es un color de franja; \xC2\xBF"
                               "azul?"},
        {"dorado dorado dorado dorado", "Dorado (franja 1) no puede ser una cifra."},
        {"rojo", "Una franja sola solo puede ser negra: un puente de 0 \xCE\xA9."},
    };
    for (const auto& [text, reason] : cases) {
        SCOPED_TRACE(text);
        const MarkingResult result = readMarking(text, ",");
        EXPECT_TRUE(result.readings.empty());
        EXPECT_EQ(result.reason, reason);
    }
}

TEST(MarkingReading, NotesSayHowItWasRead)
{
    const auto reversed = readMarking("dorado rojo violeta amarillo", ",").readings;
    // The size is asserted first because the lines below index the readings directly.
    ASSERT_EQ(reversed.size(), 1U);
    EXPECT_TRUE(reversed[0].reversed);
    EXPECT_EQ(reversed[0].note, "le\xC3\xAD"
                                "do desde el otro extremo");
    const auto grey = readMarking("plata rojo negro oro", ",").readings;
    ASSERT_EQ(grey.size(), 1U);
    EXPECT_TRUE(grey[0].silverAsGrey);
    // The colours handed on say grey, so the note is what tells the user that the silver they
    // typed was taken as 8.
    EXPECT_EQ(grey[0].note, "el plateado de una cifra se lee como gris, 8");
    const auto grouped = readMarking("4.700", ",").readings;
    // With a comma as the decimal separator, the dot in 4.700 may group thousands or mark
    // decimals. Both readings are kept, 4700 Ω first, and each note says which sense was used.
    ASSERT_EQ(grouped.size(), 2U);
    EXPECT_EQ(grouped[0].note, "\xC2\xAB.\xC2\xBB separa los miles");
    EXPECT_EQ(grouped[1].note, "\xC2\xAB.\xC2\xBB como coma decimal");
}

TEST(ListChoice, WhatTheListsCanShow)
{
    // The auto return type makes a copy, so the reading outlives the temporary result it was taken
    // from.
    auto first = [](std::string_view text) { return readMarking(text, ",").readings.at(0); };
    // Looks a position up by name, so the expectations below don't depend on the order of the
    // lists.
    auto positionsOf = [](Band band, std::string_view name) {
        for (const BandEntry& entry : bandTable(band)) {
            // The position is the distance from the start of the table, which holds only if both
            // bandTable calls give the same contiguous storage.
            if (entry.text == name)
                return static_cast<int>(&entry - bandTable(band).data());
        }
        // The lists have no position -1, so a misspelt name can't match a real entry; it would,
        // however, equal the -1 that listChoiceFor uses for a tolerance it leaves alone.
        return -1;
    };

    // A five-band 10 kΩ ±1 % is brown, black, orange, brown in the lists.
    const ListChoice fiveBands = listChoiceFor(first("marr\xC3\xB3n negro negro rojo marr\xC3\xB3n"), ",");
    ASSERT_TRUE(fiveBands.positions.has_value()) << fiveBands.reason;
    // Five bands are recoded for four: 100 × 10^2 becomes 10 × 10^3, so the black third digit goes
    // and the multiplier moves from red to orange.
    EXPECT_EQ(fiveBands.positions->first, positionsOf(Band::First, "Marr\xC3\xB3n"));
    EXPECT_EQ(fiveBands.positions->second, positionsOf(Band::Second, "Negro"));
    EXPECT_EQ(fiveBands.positions->multiplier, positionsOf(Band::Multiplier, "Naranja"));
    EXPECT_EQ(fiveBands.tolerance, positionsOf(Band::Tolerance, "Marr\xC3\xB3n"));

    // Three bands: ±20 %, no band 4.
    EXPECT_EQ(listChoiceFor(first("rojo rojo rojo"), ",").tolerance, positionsOf(Band::Tolerance, "Sin franja"));
    // A typed value without a tolerance leaves band 4 alone.
    EXPECT_EQ(listChoiceFor(first("4k7"), ",").tolerance, -1);

    // A tolerance the lists lack: refused, the value offered alone.
    const ListChoice fine = listChoiceFor(first("marr\xC3\xB3n negro negro rojo verde"), ",");
    // Green is ±0.5 %, and the list has only 1, 2, 5, 10 and 20 %. The choice is refused as a
    // whole rather than shown with another tolerance.
    EXPECT_FALSE(fine.positions.has_value());
    EXPECT_EQ(fine.reason, "Las listas no tienen la tolerancia \xC2\xB1"
                           "0,5 %.");
    // The value itself can be shown, so nearest is the same 10 kΩ and not a neighbour.
    EXPECT_EQ(fine.nearest, (ExactValue{1, 4}));

    // Three digits: the reason, and the nearest value the lists show.
    const ListChoice threeDigits = listChoiceFor(first("66B"), ",");
    EXPECT_FALSE(threeDigits.positions.has_value());
    EXPECT_EQ(threeDigits.reason, "Tiene m\xC3\xA1s de dos cifras significativas.");
    // 4.75 kΩ has no two-digit form, so here nearest is a different value, 4.7 kΩ, the same answer
    // searchColours gives for it.
    EXPECT_EQ(threeDigits.nearest, (ExactValue{47, 2}));
}
