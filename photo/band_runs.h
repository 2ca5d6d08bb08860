#pragma once

#include "band_profile.h"

#include <opencv2/core.hpp>

#include <optional>
#include <vector>

namespace cromohm::photo {

// The strip's columns the bands are cut from, balanced white.
struct StripColumns {
    std::vector<cv::Vec3f> colours;      // each column's across the middle of the body
    std::vector<float> coverage;         // the body's share of each column there
    std::vector<cv::Vec3f> upperColours; // nearer the body's edges, above and below
    std::vector<cv::Vec3f> lowerColours;
    cv::Vec3f upperBody; // the body's colour there, in the shading a cylinder has
    cv::Vec3f lowerBody;
    bool closeCrop = false;               // no backdrop shows: the picture is all body
    std::optional<cv::Vec3f> backdropLab; // where one shows
};

// Cuts the runs of columns whose colour lies far from the body's, keeps those
// that are bands, each with its colour, and seeks a faint band beyond them, into
// the profile's bands. The body ends where a lead or a reflection taken in with
// it does.
void cutBands(BandProfile& profile, const StripColumns& columns);

} // namespace cromohm::photo
