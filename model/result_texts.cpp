/*
 * Turns a resistor state's digits, multiplier and tolerance into display texts, with all three
 * resistance texts scaled from one long double.
 */
#include "result_texts.h"

#include "rtl/float_text.h"
#include "rtl/power.h"

namespace cromohm {

long double resistance(const ResistorState& state)
{
    const int significand = 10 * state.Digito1 + state.Digito2;
    return Power(10.0L, state.Exponente) * significand;
}

ResultTexts resultTexts(const ResistorState& state, std::string_view decimalSeparator)
{
    constexpr int precision = 9;
    // Scaled by multiplying with the nearest extended constants, not by dividing.
    const long double ohms = resistance(state);
    // Digits 4 and 7 with exponent 2 give 4700 ohms, shown with a point separator as 4.7 here and
    // 0.0047 in mega.
    const long double kiloOhms = ohms * 0.001L;
    const long double megaOhms = ohms * 0.000001L;
    return {
        FloatToStrF(ohms, ffGeneral, precision, 3, decimalSeparator),
        FloatToStrF(kiloOhms, ffGeneral, precision, 6, decimalSeparator),
        FloatToStrF(megaOhms, ffGeneral, precision, 9, decimalSeparator),
        IntToStr(state.Tolerancia),
    };
}

} // namespace cromohm
