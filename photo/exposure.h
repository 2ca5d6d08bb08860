#pragma once

#include <opencv2/core.hpp>

namespace cromohm::photo {

// A picture whose brightest pixels fall short of a usual photo's, brightened
// (three times at most) until they reach it, as a camera exposing longer would
// have taken it; any other picture as it is, shared rather than copied.
cv::Mat exposedEnough(const cv::Mat& rgb);

} // namespace cromohm::photo
