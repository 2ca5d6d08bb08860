#pragma once

#include "band_profile.h"

namespace cromohm::photo {

// A camera samples colour more coarsely than lightness, and compression keeps
// less of it still: in a small photo a band a few pixels wide keeps its lightness
// but takes in the colour of the body about it, a red turning brown and an orange
// gold. The share of a band's departure in colour from the body's that bands this
// many pixels wide keep, against the bands the colours were learnt from.
float colourKept(float bandPixels);

// Each band's colour departs again from the body's as far as it would have on
// bands as wide as those learnt from; its lightness is left as it is.
void restoreNarrowBandsColour(BandProfile& profile, float bandPixels);

} // namespace cromohm::photo
