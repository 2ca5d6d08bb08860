#pragma once

#include <opencv2/core.hpp>

namespace cromohm::photo {

// CIE Lab to RGB from 0 to 1, and back.
cv::Vec3f labToRgb(const cv::Vec3f& lab);
cv::Vec3f rgbToLab(const cv::Vec3f& rgb);

// How colourful, and of which hue (degrees, red at 0, yellow at 90).
float chroma(const cv::Vec3f& lab);
float hueDegrees(const cv::Vec3f& lab);

// Degrees between two colours' hues, the shorter way round.
float hueApart(const cv::Vec3f& a, const cv::Vec3f& b);

// Channel gains that make an RGB reference (0 to 255) grey at its brightest
// channel; channels under 20 count as 20, so that noise is not amplified.
cv::Vec3f greyingGains(const cv::Vec3f& reference);

// Whether a backdrop is grey enough to be taken for white under a coloured
// light; a coloured mat or cloth is not.
bool looksGrey(const cv::Vec3f& lab);

} // namespace cromohm::photo
