#pragma once

#include <opencv2/core.hpp>

#include <vector>

namespace cromohm::photo {

// Lightness weighs less than hue and chroma: shading and glare change it far more.
inline constexpr float lightnessWeight = 0.3F;

// How far apart two colours along the strip look, lightness weighed so.
float colourDistance(const cv::Vec3f& a, const cv::Vec3f& b, float weightOfLightness = lightnessWeight);

// Rows of the strip, as shares of its width across the body.
struct Rows {
    float from = 0;
    float to = 0;
};
inline constexpr Rows middleRows{0.3F, 0.7F};
inline constexpr Rows upperRows{0.12F, 0.28F};
inline constexpr Rows lowerRows{0.72F, 0.88F};

// Each column's colour in these rows (the middle of the body's width, for the
// bands), trimmed of its brightest and darkest pixels (glare, shadow); and the
// share of each column's pixels there that lie on the body.
std::vector<cv::Vec3f> columnColours(const cv::Mat& lab, const cv::Mat& mask, Rows rows, std::vector<float>& coverage);

// The body's colour: the one most of these columns come close to.
cv::Vec3f commonColour(const std::vector<cv::Vec3f>& colours, int begin, int end);

} // namespace cromohm::photo
