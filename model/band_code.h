#pragma once

#include "code_colours.h"
#include "exact_value.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace cromohm {

// A sequence of 1 and 3 to 6 band colours, read in the order given.
struct BandCode {
    std::vector<Colour> colours; // as read: a silver digit is grey here
    ExactValue ohms;
    Tolerance tolerance;                       // ±20 % where no band gives one
    bool toleranceBand = false;                // whether a band gives the tolerance
    std::optional<int> temperatureCoefficient; // ppm/K, the sixth band's
    bool silverAsGrey = false;                 // a silver digit read as grey, 8
};

struct BandCodeResult {
    std::optional<BandCode> code;
    std::string reason; // in Spanish, when the sequence is no marking
};

// IEC 60062: 3 bands are two digits and a multiplier (±20 %), 4 add a
// tolerance, 5 have three digits, 6 add a temperature coefficient; a single
// black band is a 0 Ω jumper. Silver where a digit stands is read as grey:
// the window's lists name digit 8 "Plateado".
BandCodeResult readBandCode(std::span<const Colour> colours);

} // namespace cromohm
