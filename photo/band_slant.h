#pragma once

#include <opencv2/core.hpp>

namespace cromohm::photo {

// How far, in degrees, a close crop's body turns from the picture's longer side,
// clockwise as the picture shows it, told by the edges of its bands: 0 where they
// run straight across it, or where it cannot be told.
double bodySlant(const cv::Mat& rgb);

} // namespace cromohm::photo
