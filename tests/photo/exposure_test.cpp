#include "exposure.h"

#include <opencv2/core.hpp>

#include <gtest/gtest.h>

namespace {

using namespace cromohm::photo;

// Grey at this level, with one pixel in twenty-five of a grid at the given
// brightest: more than a speck of glare, so the picture's brightest.
cv::Mat picture(int level, int brightest)
{
    cv::Mat rgb(100, 100, CV_8UC3, cv::Scalar::all(level));
    for (int row = 0; row < rgb.rows; row += 20) {
        for (int column = 0; column < rgb.cols; column += 20)
            rgb.at<cv::Vec3b>(row, column) = cv::Vec3b(brightest, brightest / 2, 0);
    }
    return rgb;
}

TEST(Exposure, BrightensADimPictureUntilItsBrightestReach200)
{
    const cv::Mat dim = picture(50, 100);
    const cv::Mat brightened = exposedEnough(dim);
    EXPECT_EQ(brightened.at<cv::Vec3b>(1, 1), cv::Vec3b(100, 100, 100));
    EXPECT_EQ(brightened.at<cv::Vec3b>(0, 0), cv::Vec3b(200, 100, 0));
}

TEST(Exposure, BrightensAtMostThreeTimes)
{
    const cv::Mat brightened = exposedEnough(picture(20, 40));
    EXPECT_EQ(brightened.at<cv::Vec3b>(1, 1), cv::Vec3b(60, 60, 60));
}

TEST(Exposure, LeavesABrightEnoughPictureAsItIs)
{
    const cv::Mat bright = picture(120, 210);
    const cv::Mat same = exposedEnough(bright);
    EXPECT_EQ(same.data, bright.data);
}

TEST(Exposure, TakesNoSpeckOfGlareForTheBrightest)
{
    cv::Mat dim = picture(50, 100);
    dim.at<cv::Vec3b>(48, 48) = cv::Vec3b(255, 255, 255);
    EXPECT_EQ(exposedEnough(dim).at<cv::Vec3b>(1, 1), cv::Vec3b(100, 100, 100));
}

} // namespace
