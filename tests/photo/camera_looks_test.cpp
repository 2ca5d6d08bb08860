#include "camera_looks.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using cromohm::Colour;
using namespace cromohm::photo;

// A first camera that has shown every colour, each at its own place and spread.
CameraTable everyColourShown()
{
    CameraTable camera;
    for (std::size_t c = 0; c < bandColours.size(); ++c) {
        const auto i = static_cast<double>(c);
        camera.table[c] = {{20 + 6 * i, 40 - 7 * i, 3 * i - 15}, {20, 1, 0, 1, 16, 0, 0, 0, 18}};
        camera.samples[c] = 30;
    }
    return camera;
}

// A second camera, darker and less colourful, with a cast: lightness 0.8 L - 5, colour
// 0.7 a + 4 and 0.7 b - 6; it showed neither yellow nor gold.
CameraTable secondCamera(const CameraTable& first)
{
    CameraTable camera = first;
    for (std::size_t c = 0; c < bandColours.size(); ++c) {
        const auto& m = first.table[c].mean;
        camera.table[c].mean = {0.8 * m[0] - 5, 0.7 * m[1] + 4, 0.7 * m[2] - 6};
    }
    for (const Colour unseen : {Colour::Yellow, Colour::Gold}) {
        camera.table[bandIndexOf(unseen)] = {{50, 0, 0}, {400, 0, 0, 0, 400, 0, 0, 0, 400}};
        camera.samples[bandIndexOf(unseen)] = 1;
    }
    return camera;
}

TEST(CameraLooks, AnUnseenPigmentIsPredictedFromHowTheCameraShowsTheOthers)
{
    const CameraTable first = everyColourShown();
    std::vector<CameraTable> cameras{first, secondCamera(first)};
    predictUnseenColours(cameras, 4);

    const auto& firstYellow = first.table[bandIndexOf(Colour::Yellow)].mean;
    const auto& predicted = cameras[1].table[bandIndexOf(Colour::Yellow)];
    EXPECT_NEAR(predicted.mean[0], 0.8 * firstYellow[0] - 5, 0.01);
    EXPECT_NEAR(predicted.mean[1], 0.7 * firstYellow[1] + 4, 0.01);
    EXPECT_NEAR(predicted.mean[2], 0.7 * firstYellow[2] - 6, 0.01);
    // The first camera's spread, in the second's narrower scales: 20 by 0.8², 16 and 18 by 0.7².
    EXPECT_NEAR(predicted.covariance[0], 12.8, 0.01);
    EXPECT_NEAR(predicted.covariance[4], 7.84, 0.01);
    EXPECT_NEAR(predicted.covariance[8], 8.82, 0.01);

    // A metal shines as the light falls: gold keeps what it had.
    EXPECT_EQ(cameras[1].table[bandIndexOf(Colour::Gold)].mean, (std::array<double, 3>{50, 0, 0}));
    // What the cameras showed stays as they showed it.
    EXPECT_EQ(cameras[0].table[bandIndexOf(Colour::Red)].mean, first.table[bandIndexOf(Colour::Red)].mean);
}

TEST(CameraLooks, NoPredictionIsLighterThanWhite)
{
    CameraTable first = everyColourShown();
    first.table[bandIndexOf(Colour::Yellow)].mean = {98, -10, 70};
    CameraTable second = first;
    for (std::size_t c = 0; c < bandColours.size(); ++c)
        second.table[c].mean[0] = 1.3 * first.table[c].mean[0];
    second.samples[bandIndexOf(Colour::Yellow)] = 0;
    std::vector<CameraTable> cameras{first, second};
    predictUnseenColours(cameras, 4);
    EXPECT_DOUBLE_EQ(cameras[1].table[bandIndexOf(Colour::Yellow)].mean[0], 100.0);
}

} // namespace
