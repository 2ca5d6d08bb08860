#include "band_colours.h"
#include "label_matching.h"

#include <gtest/gtest.h>

namespace {

using cromohm::Colour;
using namespace cromohm::photo;

// Each colour where a camera might show it, each spread alike (standard deviation 5).
ColourTable someCamera()
{
    const std::array<std::array<double, 3>, bandColours.size()> means = {{
        {20, 0, 0},
        {40, 20, 18},
        {48, 46, 27},
        {67, 29, 50},
        {93, -17, 66},
        {47, -24, 2},
        {37, 10, -40},
        {40, 27, -46},
        {56, -3, -5},
        {99, -1, 0},
        {80, -2, 28},
        {87, -5, 0},
    }};
    ColourTable table{};
    for (std::size_t c = 0; c < table.size(); ++c)
        table[c] = {means[c], {25, 0, 0, 0, 25, 0, 0, 0, 25}};
    return table;
}

TEST(LabelMatching, AToleranceBandTheLabelDoesNotNameIsLearntAsTheMetalItLooksLike)
{
    // A label that gives only the value, 1 kΩ; the photo's bands found from the
    // tolerance end, which is the far end of the reading.
    const std::vector<std::optional<Colour>> known{Colour::Brown, Colour::Black, Colour::Red, std::nullopt};
    const ColourTable table = someCamera();
    for (const auto& [tolerance, metal] :
         {std::pair{cv::Vec3f(76, 1, 32), Colour::Gold}, std::pair{cv::Vec3f(84, -4, 3), Colour::Silver}}) {
        const std::vector<cv::Vec3f> bands{tolerance, {49, 44, 25}, {22, 1, -1}, {41, 19, 17}};
        const std::vector<MatchedBand> matched = matchedToLabel(bands, known, table);
        ASSERT_EQ(matched.size(), 4U);
        EXPECT_EQ(matched[0].second, bandIndexOf(Colour::Brown));
        EXPECT_EQ(matched[0].first, bands[3]);
        EXPECT_EQ(matched[3].second, bandIndexOf(metal));
        EXPECT_EQ(matched[3].first, tolerance);
    }
}

} // namespace
