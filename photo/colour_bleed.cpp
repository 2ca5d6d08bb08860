#include "colour_bleed.h"

#include <algorithm>

namespace cromohm::photo {

namespace {

// How far a camera's colour spreads beyond a band, in effect, in pixels: a band
// keeps about 1 - (spread / width)^2 of its colour. The labelled photos made
// smaller kept 0.99, 0.94 and 0.87 of it on the dome-light camera's bands 11.6,
// 8.4 and 6.3 pixels wide, which this spread fits, and 0.89, 0.77 and 0.67 on the
// board camera's, 7.7, 5.9 and 4.7 pixels wide, whose colour spreads further; the
// lightness of both kept 0.92 to 1.
constexpr float colourSpread = 2.5F;
// The narrowest camera's typical band in the photos the colours were learnt
// from: their colours already lost what bands that wide lose.
constexpr float learntBandPixels = 12.F;
// However narrow the bands, they keep this much at least: narrower ones' colour
// would be mostly the body's, and giving it back a guess.
constexpr float leastKept = 0.6F;

float keptAt(float bandPixels)
{
    const float spread = colourSpread / bandPixels;
    return std::max(leastKept, 1.F - spread * spread);
}

} // namespace

float colourKept(float bandPixels)
{
    if (bandPixels <= 0.F)
        return 1.F;
    return std::min(1.F, keptAt(bandPixels) / keptAt(learntBandPixels));
}

void restoreNarrowBandsColour(BandProfile& profile, float bandPixels)
{
    const float kept = colourKept(bandPixels);
    if (kept >= 1.F)
        return;
    const cv::Vec3f& body = profile.bodyLab;
    for (StripBand& band : profile.bands) {
        for (int axis = 1; axis < 3; ++axis)
            band.lab[axis] = body[axis] + (band.lab[axis] - body[axis]) / kept;
    }
}

} // namespace cromohm::photo
