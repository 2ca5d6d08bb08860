#include "band_slant.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace cromohm::photo {

namespace {

constexpr int workingSide = 160;      // the slant is sought on a picture this long
constexpr int widestSlant = 35;       // degrees: a slant found this wide may be wider still
constexpr double leastSlant = 3.0;    // degrees: a level body's own bands curve as much
constexpr double leastGain = 1.15;    // how much sharper the bands must show turned than level
constexpr double middleRadius = 0.45; // of the shorter side: the middle, well away from the body's sides

// How sharply the bands show at this slant: the spread of the colour's change
// along the picture, summed over lines drawn across the body at the slant,
// within a disc in the middle, the same pixels whatever the slant. The change
// along the picture leaves out what runs along it (the body's sides and shine),
// which would show sharper the further the lines turn from them.
double bandSharpness(const cv::Mat& change, double degrees)
{
    const double radians = degrees * std::numbers::pi / 180.0;
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    const double cx = change.cols * 0.5;
    const double cy = change.rows * 0.5;
    const double radius = change.rows * middleRadius;
    std::vector<cv::Vec3d> sum(static_cast<std::size_t>(change.cols) * 2);
    std::vector<int> count(sum.size());
    cv::Vec3d total;
    int n = 0;
    for (int row = 0; row < change.rows; ++row) {
        const auto* pixel = change.ptr<cv::Vec3f>(row);
        for (int column = 0; column < change.cols; ++column) {
            const double x = column - cx;
            const double y = row - cy;
            if (x * x + y * y > radius * radius)
                continue;
            const auto line = static_cast<std::size_t>(std::lround(x * c + y * s + change.cols));
            sum[line] += cv::Vec3d(pixel[column]);
            ++count[line];
            total += cv::Vec3d(pixel[column]);
            ++n;
        }
    }
    if (n == 0)
        return 0;
    const cv::Vec3d mean = total / n;
    double spread = 0;
    for (std::size_t line = 0; line < sum.size(); ++line) {
        if (count[line] > 0) {
            const cv::Vec3d d = sum[line] / count[line] - mean;
            spread += count[line] * d.dot(d);
        }
    }
    return spread / n;
}

} // namespace

double bodySlant(const cv::Mat& rgb)
{
    const double scale = std::min(1.0, static_cast<double>(workingSide) / std::max(rgb.cols, rgb.rows));
    cv::Mat small;
    cv::resize(rgb, small, cv::Size(), scale, scale, cv::INTER_AREA);
    // Upright, the picture is laid on its side: the slant is the same from its longer side.
    if (rgb.rows > rgb.cols)
        cv::rotate(small, small, cv::ROTATE_90_CLOCKWISE);
    cv::Mat lab;
    small.convertTo(lab, CV_32FC3, 1.0 / 255.0);
    cv::cvtColor(lab, lab, cv::COLOR_RGB2Lab);
    cv::Mat change;
    cv::Sobel(lab, change, CV_32F, 1, 0);

    const double level = bandSharpness(change, 0);
    int best = 0;
    double sharpest = level;
    for (int degrees = -widestSlant; degrees <= widestSlant; ++degrees) {
        if (const double sharpness = bandSharpness(change, degrees); sharpness > sharpest) {
            sharpest = sharpness;
            best = degrees;
        }
    }
    if (std::abs(best) < leastSlant || std::abs(best) >= widestSlant || sharpest < leastGain * level)
        return 0;
    return best;
}

} // namespace cromohm::photo
