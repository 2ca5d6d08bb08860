#pragma once

#include "band_tables.h"

#include <cstdint>

namespace cromohm {

// What the four bands say, as the window keeps it. Narrow signed fields on
// purpose: the multiplier may be -1 or -2 and must read back as such.
struct ResistorState {
    std::int8_t Digito1 = 0;
    std::int8_t Digito2 = 0;
    std::int8_t Exponente = 0;
    std::int32_t Tolerancia = 0;
};

// Stores the entry's value in the field its band sets.
void apply(ResistorState& state, Band band, const BandEntry& entry);

// Looks the position up and applies it; a position without an entry changes nothing.
void select(ResistorState& state, Band band, int position);

} // namespace cromohm
