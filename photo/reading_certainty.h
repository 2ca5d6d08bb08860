#pragma once

#include "band_decoder.h"

namespace cromohm::photo {

// Whether a reading this likely is likely enough to be the reading, against the others.
bool likelyEnough(double probability);

// Whether the likeliest reading is sure enough of its colours to be the
// reading: likely enough against the others, and its colours fitting their
// statistics well enough.
bool sureOfColours(const DecodedBands& likeliest);

} // namespace cromohm::photo
