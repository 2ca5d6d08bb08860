#include "backdrop_light.h"
#include "drawn_resistor.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <gtest/gtest.h>

#include <optional>

namespace {

using cromohm::photo::backdropLitEvenly;
using cromohm::photo::EvenBackdrop;

Scene onALightBox(double lightFalloff)
{
    Scene scene;
    scene.bands = {cromohm::Colour::Brown, cromohm::Colour::Black, cromohm::Colour::Red, cromohm::Colour::Gold};
    scene.size = {640, 480};
    scene.bodyLength = 200;
    scene.lightFalloff = lightFalloff;
    return scene;
}

double brightnessOf(const cv::Mat& picture, const cv::Rect& patch)
{
    const cv::Scalar mean = cv::mean(picture(patch));
    return mean[0] + mean[1] + mean[2];
}

TEST(BackdropLight, EvensABackdropALampLeavesDarkerOnOneSide)
{
    const cv::Mat photo = drawResistor(onALightBox(0.5));
    const cv::Rect nearTheLamp(20, 20, 40, 40);
    const cv::Rect farFromIt(580, 420, 40, 40);
    ASSERT_LT(brightnessOf(photo, farFromIt), 0.6 * brightnessOf(photo, nearTheLamp));
    const std::optional<EvenBackdrop> even = backdropLitEvenly(photo);
    ASSERT_TRUE(even);
    EXPECT_NEAR(brightnessOf(even->rgb, farFromIt), brightnessOf(even->rgb, nearTheLamp),
                0.05 * brightnessOf(even->rgb, nearTheLamp));
}

// Lit evenly, a backdrop is left as it is, and so is a light box that a darker
// desk shows about: the desk is no part of the box's light.
TEST(BackdropLight, LeavesAnEvenlyLitBackdropAsItIs)
{
    cv::Mat photo = drawResistor(onALightBox(0));
    EXPECT_FALSE(backdropLitEvenly(photo));
    cv::rectangle(photo, cv::Rect({}, photo.size()), cv::Scalar(120, 110, 95), 40);
    EXPECT_FALSE(backdropLitEvenly(photo));
}

} // namespace
