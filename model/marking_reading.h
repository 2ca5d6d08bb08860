#pragma once

#include "code_colours.h"
#include "exact_value.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cromohm {

// What a marking can be: a value as written, a sequence of band colours, or
// a surface-mount code.
enum class MarkingKind { Value, Bands, Smd };

// One way of reading a marking.
struct MarkingReading {
    MarkingKind kind = MarkingKind::Value;
    ExactValue ohms;
    std::optional<Tolerance> tolerance;        // where the marking gives one
    std::optional<int> temperatureCoefficient; // ppm/K
    // The bands in reading order; for a value or a code, those of the
    // four-band code when the window's lists can show it.
    std::vector<Colour> colours;
    std::string marking;       // for a surface-mount code: "SMD 472", "EIA-96 01C"
    bool reversed = false;     // read from the end opposite to the one typed first
    bool silverAsGrey = false; // a silver band where a digit stands, read as grey 8
    std::string note;          // in Spanish, how it was read where that needs saying
};

struct MarkingResult {
    std::vector<MarkingReading> readings; // the likeliest first
    std::string reason;                   // in Spanish, when there is none
};

// Every reading a typed marking admits (UTF-8): a value ("4k7", "4,7 kΩ ±5 %"),
// band colours by name in either direction ("amarillo violeta rojo dorado"),
// an SMD code ("472", "01C"). Readings whose value lies in the standard series
// their tolerance implies come first; then the order typed, the typed
// direction before the reversed one.
MarkingResult readMarking(std::string_view text, std::string_view decimalSeparator);

// Whether a value lies in the series its tolerance implies (E6 for ±20 %,
// E12, E24 for ±5 %, E48, E96 for ±1 %, E192 below; E24 values are made at
// every finer tolerance too); without a tolerance, in any series. A jumper is.
bool inItsSeries(const MarkingReading& reading);

// Where the value stands among the standard series: "serie E6"; out of the
// series its tolerance implies, which that is and its nearest value there:
// "fuera de las series; el valor E24 más cercano es 4,7 kΩ".
std::string seriesNote(const MarkingReading& reading, std::string_view decimalSeparator);

// The value with the tolerance and temperature coefficient the marking gives:
// "10 kΩ ±1 % 100 ppm/K".
std::string valueText(const MarkingReading& reading, std::string_view decimalSeparator);

// One line for a reading, as the copy line writes it: "4,7 kΩ ±5 %
// (amarillo, violeta, rojo, dorado)", "10 kΩ (SMD 103)", "... desde el otro
// extremo".
std::string markingLine(const MarkingReading& reading, std::string_view decimalSeparator);

// The same for speech, with units and signs in words: "4,7 kiloohmios, más o
// menos 5 por ciento; amarillo, violeta, rojo, dorado". Screen readers speak
// "Ω" as a Greek letter and "±" and "%" as symbols.
std::string spokenMarkingLine(const MarkingReading& reading, std::string_view decimalSeparator);

// The colours as a line of names: "marrón, negro, gris".
std::string colourNames(const std::vector<Colour>& colours);

} // namespace cromohm
