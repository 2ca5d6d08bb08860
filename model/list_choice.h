#pragma once

#include "colour_search.h"
#include "marking_reading.h"

#include <optional>
#include <string>
#include <string_view>

namespace cromohm {

// What the window's four lists are to pick for a reading.
struct ListChoice {
    std::optional<BandPositions> positions; // none when the lists cannot show the value
    int tolerance = -1;                     // band 4's position; -1 leaves it as it is
    std::string reason;                     // in Spanish, why the lists cannot show the reading
    std::optional<ExactValue> nearest;      // a value they can show instead
};

// The lists show two digits, multipliers from ×0,01 to ×1 M and the
// tolerances ±1, 2, 5, 10 and 20 %: a five-band 10 kΩ ±1 % is brown,
// black, orange, brown there. A reading with a tolerance they lack is
// refused with the reason, its value offered without the tolerance.
ListChoice listChoiceFor(const MarkingReading& reading, std::string_view decimalSeparator);

} // namespace cromohm
