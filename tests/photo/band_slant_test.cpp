#include "band_slant.h"
#include "drawn_resistor.h"

#include <opencv2/imgproc.hpp>

#include <gtest/gtest.h>

namespace {

using cromohm::Colour;
using namespace cromohm::photo;

// A close crop that is all body, five bands on blue, turned clockwise as the
// picture shows it (its corners filled with its own edges, as a camera's crop
// of a turned body would show more of it).
cv::Mat turnedCloseCrop(double clockwiseDegrees)
{
    Scene scene;
    scene.bands = {Colour::Brown, Colour::Black, Colour::Black, Colour::Red, Colour::Brown};
    scene.body = {80, 150, 210};
    scene.closeCrop = true;
    scene.bodyLength = 900;
    const cv::Mat level = drawResistor(scene);
    const cv::Mat turning = cv::getRotationMatrix2D(
        cv::Point2f(static_cast<float>(level.cols) * 0.5F, static_cast<float>(level.rows) * 0.5F), -clockwiseDegrees,
        1.0);
    cv::Mat turned;
    cv::warpAffine(level, turned, turning, level.size(), cv::INTER_LINEAR, cv::BORDER_REPLICATE);
    return turned;
}

TEST(BodySlant, IsHowFarTheBandsCrossTheCropAslant)
{
    for (const double degrees : {-25.0, -12.0, 8.0, 15.0, 30.0})
        EXPECT_NEAR(bodySlant(turnedCloseCrop(degrees)), degrees, 2.0) << degrees;
}

TEST(BodySlant, IsNoneForALevelBodyOrOneTurnedFurtherThanACropAlongItWouldBe)
{
    EXPECT_EQ(bodySlant(turnedCloseCrop(0)), 0);
    EXPECT_EQ(bodySlant(turnedCloseCrop(2)), 0);
    EXPECT_EQ(bodySlant(turnedCloseCrop(50)), 0);
}

TEST(BodySlant, IsMeasuredFromTheLongerSideOfAnUprightPicture)
{
    // Upright, a quarter turn clockwise: what was turned clockwise still is.
    cv::Mat upright;
    cv::rotate(turnedCloseCrop(15), upright, cv::ROTATE_90_CLOCKWISE);
    EXPECT_NEAR(bodySlant(upright), 15, 2.0);
}

} // namespace
