#pragma once

#include <opencv2/core.hpp>

namespace cromohm::photo {

// The standard deviation of the noise on a picture's channels, in levels of
// 8 bits, measured on a high-pass filter that flat areas and straight edges
// leave near zero.
double noiseLevel(const cv::Mat& rgb);

// A picture noisy enough that its grain speckles the bands, smoothed over a
// pixel; any other as it is, shared rather than copied.
cv::Mat quietened(const cv::Mat& rgb);

} // namespace cromohm::photo
