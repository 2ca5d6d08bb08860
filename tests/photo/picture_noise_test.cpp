/*
 * Checks a noise measurement and a smoothing step against pictures whose noise is known. A helper
 * adds Gaussian noise from a fixed seed, so a failure repeats exactly.
 */
#include "drawn_resistor.h"
#include "picture_noise.h"

#include <opencv2/core.hpp>

#include <gtest/gtest.h>

namespace {

using cromohm::photo::noiseLevel;
using cromohm::photo::quietened;

cv::Mat withNoise(const cv::Mat& picture, double deviation)
{
    // Signed 16-bit channels keep the negative half of the noise; the conversion back to 8 bits
    // clamps to 0..255.
    cv::Mat noise(picture.size(), CV_16SC3);
    cv::theRNG().state = 20261221;
    cv::randn(noise, cv::Scalar::all(0), cv::Scalar::all(deviation));
    cv::Mat noisy;
    picture.convertTo(noisy, CV_16SC3);
    noisy += noise;
    noisy.convertTo(noisy, CV_8UC3);
    return noisy;
}

// The deviation added is the deviation measured, on a flat grey and on a
// resistor's edges alike.
TEST(PictureNoise, MeasuresTheDeviationOfTheNoiseAdded)
{
    Scene scene;
    scene.bands = {cromohm::Colour::Yellow, cromohm::Colour::Violet, cromohm::Colour::Red, cromohm::Colour::Gold};
    scene.size = {640, 480};
    const cv::Mat flat(480, 640, CV_8UC3, cv::Scalar::all(128));
    for (const cv::Mat& picture : {flat, drawResistor(scene)}) {
        for (const double deviation : {3.0, 8.0, 15.0}) {
            SCOPED_TRACE(deviation);
            // The margin grows with the noise: 0.6 at deviation 3, 1.8 at 15.
            EXPECT_NEAR(noiseLevel(withNoise(picture, deviation)), deviation, 0.1 * deviation + 0.3);
        }
    }
}

TEST(PictureNoise, SmoothsOnlyANoisyPicture)
{
    const cv::Mat flat(480, 640, CV_8UC3, cv::Scalar::all(128));
    const cv::Mat grainy = withNoise(flat, 3);
    // The same data pointer shows that the picture came back without being copied.
    EXPECT_EQ(quietened(grainy).data, grainy.data);
    const cv::Mat noisy = withNoise(flat, 12);
    const cv::Mat smoothed = quietened(noisy);
    ASSERT_NE(smoothed.data, noisy.data);
    // Smoothing must at least halve the deviation of 12.
    EXPECT_LT(noiseLevel(smoothed), 6.0);
}

} // namespace
