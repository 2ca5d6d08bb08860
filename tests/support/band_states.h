#pragma once

#include "band_tables.h"
#include "resistor_state.h"

// A state as the four lists make it, from their positions.
inline cromohm::ResistorState stateOf(int first, int second, int multiplier, int tolerance = 0)
{
    cromohm::ResistorState state;
    cromohm::select(state, cromohm::Band::First, first);
    cromohm::select(state, cromohm::Band::Second, second);
    cromohm::select(state, cromohm::Band::Multiplier, multiplier);
    cromohm::select(state, cromohm::Band::Tolerance, tolerance);
    return state;
}
