#include "backdrop_light.h"

#include "colour_shares.h"

#include <opencv2/core.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace cromohm::photo {

namespace {

constexpr int sampled = 4;             // every fourth pixel each way is enough to tell the light
constexpr double notTheBackdrop = 0.1; // in the log of the brightness, from the light fitted
// Light that varies less than this over the backdrop leaves it one colour.
constexpr double evenEnough = 0.25;
constexpr double mostBrightening = 3; // no shade on a backdrop a body is found on is deeper

struct Sample {
    double x = 0; // from -1 to 1 across the picture
    double y = 0;
    double logBrightness = 0;
};

// The terms of a quadratic surface at a point.
std::array<double, 6> termsAt(double x, double y) { return {1, x, y, x * x, x * y, y * y}; }

double surfaceAt(const cv::Mat& fit, double x, double y)
{
    const std::array<double, 6> terms = termsAt(x, y);
    double value = 0;
    for (std::size_t i = 0; i < terms.size(); ++i)
        value += fit.at<double>(static_cast<int>(i)) * terms[i];
    return value;
}

// The colour most of the picture's pixels bright enough have, lit alike or not.
ColourShares commonestShares(const cv::Mat& rgb)
{
    constexpr int cells = 50; // a cell of the histogram is a share of 0.02 wide
    cv::Mat counts = cv::Mat::zeros(cells, cells, CV_32S);
    for (int y = 0; y < rgb.rows; y += sampled) {
        for (int x = 0; x < rgb.cols; x += sampled) {
            const ColourShares p = sharesOf(cv::Vec3f(rgb.at<cv::Vec3b>(y, x)));
            if (p.brightness < leastSharedBrightness)
                continue;
            const int r = std::min(cells - 1, static_cast<int>(p.red * cells));
            const int b = std::min(cells - 1, static_cast<int>(p.blue * cells));
            ++counts.at<int>(r, b);
        }
    }
    cv::Point best;
    cv::minMaxLoc(counts, nullptr, nullptr, nullptr, &best);
    return {0, (static_cast<float>(best.y) + 0.5F) / cells, (static_cast<float>(best.x) + 0.5F) / cells};
}

} // namespace

std::optional<EvenBackdrop> backdropLitEvenly(const cv::Mat& rgb)
{
    const ColourShares commonest = commonestShares(rgb);
    const double halfWidth = rgb.cols / 2.0;
    const double halfHeight = rgb.rows / 2.0;
    std::vector<Sample> backdrop;
    for (int y = 0; y < rgb.rows; y += sampled) {
        for (int x = 0; x < rgb.cols; x += sampled) {
            const ColourShares p = sharesOf(cv::Vec3f(rgb.at<cv::Vec3b>(y, x)));
            if (p.brightness >= leastSharedBrightness && ofOneColour(p, commonest))
                backdrop.push_back({x / halfWidth - 1, y / halfHeight - 1, std::log(p.brightness)});
        }
    }
    cv::Mat fit;
    constexpr int passes = 3;
    for (int pass = 0; pass < passes; ++pass) {
        if (backdrop.size() < 6)
            return std::nullopt;
        cv::Mat a(static_cast<int>(backdrop.size()), 6, CV_64F);
        cv::Mat b(static_cast<int>(backdrop.size()), 1, CV_64F);
        for (std::size_t i = 0; i < backdrop.size(); ++i) {
            const std::array<double, 6> terms = termsAt(backdrop[i].x, backdrop[i].y);
            for (std::size_t t = 0; t < terms.size(); ++t)
                a.at<double>(static_cast<int>(i), static_cast<int>(t)) = terms[t];
            b.at<double>(static_cast<int>(i)) = backdrop[i].logBrightness;
        }
        cv::solve(a, b, fit, cv::DECOMP_SVD);
        std::erase_if(backdrop, [&](const Sample& s) {
            return std::abs(s.logBrightness - surfaceAt(fit, s.x, s.y)) > notTheBackdrop;
        });
    }
    if (backdrop.empty())
        return std::nullopt;
    // Over the backdrop only: beyond it, a desk about a light box, the surface is not its light.
    const auto [dimmest, brightest] =
        std::minmax_element(backdrop.begin(), backdrop.end(), [&](const Sample& a, const Sample& b) {
            return surfaceAt(fit, a.x, a.y) < surfaceAt(fit, b.x, b.y);
        });
    const double best = surfaceAt(fit, brightest->x, brightest->y);
    if (best - surfaceAt(fit, dimmest->x, dimmest->y) < evenEnough)
        return std::nullopt;
    cv::Mat light(rgb.size(), CV_32F);
    for (int y = 0; y < rgb.rows; ++y) {
        for (int x = 0; x < rgb.cols; ++x)
            light.at<float>(y, x) = static_cast<float>(surfaceAt(fit, x / halfWidth - 1, y / halfHeight - 1));
    }
    EvenBackdrop even;
    cv::Mat logGain = static_cast<float>(best) - light;
    cv::exp(logGain, even.gain);
    even.gain = cv::min(even.gain, mostBrightening);
    cv::Mat brightened;
    rgb.convertTo(brightened, CV_32FC3);
    cv::Mat gains;
    cv::merge(std::vector<cv::Mat>{even.gain, even.gain, even.gain}, gains);
    brightened = brightened.mul(gains);
    brightened.convertTo(even.rgb, CV_8UC3);
    return even;
}

} // namespace cromohm::photo
