#include "exposure.h"

#include <opencv2/core.hpp>

#include <algorithm>
#include <array>

namespace cromohm::photo {

namespace {

// Glare, a light backdrop or the body's own highlights bring most photos'
// brightest pixels this high; in a darker one the bands' colours lie crowded at
// the bottom of each channel, where the band finder sees no contrast and the
// colour table no colour it knows.
constexpr int leastBrightest = 200;
// Beyond this, brightening only magnifies the noise of a photo too dark to read.
constexpr double mostGain = 3.0;
constexpr double brightestShare = 0.005; // of the pixels: a speck of glare is no highlight
constexpr int sampleStep = 4;            // every fourth pixel of every fourth row tells as much

// The level of the brightest channel that this share of the picture's pixels reach.
int brightestLevel(const cv::Mat& rgb)
{
    std::array<int, 256> counts{};
    int samples = 0;
    for (int row = 0; row < rgb.rows; row += sampleStep) {
        const auto* pixels = rgb.ptr<cv::Vec3b>(row);
        for (int column = 0; column < rgb.cols; column += sampleStep) {
            const cv::Vec3b& p = pixels[column];
            ++counts[std::max({p[0], p[1], p[2]})];
            ++samples;
        }
    }
    int reaching = 0;
    for (int level = 255; level > 0; --level) {
        reaching += counts[static_cast<std::size_t>(level)];
        if (reaching > brightestShare * samples)
            return level;
    }
    return 0;
}

} // namespace

cv::Mat exposedEnough(const cv::Mat& rgb)
{
    const int brightest = brightestLevel(rgb);
    if (brightest >= leastBrightest)
        return rgb;
    cv::Mat brightened;
    rgb.convertTo(brightened, -1, std::min(mostGain, static_cast<double>(leastBrightest) / std::max(brightest, 1)));
    return brightened;
}

} // namespace cromohm::photo
