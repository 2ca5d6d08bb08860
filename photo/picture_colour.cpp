#include "picture_colour.h"

#include <algorithm>

namespace cromohm::photo {

namespace {

// Channels further apart than a compression's noise leaves a grey pixel; a
// resistor's beige body or any band but black, white, grey and silver lies further.
constexpr int leastColourSpread = 16;
constexpr int fewestColoured = 4; // so many are no stray noise
constexpr int sampleStep = 2;     // every other pixel of every other row: a small resistor still shows

} // namespace

bool showsColour(const cv::Mat& rgb)
{
    int coloured = 0;
    for (int row = 0; row < rgb.rows; row += sampleStep) {
        const auto* pixels = rgb.ptr<cv::Vec3b>(row);
        for (int column = 0; column < rgb.cols; column += sampleStep) {
            const cv::Vec3b& p = pixels[column];
            if (std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]}) > leastColourSpread
                && ++coloured >= fewestColoured)
                return true;
        }
    }
    return false;
}

} // namespace cromohm::photo
