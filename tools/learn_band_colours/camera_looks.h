#pragma once

#include "band_colours.h"

#include <cstddef>
#include <vector>

// Each camera and light shows the band colours its own way. Where one has
// shown a colour too seldom to learn it, how it shows the others tells how it
// would show that one: its lightness scaled and shifted, its colour scaled
// and shifted, from a look common to all of them.

// A table learnt from one camera's photos, with how many bands taught each colour.
struct CameraTable {
    cromohm::photo::ColourTable table;
    std::array<std::size_t, cromohm::photo::bandColours.size()> samples{};
};

// Fills in, in each table, the pigments taught by fewer than this many bands.
void predictUnseenColours(std::vector<CameraTable>& cameras, std::size_t fewestSamples);
