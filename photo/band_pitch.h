#pragma once

#include <algorithm>

namespace cromohm::photo {

// Value bands are evenly pitched: where one of three lies nearly twice as far
// from the next as from the one before it, or more, a band between them was not
// found (measured pitches stray less than that).
inline bool pitchedUnevenly(float first, float second)
{
    constexpr float unevenPitch = 1.8F;
    return std::max(first, second) >= unevenPitch * std::max(std::min(first, second), 1.F);
}

} // namespace cromohm::photo
