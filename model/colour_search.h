#pragma once

#include "exact_value.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace cromohm {

// List positions of the first three bands.
struct BandPositions {
    int first;
    int second;
    int multiplier;

    bool operator==(const BandPositions&) const = default;
};

// The five-band code of precision parts: three digits and a multiplier.
struct FiveBandCode {
    std::array<int, 3> digits;
    int exponent;

    bool operator==(const FiveBandCode&) const = default;
};

// What the colour code can say about a value.
struct ColourSearch {
    std::optional<BandPositions> positions; // none when four bands cannot show the value
    std::string reason;                     // why not, in Spanish
    std::optional<ExactValue> nearestE24;   // the closest E24 value they can show, for those
    std::optional<FiveBandCode> fiveBands;  // none beyond three digits or past its multipliers
};

// The bands that give exactly this value, the first not black wherever
// another choice exists (100 Ω: brown, black, brown; 0 Ω: three blacks).
ColourSearch searchColours(ExactValue ohms, std::string_view decimalSeparator);

} // namespace cromohm
