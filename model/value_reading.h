#pragma once

#include "exact_value.h"

#include <optional>
#include <string>
#include <string_view>

namespace cromohm {

// A resistance as people write it, understood.
struct ValueReading {
    ExactValue ohms;
    std::optional<int> tolerance; // percent, one of band 4's, when one was written
};

// Either the reading or, in Spanish, what is wrong with the text.
struct ReadResult {
    std::optional<ValueReading> reading;
    // The same text with its one dot or comma read the other way, where both
    // make sense: "4.700" is 4700 Ω grouped in thousands, or 4,7 Ω.
    std::optional<ValueReading> alternative;
    std::string reason;
};

// Reads a value written as on parts, schematics and in shops (UTF-8):
// "4700", "4,7k", "4.7 k", "4K7", "0R47", "R47", "2M2", "10 Ω", "470 ohmios";
// "k"/"K" is kilo, "M" mega and "m" milli; "R" a plain ohm. An optional
// tolerance may follow: "4k7 5%", "4k7 ±5 %", or its letter: "4k7 J".
// Multipliers may be words ("4,7 kiloohmios", "1meg"); dots and commas may
// group thousands ("1.000.000"). Pasted text reads too: no-break spaces, the
// minus sign, the program's own copy line. The user's decimal separator
// decides which reading of "4.700" comes first.
ReadResult readValue(std::string_view typed, std::string_view decimalSeparator);

} // namespace cromohm
