#pragma once

#include "tcolor.h"

#include <optional>
#include <span>
#include <string_view>

namespace cromohm {

// The four bands of a resistor, numbered as they are read.
enum class Band { First = 1, Second, Multiplier, Tolerance };

// One entry of a band's drop-down list. `value` is a digit, a power of ten or
// a tolerance in percent, depending on the band.
struct BandEntry {
    std::string_view text;        // UTF-8, as the list shows it
    std::optional<TColor> colour; // none: the band keeps the colour it had
    int value;
    bool shown = true; // only "Sin franja" hides its band
};

// The entries of a band in list order (alphabetical by colour name).
std::span<const BandEntry> bandTable(Band band);

// The entry at a list position; nothing for -1 or past the table's end.
std::optional<BandEntry> lookUp(Band band, int position);

// The list position of the entry with this value in the band, or -1.
int positionOf(Band band, int value);

} // namespace cromohm
