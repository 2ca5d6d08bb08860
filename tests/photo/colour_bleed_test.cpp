#include "colour_bleed.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace cromohm::photo;

struct Kept {
    float bandPixels;
    float least;
    float most;
};

// The labelled photos made smaller kept this much of their bands' colour: the
// dome-light camera's at a third and a quarter of their size, its bands 8.4 and
// 6.3 pixels wide, 0.94 and 0.87; the board camera's, whose colour spreads
// further, at a half, a third and a quarter, 7.7, 5.9 and 4.7 pixels wide, 0.89,
// 0.77 and 0.67.
TEST(ColourBleed, NarrowerBandsKeepLessOfTheirColour)
{
    for (const Kept& k : {Kept{8.4F, 0.88F, 0.98F}, Kept{6.3F, 0.8F, 0.92F}, Kept{4.7F, 0.65F, 0.8F}}) {
        EXPECT_GE(colourKept(k.bandPixels), k.least) << k.bandPixels;
        EXPECT_LE(colourKept(k.bandPixels), k.most) << k.bandPixels;
    }
    // Where no band was found, and bands as wide as those learnt from.
    EXPECT_EQ(colourKept(0), 1.F);
    EXPECT_EQ(colourKept(12), 1.F);
    EXPECT_EQ(colourKept(40), 1.F);
}

float chromaFrom(const cv::Vec3f& lab, const cv::Vec3f& body) { return std::hypot(lab[1] - body[1], lab[2] - body[2]); }

// A small photo's red band, its colour partly the beige body's: it departs from
// the body again in the same hue, as far as the band kept less; its lightness,
// which the camera samples finely, is its own.
TEST(ColourBleed, ANarrowBandDepartsFromTheBodyAgainInItsOwnHue)
{
    BandProfile profile;
    profile.bodyLab = {88, -3, 18};
    profile.bands = {{100, 130, {59, 36, 17}}, {200, 230, {20, 0, 0}}};
    const BandProfile measured = profile;
    restoreNarrowBandsColour(profile, 4);
    const cv::Vec3f& body = profile.bodyLab;
    for (std::size_t i = 0; i < profile.bands.size(); ++i) {
        const cv::Vec3f& before = measured.bands[i].lab;
        const cv::Vec3f& after = profile.bands[i].lab;
        EXPECT_EQ(after[0], before[0]);
        EXPECT_NEAR(chromaFrom(after, body) * colourKept(4), chromaFrom(before, body), 1e-3);
        const float turn =
            std::atan2(after[2] - body[2], after[1] - body[1]) - std::atan2(before[2] - body[2], before[1] - body[1]);
        EXPECT_NEAR(turn, 0, 1e-4);
    }
    EXPECT_EQ(profile.bodyLab, measured.bodyLab);
    // Bands as wide as the learnt ones are left as they are.
    BandProfile wide = measured;
    restoreNarrowBandsColour(wide, 14);
    EXPECT_EQ(wide.bands[0].lab, measured.bands[0].lab);
}

} // namespace
