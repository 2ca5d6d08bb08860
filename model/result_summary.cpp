/*
 * Builds the Spanish texts that describe a state, for the clipboard, tips and speech. Each text is
 * worked out afresh from the state's four numbers, and nothing is stored. The two digits and the
 * exponent become an exact value that the unit and series functions work on, while colours are
 * found by going from a number back to its list entry.
 */
#include "result_summary.h"

#include "rtl/float_text.h"
#include "rtl/power.h"
#include "spoken_text.h"
#include "standard_series.h"
#include "tolerance_range.h"

#include <cctype>

namespace cromohm {

namespace {

constexpr std::string_view plusMinus = "\xC2\xB1"; // ±
constexpr std::string_view times = "\xC3\x97";     // ×

// The band's colour as the list names it, in lower case: "marrón", "sin
// franja"; digit 8 by the standard's name, grey, where the list says silver.
std::string colourName(Band band, int value)
{
    // Tested only for the digit bands, so the silver multiplier keeps the name the list gives it.
    if ((band == Band::First || band == Band::Second) && value == 8)
        return "gris";
    // Goes from the value to its position and then to the entry; a value the band does not offer
    // ends as "?".
    const auto entry = lookUp(band, positionOf(band, value));
    if (!entry)
        return "?";
    std::string name(entry->text);
    // The cast is needed because tolower is undefined for negative characters. Only the first byte
    // changes, and the entry's text must not be empty.
    name.front() = static_cast<char>(std::tolower(static_cast<unsigned char>(name.front())));
    return name;
}

// A multiplier as a number: "100", "0,01".
std::string powerOfTen(int exponent, std::string_view decimalSeparator)
{
    return FloatToStrF(Power(10.0L, exponent), ffGeneral, 9, 0, decimalSeparator);
}

std::string percent(int tolerance) { return std::string(plusMinus) + std::to_string(tolerance) + " %"; }

// What the band says in the state: a digit, a power of ten or a percentage.
int valueOf(Band band, const ResistorState& state)
{
    switch (band) {
    case Band::First:
        return state.Digito1;
    case Band::Second:
        return state.Digito2;
    case Band::Multiplier:
        return state.Exponente;
    case Band::Tolerance:
        return state.Tolerancia;
    }
    // Reached only by a band outside the four enumerators.
    return 0;
}

} // namespace

ExactValue nominalValue(const ResistorState& state)
{
    // Digits 4 and 7 with exponent 2 give 47 x 10^2; digits 1 and 0 with exponent 3 give 10 x
    // 10^3, normalised to 1 x 10^4. The cast to unsigned needs digits that are not negative.
    return normalised({static_cast<std::uint64_t>(10 * state.Digito1 + state.Digito2), state.Exponente});
}

std::string bandColours(const ResistorState& state)
{
    return colourName(Band::First, state.Digito1) + ", " + colourName(Band::Second, state.Digito2) + ", "
           + colourName(Band::Multiplier, state.Exponente) + ", " + colourName(Band::Tolerance, state.Tolerancia);
}

std::string copyLine(const ResistorState& state, std::string_view decimalSeparator)
{
    return withUnit(nominalValue(state), decimalSeparator) + " " + percent(state.Tolerancia) + " (" + bandColours(state)
           + ")";
}

std::string valueTip(const ResistorState& state, std::string_view decimalSeparator)
{
    const ExactValue nominal = nominalValue(state);
    // Zero leaves early, as a range and a series would say nothing about a jumper.
    if (nominal.significand == 0)
        return "Resistor de 0 \xCE\xA9: un puente.";
    const ToleranceRange range = toleranceRange(nominal, state.Tolerancia);
    // Both ends use the nominal value's unit so they can be compared at a glance: 1 kΩ ±5 % runs
    // from 0,95 kΩ to 1,05 kΩ, not from 950 Ω.
    const int unit = unitOf(nominal);
    std::string tip = "De " + inUnit(range.lowest, unit, decimalSeparator) + " a "
                      + inUnit(range.highest, unit, decimalSeparator) + " (" + percent(state.Tolerancia) + "). ";
    if (const auto series = smallestSeries(nominal))
        return tip + "Valor normalizado: serie " + std::string(seriesName(*series)) + ".";
    return tip + "No es un valor normalizado (series E3 a E192): revise la lectura de las franjas.";
}

std::string entryMeaning(Band band, int value, std::string_view decimalSeparator)
{
    switch (band) {
    case Band::First:
    case Band::Second:
        return "cifra " + std::to_string(value);
    case Band::Multiplier:
        // The exponent is spoken as the factor itself: 2 gives "por 100", -2 gives "por 0,01".
        return "por " + powerOfTen(value, decimalSeparator);
    case Band::Tolerance:
        return std::to_string(value) + " por ciento";
    }
    return {};
}

std::string spokenResult(const ResistorState& state, std::string_view decimalSeparator)
{
    // The tolerance is worded by entryMeaning, so no sign or symbol reaches the speech.
    return spokenText(withUnit(nominalValue(state), decimalSeparator)) + ", "
           + entryMeaning(Band::Tolerance, state.Tolerancia, decimalSeparator);
}

std::string spokenChange(Band band, const ResistorState& state, std::string_view decimalSeparator)
{
    const int value = valueOf(band, state);
    std::string change = "?";
    // Uses the list's own text, capital included, and not colourName, so digit 8 is heard under
    // the name the list shows.
    if (const auto entry = lookUp(band, positionOf(band, value)))
        change.assign(entry->text).append(", ").append(entryMeaning(band, value, decimalSeparator));
    return change + ". " + spokenResult(state, decimalSeparator);
}

std::string bandTip(Band band, const ResistorState& state, std::string_view decimalSeparator)
{
    // The number shown is the enumerator's own value, so renumbering Band would change this text.
    std::string heading = "Franja " + std::to_string(static_cast<int>(band)) + ": ";
    switch (band) {
    case Band::First:
        return heading + colourName(band, state.Digito1) + ", primera cifra " + std::to_string(state.Digito1);
    case Band::Second:
        return heading + colourName(band, state.Digito2) + ", segunda cifra " + std::to_string(state.Digito2);
    case Band::Multiplier:
        return heading + colourName(band, state.Exponente) + ", " + std::string(times)
               + powerOfTen(state.Exponente, decimalSeparator);
    case Band::Tolerance:
        return heading + colourName(band, state.Tolerancia) + ", tolerancia " + percent(state.Tolerancia);
    }
    return heading;
}

} // namespace cromohm
