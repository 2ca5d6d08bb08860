#include "band_profile.h"

#include <opencv2/imgproc.hpp>

#include <gtest/gtest.h>

namespace {

using namespace cromohm::photo;

// A straightened body as the finder gives it, lit evenly on a light backdrop:
// beige, with bands of these RGB colours over these columns.
struct Stripe {
    int begin;
    int end;
    cv::Scalar rgb;
};

Body straightened(const std::vector<Stripe>& stripes)
{
    Body body;
    body.strip = cv::Mat(150, 480, CV_8UC3, cv::Scalar(229, 222, 181));
    for (const Stripe& s : stripes)
        cv::rectangle(body.strip, cv::Point(s.begin, 0), cv::Point(s.end - 1, body.strip.rows - 1), s.rgb, cv::FILLED);
    body.stripMask = cv::Mat(body.strip.size(), CV_8U, cv::Scalar(255));
    body.backdrop = cv::Vec3f(238, 238, 236);
    return body;
}

const cv::Scalar green(57, 123, 109);
const cv::Scalar brown(133, 82, 69);
const cv::Scalar gold(190, 170, 110);

// A lead thickened with solder where it leaves the body is taken in with it:
// it is no band, and the body starts after it.
TEST(BandProfile, ALeadTakenInWithTheBodyIsNoBand)
{
    const Stripe lead{0, 140, {170, 172, 178}};
    const BandProfile profile =
        findBands(straightened({lead, {190, 215, green}, {260, 280, brown}, {305, 323, gold}, {390, 402, gold}}));
    ASSERT_EQ(profile.bands.size(), 4U);
    EXPECT_GE(profile.bodyBegin, lead.end);
    EXPECT_NEAR(profile.bands.front().begin, 190, 2);
}

// A band that only begins at the body's end is still a band where others are as wide.
TEST(BandProfile, ABandAtTheEndAsWideAsTheOthersStays)
{
    const BandProfile profile =
        findBands(straightened({{0, 30, brown}, {70, 100, green}, {140, 170, brown}, {300, 320, gold}}));
    EXPECT_EQ(profile.bands.size(), 4U);
}

} // namespace
