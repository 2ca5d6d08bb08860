#pragma once

#include "band_tables.h"
#include "exact_value.h"
#include "resistor_state.h"

#include <string>
#include <string_view>

namespace cromohm {

// The texts that sum a state up beyond the four results (UTF-8, Spanish).

// The nominal value a state gives, exactly.
ExactValue nominalValue(const ResistorState& state);

// The bands' colours in reading order: "amarillo, violeta, rojo, dorado".
std::string bandColours(const ResistorState& state);

// One line for the clipboard: "4,7 kΩ ±5 % (amarillo, violeta, rojo, dorado)".
std::string copyLine(const ResistorState& state, std::string_view decimalSeparator);

// The tolerance range and the standard series: "De 4,465 kΩ a 4,935 kΩ (±5 %).
// Valor normalizado: serie E6."; for a value in no series, a hint to check
// the reading.
std::string valueTip(const ResistorState& state, std::string_view decimalSeparator);

// What a band's entry means, in words for speech: "cifra 8", "por 100",
// "5 por ciento".
std::string entryMeaning(Band band, int value, std::string_view decimalSeparator);

// The result for speech, the value in its own unit: "640 kiloohmios, 5 por
// ciento".
std::string spokenResult(const ResistorState& state, std::string_view decimalSeparator);

// What a band change is heard as: the band's new entry with its meaning, then
// the result: "Azul, cifra 6. 640 kiloohmios, 5 por ciento".
std::string spokenChange(Band band, const ResistorState& state, std::string_view decimalSeparator);

// A band, its colour and what it means: "Franja 3: rojo, ×100".
std::string bandTip(Band band, const ResistorState& state, std::string_view decimalSeparator);

} // namespace cromohm
