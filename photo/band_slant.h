#pragma once

#include <opencv2/core.hpp>

namespace cromohm::photo {

// How far, in degrees, a close crop's body turns from the picture's longer side,
// told by the edges of its bands: 0 where they run straight across it.
double bodySlant(const cv::Mat& rgb);

} // namespace cromohm::photo
