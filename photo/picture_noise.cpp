#include "picture_noise.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace cromohm::photo {

namespace {

constexpr int measuredSide = 512; // the middle of a larger picture is measured, as like the rest
constexpr double noisy = 5.0;     // levels: a dim sensor's grain, not a compressed photo's
constexpr double smoothing = 1.0; // pixels, of a Gaussian

} // namespace

double noiseLevel(const cv::Mat& rgb)
{
    const int width = std::min(rgb.cols, measuredSide);
    const int height = std::min(rgb.rows, measuredSide);
    if (width < 3 || height < 3)
        return 0;
    // Zero on any plane; on noise of unit deviation, a mean absolute response of
    // 6 times the square root of 2 / pi.
    const cv::Matx33f highPass(1, -2, 1, -2, 4, -2, 1, -2, 1);
    cv::Mat response;
    cv::filter2D(rgb(cv::Rect((rgb.cols - width) / 2, (rgb.rows - height) / 2, width, height)), response, CV_16S,
                 highPass, {-1, -1}, 0, cv::BORDER_REPLICATE);
    const cv::Scalar perChannel = cv::mean(cv::abs(response(cv::Rect(1, 1, width - 2, height - 2))));
    const double meanResponse = (perChannel[0] + perChannel[1] + perChannel[2]) / 3.0;
    return std::sqrt(std::numbers::pi / 2) * meanResponse / 6.0;
}

cv::Mat quietened(const cv::Mat& rgb)
{
    if (noiseLevel(rgb) <= noisy)
        return rgb;
    cv::Mat smoothed;
    cv::GaussianBlur(rgb, smoothed, cv::Size(), smoothing);
    return smoothed;
}

} // namespace cromohm::photo
