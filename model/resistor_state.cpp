/*
 * Copies what a list entry stands for into the state field of its band; select finds the entry by
 * position and hands it to apply, so both ways in store values alike.
 */
#include "resistor_state.h"

namespace cromohm {

void apply(ResistorState& state, Band band, const BandEntry& entry)
{
    switch (band) {
    case Band::First:
        // The narrowing relies on digits and exponents fitting eight signed bits.
        state.Digito1 = static_cast<std::int8_t>(entry.value);
        break;
    case Band::Second:
        state.Digito2 = static_cast<std::int8_t>(entry.value);
        break;
    case Band::Multiplier:
        state.Exponente = static_cast<std::int8_t>(entry.value);
        break;
    case Band::Tolerance:
        state.Tolerancia = entry.value;
        break;
    }
}

void select(ResistorState& state, Band band, int position)
{
    if (const auto entry = lookUp(band, position))
        apply(state, band, *entry);
}

} // namespace cromohm
