#pragma once

#include <opencv2/core.hpp>

#include <algorithm>
#include <cmath>

namespace cromohm::photo {

// A colour as its brightness (the sum of its channels) and the shares of red
// and of blue in it: light, dimmer or brighter, scales every channel alike and
// leaves the shares as they are.
struct ColourShares {
    float brightness = 0;
    float red = 0;
    float blue = 0;
};

// Below this brightness, a colour's shares are its noise.
inline constexpr float leastSharedBrightness = 60.F;

inline ColourShares sharesOf(const cv::Vec3f& rgb)
{
    const float brightness = rgb[0] + rgb[1] + rgb[2];
    return {brightness, rgb[0] / std::max(brightness, 1.F), rgb[2] / std::max(brightness, 1.F)};
}

// Whether two colours are one, lit alike or not.
inline bool ofOneColour(const ColourShares& a, const ColourShares& b)
{
    constexpr float alike = 0.02F;
    return std::abs(a.red - b.red) < alike && std::abs(a.blue - b.blue) < alike;
}

} // namespace cromohm::photo
