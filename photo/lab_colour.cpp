/*
 * Converts single colours between RGB and Lab, measures hue and chroma from Lab's two colour axes,
 * and works out the gains that turn a reference grey.
 */
#include "lab_colour.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace cromohm::photo {

namespace {

constexpr float greyBackdropChroma = 25.F; // more colourful backdrops are no white reference

// Float input to cvtColor is taken as RGB from 0 to 1, so levels up to 255 must be divided first.
cv::Vec3f converted(const cv::Vec3f& colour, int code)
{
    const cv::Mat one(1, 1, CV_32FC3, cv::Scalar(colour[0], colour[1], colour[2]));
    cv::Mat result;
    cv::cvtColor(one, result, code);
    return result.at<cv::Vec3f>(0, 0);
}

} // namespace

cv::Vec3f labToRgb(const cv::Vec3f& lab) { return converted(lab, cv::COLOR_Lab2RGB); }

cv::Vec3f rgbToLab(const cv::Vec3f& rgb) { return converted(rgb, cv::COLOR_RGB2Lab); }

float chroma(const cv::Vec3f& lab) { return std::hypot(lab[1], lab[2]); }

float hueDegrees(const cv::Vec3f& lab)
{
    constexpr float degrees = 180.F / 3.14159265F;
    return std::atan2(lab[2], lab[1]) * degrees;
}

float hueApart(const cv::Vec3f& a, const cv::Vec3f& b)
{
    // Each hue lies within -180 to 180: 170 and -170 differ by 340, which is 20 the shorter way.
    const float apart = std::abs(hueDegrees(a) - hueDegrees(b));
    return std::min(apart, 360.F - apart);
}

cv::Vec3f greyingGains(const cv::Vec3f& reference)
{
    constexpr float darkest = 20.F;
    // A reference of 200, 100, 10 gives gains of 1, 2 and 10; a black one gives 1 throughout.
    const float brightest = std::max({reference[0], reference[1], reference[2], darkest});
    cv::Vec3f gains;
    for (int c = 0; c < 3; ++c)
        gains[c] = brightest / std::max(reference[c], darkest);
    return gains;
}

bool looksGrey(const cv::Vec3f& lab) { return chroma(lab) < greyBackdropChroma; }

} // namespace cromohm::photo
