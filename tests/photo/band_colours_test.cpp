#include "band_colours.h"
#include "band_decoder.h"
#include "reading_certainty.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace {

using cromohm::Colour;
using namespace cromohm::photo;

using Means = std::array<std::array<double, 3>, bandColours.size()>;

// A camera that shows the colours so, each spread alike (standard deviation 5).
ColourTable cameraShowing(const Means& means)
{
    ColourTable table{};
    for (std::size_t c = 0; c < table.size(); ++c)
        table[c] = {means[c], {25, 0, 0, 0, 25, 0, 0, 0, 25}};
    return table;
}

// A camera that shows colours vividly.
ColourTable vividCamera()
{
    return cameraShowing({{
        {28, 0, 8},    // black
        {53, 31, 23},  // brown
        {53, 65, 35},  // red
        {74, 30, 55},  // orange
        {96, -19, 80}, // yellow
        {46, -22, -9}, // green
        {39, 3, -40},  // blue
        {50, 28, -52}, // violet
        {79, -11, -5}, // grey
        {100, -1, 6},  // white
        {83, -3, 24},  // gold
        {87, -5, 0},   // silver
    }});
}

// A camera that shows colours darker and duller.
ColourTable dullCamera()
{
    return cameraShowing({{
        {21, 1, -3},    // black
        {38, 15, 16},   // brown
        {48, 40, 25},   // red
        {74, 19, 38},   // orange
        {100, -16, 53}, // yellow
        {51, -20, 1},   // green
        {34, 7, -33},   // blue
        {41, 21, -42},  // violet
        {53, -1, -4},   // grey
        {100, -3, 4},   // white
        {86, -3, 24},   // gold
        {87, -5, 0},    // silver
    }});
}

std::vector<DecodedBands> readUnder(std::span<const LookTable> looks, const std::vector<cv::Vec3f>& labs,
                                    std::optional<float> beigeChroma = std::nullopt)
{
    std::vector<BandEvidence> bands;
    std::vector<double> priors;
    for (const LookTable& look : looks)
        priors.push_back(priorGiven(look, beigeChroma));
    const std::vector<float> begins{80, 140, 200, 330};
    for (std::size_t i = 0; i < labs.size(); ++i) {
        std::vector<ColourLikelihoods> likelihood;
        for (const LookTable& look : looks)
            likelihood.push_back(colourLikelihoods(labs[i], look.table));
        bands.push_back({begins[i], begins[i] + 20.F, std::move(likelihood), labs[i]});
    }
    return decodeBands(bands, 40, 440, priors);
}

// Bands as a camera unlike the one learnt shows them, what that camera alone
// makes of them, and what they are.
struct OtherCamera {
    const char* what;
    ColourTable learnt;
    std::vector<cv::Vec3f> labs;
    std::vector<Colour> asLearnt;
    std::vector<Colour> bands;
};

TEST(BandColours, AnotherCamerasLookIsWeighedToo)
{
    const cv::Vec3f paleRed(48.F, 39.F, 25.F);
    // Lightness to the power 0.65: 100 (48 / 100)^0.65 = 62.1, 100 (34 / 100)^0.65 = 49.6.
    const cv::Vec3f brightRed(62.1F, 52.F, 32.5F);
    const cv::Vec3f brightBlue(49.6F, 9.1F, -42.9F);
    const cv::Vec3f gold(83.F, -3.F, 24.F);
    const std::vector<OtherCamera> cameras{
        {"colours some 40 % paler than the learnt: its browns fit them better",
         vividCamera(),
         {paleRed, paleRed, paleRed, gold},
         {Colour::Brown, Colour::Brown, Colour::Brown, Colour::Gold},
         {Colour::Red, Colour::Red, Colour::Red, Colour::Gold}},
        {"a tone curve lifting mid-tones to the power 0.65, colours 30 % more vivid: so light, "
         "blue fits the learnt violet better, even on a brighter curve of 0.8",
         dullCamera(),
         {brightRed, brightBlue, brightBlue, gold},
         {Colour::Red, Colour::Violet, Colour::Violet, Colour::Gold},
         {Colour::Red, Colour::Blue, Colour::Blue, Colour::Gold}},
    };
    for (const OtherCamera& camera : cameras) {
        SCOPED_TRACE(camera.what);
        const std::vector<LearntCamera> learnt{{camera.learnt, {}}, {camera.learnt, {}}};
        const std::vector<LookTable> asLearnt{{learnt[0].table, 1, {}}, {learnt[1].table, 1, {}}};
        const std::vector<DecodedBands> alone = readUnder(asLearnt, camera.labs);
        ASSERT_FALSE(alone.empty());
        ASSERT_EQ(alone.front().colours, camera.asLearnt);

        const std::vector<DecodedBands> found = readUnder(underEveryLook(learnt), camera.labs);
        ASSERT_FALSE(found.empty());
        EXPECT_EQ(found.front().colours, camera.bands);
    }
}

