#pragma once

#include <opencv2/core.hpp>

namespace cromohm::photo {

// CIE Lab to RGB from 0 to 1, and back.
cv::Vec3f labToRgb(const cv::Vec3f& lab);
cv::Vec3f rgbToLab(const cv::Vec3f& rgb);

// Whether a backdrop is grey enough to be taken for white under a coloured
// light; a coloured mat or cloth is not.
bool looksGrey(const cv::Vec3f& lab);

} // namespace cromohm::photo
