#include "body_finder.h"
#include "drawn_resistor.h"
#include "even_light.h"

#include <opencv2/core.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

using cromohm::photo::Body;
using cromohm::photo::litEvenly;
using cromohm::photo::wholePicture;

// A close-up of a body without bands, its light scaled along it by this share
// of the way from its left end (0) to its right (1).
cv::Mat bareBodyLit(const std::function<double(double)>& light)
{
    Scene scene;
    scene.closeCrop = true;
    cv::Mat picture = drawResistor(scene);
    const double across = picture.cols - 1;
    picture.forEach<cv::Vec3b>([&](cv::Vec3b& pixel, const int* at) {
        for (int c = 0; c < 3; ++c)
            pixel[c] = cv::saturate_cast<uchar>(pixel[c] * light(at[1] / across));
    });
    return picture;
}

// The mean brightness of the strip's columns from this share of its length to that.
double brightness(const Body& body, double from, double to)
{
    const cv::Rect columns(static_cast<int>(from * body.strip.cols), body.strip.rows / 3,
                           static_cast<int>((to - from) * body.strip.cols), body.strip.rows / 3);
    const cv::Scalar mean = cv::mean(body.strip(columns));
    return mean[0] + mean[1] + mean[2];
}

// A lamp beyond the left end leaves the right end with 40 % of its light, or,
// further off, with 58 % of it.
TEST(EvenLight, BrightensTheEndInShade)
{
    for (const double lost : {0.6, 0.42}) {
        const Body body = wholePicture(bareBodyLit([&](double x) { return 1 - lost * x; }));
        ASSERT_LT(brightness(body, 0.8, 0.9), 0.75 * brightness(body, 0.1, 0.2)) << lost;
        const Body evened = litEvenly(body);
        EXPECT_NEAR(brightness(evened, 0.8, 0.9), brightness(evened, 0.1, 0.2), 0.08 * brightness(evened, 0.1, 0.2))
            << lost;
    }
}

// Evenly lit, or no darker at its ends than a rounded body's ends are, a body is
// left as it is; and so is one darker in its middle than at both ends, which no
// lamp and no lens leaves.
TEST(EvenLight, LeavesABodyNoLampLeftInShadeAsItIs)
{
    const std::function<double(double)> lights[] = {
        [](double) { return 1.0; },
        [](double x) { return 1 - 0.3 * x; },
        [](double x) { return 0.35 + 1.3 * std::abs(x - 0.5); },
    };
    for (const auto& light : lights) {
        const Body body = wholePicture(bareBodyLit(light));
        const Body evened = litEvenly(body);
        EXPECT_EQ(cv::norm(evened.strip, body.strip, cv::NORM_INF), 0);
    }
}

} // namespace