// A camera may make warm pigments more vivid than cool ones: here browns and reds
// nearly half again as colourful as the learnt, and a green as much paler. Every
// band is still nearest its own colour, but no look of one vividness for all fits
// them together, and the reading was unsure.
TEST(BandColours, ACameraWithWarmerColoursThanCoolOnesIsReadSurely)
{
    constexpr float warmer = 1.45F;
    const std::vector<cv::Vec3f> labs{{38.F, 15.F * warmer, 16.F * warmer},
                                      {51.F, -20.F / warmer, 1.F / warmer},
                                      {48.F, 40.F * warmer, 25.F * warmer},
                                      {86.F, -3.F, 24.F}};
    const std::vector<LearntCamera> learnt{{dullCamera(), {}}, {dullCamera(), {}}};
    const std::vector<DecodedBands> found = readUnder(underEveryLook(learnt), labs);
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(found.front().colours, (std::vector{Colour::Brown, Colour::Green, Colour::Red, Colour::Gold}));
    EXPECT_TRUE(sureOfColours(found.front()));
}

TEST(BandColours, UnderAnotherLookACamerasMetalsSpreadOverTheBlends)
{
    // Metal shines with the light, whatever a camera makes of pigments: another
    // look leaves it alone, but another camera's light may show it as the blend
    // of all the cameras does. Here the camera shows gold darker and warmer.
    ColourTable camera = vividCamera();
    const std::size_t gold = bandIndexOf(Colour::Gold);
    const std::size_t silver = bandIndexOf(Colour::Silver);
    camera[gold].mean = {69, 3, 32};
    const std::vector<LearntCamera> learnt{{vividCamera(), {}}, {camera, {}}};
    const std::vector<LookTable> looks = underEveryLook(learnt);
    ASSERT_GT(looks.size(), 2U);
    EXPECT_EQ(looks[1].table[gold].mean, camera[gold].mean);
    const cv::Vec3f blendsGold(83, -3, 24);
    for (std::size_t k = 2; k < looks.size(); ++k) {
        // An even mixture of the two: halfway, and spread by half the gap
        // between them on top of their own spread (25 + 7 * 7 in lightness).
        EXPECT_EQ(looks[k].table[gold].mean, (std::array<double, 3>{76, 0, 28}));
        EXPECT_DOUBLE_EQ(looks[k].table[gold].covariance[0], 74);
        EXPECT_DOUBLE_EQ(looks[k].table[gold].covariance[1], 7 * -3);
        EXPECT_EQ(looks[k].table[silver].mean, camera[silver].mean);
        EXPECT_EQ(looks[k].table[silver].covariance, camera[silver].covariance);
        EXPECT_GT(colourLikelihoods(blendsGold, looks[k].table)[gold],
                  colourLikelihoods(blendsGold, looks[1].table)[gold]);
    }
    EXPECT_TRUE(underEveryLook({}).empty());
}

// A table of a camera's blue bodies, learnt from a few parts, is taken as
// learnt, under no other look; and only for photos of a blue body.
TEST(BandColours, ATableOfBlueBodiesIsTakenAsLearntForBlueBodiesAlone)
{
    ColourTable onBlue = vividCamera();
    onBlue[bandIndexOf(Colour::Red)].mean = {17, 31, 16};
    const std::vector<LearntCamera> cameras{{vividCamera(), {}}, {vividCamera(), {}}};
    std::vector<LearntCamera> withBlue = cameras;
    withBlue.push_back({onBlue, {}, true});
    const std::vector<LookTable> looks = underEveryLook(withBlue);
    ASSERT_EQ(looks.size(), underEveryLook(cameras).size() + 1);
    const auto blue = std::find_if(looks.begin(), looks.end(), [](const LookTable& look) { return look.blueBodies; });
    ASSERT_NE(blue, looks.end());
    EXPECT_EQ(blue->table[bandIndexOf(Colour::Red)].mean, onBlue[bandIndexOf(Colour::Red)].mean);
    EXPECT_EQ(blue->prior, 1);
    EXPECT_EQ(std::count_if(looks.begin(), looks.end(), [](const LookTable& look) { return look.blueBodies; }), 1);

    // The tables shipped: those of blue bodies among them for a blue body only.
    const std::span<const LookTable> forBlue = tablesUnderEveryLook(true);
    const std::span<const LookTable> forOthers = tablesUnderEveryLook(false);
    EXPECT_TRUE(std::any_of(forBlue.begin(), forBlue.end(), [](const LookTable& look) { return look.blueBodies; }));
    EXPECT_TRUE(
        std::none_of(forOthers.begin(), forOthers.end(), [](const LookTable& look) { return look.blueBodies; }));
    EXPECT_GT(forOthers.size(), 1U);
}

// Three bands as a camera some 40 % paler than the one learnt shows reds, or
// as the camera learnt shows browns; a beige body tells which camera took them.
TEST(BandColours, ABeigeBodyTellsHowVividTheCamerasColoursAre)
{
    const cv::Vec3f paleRedOrBrown(48.F, 37.F, 25.F);
    const std::vector<cv::Vec3f> labs{paleRedOrBrown, paleRedOrBrown, paleRedOrBrown, {83.F, -3.F, 24.F}};
    const std::vector<LearntCamera> learnt{{vividCamera(), {}}, {vividCamera(), {std::log(20.0), 0.1}}};
    const std::vector<LookTable> looks = underEveryLook(learnt);
    for (const auto& [beigeChroma, colour] : {std::pair{20.F, Colour::Brown}, std::pair{12.F, Colour::Red}}) {
        const std::vector<DecodedBands> found = readUnder(looks, labs, beigeChroma);
        ASSERT_FALSE(found.empty());
        EXPECT_EQ(found.front().colours, (std::vector{colour, colour, colour, Colour::Gold})) << beigeChroma;
    }
}

} // namespace
