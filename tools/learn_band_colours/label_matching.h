#pragma once

#include "band_colours.h"
#include "code_colours.h"

#include <cstddef>
#include <optional>
#include <span>
#include <utility>
#include <vector>

// A found band and the colour its photo's label gives it, as an index into the table.
using MatchedBand = std::pair<cv::Vec3f, std::size_t>;

// The colours a label gives, in reading order (an empty place for one it does
// not name), against the bands found along the body: in the direction and
// place the table explains best, stray bands left out at what the reader
// charges for them.
std::vector<MatchedBand>
matchedToLabel(std::span<const cv::Vec3f> bands, std::span<const std::optional<cromohm::Colour>> known,
               std::span<const cromohm::photo::ColourStatistics, cromohm::photo::bandColours.size()> table);
