#pragma once

#include "resistor_state.h"

#include <string>
#include <string_view>

namespace cromohm {

// The four texts the window shows for a state.
struct ResultTexts {
    std::string ohms;
    std::string kiloOhms;
    std::string megaOhms;
    std::string tolerance; // percent, without the sign

    bool operator==(const ResultTexts&) const = default;
};

// Nominal resistance in ohms: (10 x first digit + second digit) x 10^multiplier.
long double resistance(const ResistorState& state);

ResultTexts resultTexts(const ResistorState& state, std::string_view decimalSeparator);

} // namespace cromohm
