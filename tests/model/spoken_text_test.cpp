/*
 * Checks the Spanish wording handed to a voice in place of the symbols on screen. One test feeds
 * in displayed strings and compares the whole spoken sentence; the other builds resistor states
 * and checks the phrase for a changed band, followed by the value and tolerance.
 */
#include "result_summary.h"
#include "spoken_text.h"

#include <gtest/gtest.h>

namespace cromohm {
namespace {

// What a voice is given for what the window and the dialog show.
TEST(SpokenText, UnitsAndSignsBecomeWords)
{
    // Only a bare 1 takes the singular: 21, 0,1 and 0 are plural. Some literals are split after a
    // byte such as \xB1 because a following 5 would be read as part of the same hex escape.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"4,7 k\xCE\xA9 \xC2\xB1"
         "5 %",
         "4,7 kiloohmios, m\xC3\xA1s o menos 5 por ciento"},
        {"1 \xCE\xA9", "1 ohmio"},
        {"1 M\xCE\xA9", "1 megaohmio"},
        {"10 \xCE\xA9", "10 ohmios"},
        {"0,1 \xCE\xA9", "0,1 ohmios"},
        {"21 k\xCE\xA9", "21 kiloohmios"},
        {"Tolerancia: +/-", "Tolerancia: m\xC3\xA1s o menos"},
        {"Franja 3: rojo, \xC3\x97"
         "100",
         "Franja 3: rojo, por 100"},
        {"De 4,465 k\xCE\xA9 a 4,935 k\xCE\xA9 (\xC2\xB1"
         "5 %).",
         "De 4,465 kiloohmios a 4,935 kiloohmios (m\xC3\xA1s o menos 5 por ciento)."},
        {"47 \xCE\xA9 \xC2\xB7 serie E12 \xE2\x80\x94 SMD 470", "47 ohmios, serie E12, SMD 470"},
        {"Cinco franjas (piezas de 1 %)", "Cinco franjas (piezas de 1 por ciento)"},
        {"Resistor de 0 \xCE\xA9: un puente.", "Resistor de 0 ohmios: un puente."},
        {"sin signos", "sin signos"},
    };
    for (const auto& [shown, heard] : cases)
        EXPECT_EQ(spokenText(shown), heard) << shown;
}

ResistorState state(int first, int second, int exponent, int tolerance)
{
    // The arguments are digits and a power of ten, not list positions. The casts are needed
    // because braces refuse to narrow an int variable.
    return {static_cast<std::int8_t>(first), static_cast<std::int8_t>(second), static_cast<std::int8_t>(exponent),
            tolerance};
}

// A change is heard as the band's entry, as the list names it, then the
// value in its unit.
TEST(SpokenText, BandChanges)
{
    EXPECT_EQ(spokenChange(Band::First, state(6, 4, 4, 5), ","), "Azul, cifra 6. 640 kiloohmios, 5 por ciento");
    EXPECT_EQ(spokenChange(Band::Second, state(4, 8, 0, 5), ","), "Plateado, cifra 8. 48 ohmios, 5 por ciento");
    EXPECT_EQ(spokenChange(Band::Multiplier, state(4, 7, -2, 10), ","),
              "Plateado, por 0,01. 0,47 ohmios, 10 por ciento");
    // 10 x 10^5 is 1000000 ohms, so the unit moves up to mega and the count becomes a singular 1.
    EXPECT_EQ(spokenChange(Band::Multiplier, state(1, 0, 5, 20), "."), "Verde, por 100000. 1 megaohmio, 20 por ciento");
    EXPECT_EQ(spokenChange(Band::Tolerance, state(4, 7, 2, 20), ","),
              "Sin franja, 20 por ciento. 4,7 kiloohmios, 20 por ciento");
    EXPECT_EQ(spokenResult(state(0, 0, 9, 5), ","), "0 ohmios, 5 por ciento");
}

} // namespace
} // namespace cromohm
