#include "camera_looks.h"

#include <opencv2/core.hpp>

#include <algorithm>
#include <cmath>

using namespace cromohm::photo;

namespace {

constexpr int iterations = 100;
constexpr double whitest = 100.0; // no colour is lighter than white paper, whatever the look

// How one camera turns the common look of a colour into its own.
struct Look {
    double lightScale = 1;
    double lightShift = 0;
    double colourScale = 1;
    cv::Vec2d colourShift{0, 0};

    cv::Vec3d operator()(const cv::Vec3d& common) const
    {
        return {lightScale * common[0] + lightShift, colourScale * common[1] + colourShift[0],
                colourScale * common[2] + colourShift[1]};
    }
};

cv::Vec3d meanOf(const ColourStatistics& s) { return {s.mean[0], s.mean[1], s.mean[2]}; }

bool taught(const CameraTable& camera, std::size_t colour, std::size_t fewest)
{
    return camera.samples[colour] >= fewest;
}

// The look that best turns the common colours into those this camera was taught,
// each weighed by its bands: least squares, lightness apart from colour.
Look fitLook(const CameraTable& camera, const std::vector<cv::Vec3d>& common, std::size_t fewest)
{
    cv::Matx22d lightNormal = cv::Matx22d::zeros();
    cv::Vec2d lightRight(0, 0);
    cv::Matx33d colourNormal = cv::Matx33d::zeros();
    cv::Vec3d colourRight(0, 0, 0);
    for (std::size_t c = 0; c < common.size(); ++c) {
        if (!taught(camera, c, fewest))
            continue;
        const auto w = static_cast<double>(camera.samples[c]);
        const cv::Vec3d seen = meanOf(camera.table[c]);
        const cv::Vec2d l(common[c][0], 1);
        lightNormal += w * l * l.t();
        lightRight += w * seen[0] * l;
        for (int axis = 1; axis <= 2; ++axis) {
            const cv::Vec3d x(common[c][axis], axis == 1 ? 1 : 0, axis == 2 ? 1 : 0);
            colourNormal += w * x * x.t();
            colourRight += w * seen[axis] * x;
        }
    }
    Look look;
    if (cv::determinant(lightNormal) > 1e-9) {
        const cv::Vec2d light = lightNormal.inv() * lightRight;
        look.lightScale = light[0];
        look.lightShift = light[1];
    }
    if (cv::determinant(colourNormal) > 1e-9) {
        const cv::Vec3d colour = colourNormal.inv() * colourRight;
        look.colourScale = colour[0];
        look.colourShift = {colour[1], colour[2]};
    }
    return look;
}

// The common look of each colour, given how each camera turns it.
void fitCommon(const std::vector<CameraTable>& cameras, const std::vector<Look>& looks, std::vector<cv::Vec3d>& common,
               std::size_t fewest)
{
    for (std::size_t c = 0; c < common.size(); ++c) {
        cv::Vec3d numerator(0, 0, 0);
        cv::Vec3d denominator(0, 0, 0);
        for (std::size_t k = 0; k < cameras.size(); ++k) {
            if (!taught(cameras[k], c, fewest))
                continue;
            const auto w = static_cast<double>(cameras[k].samples[c]);
            const cv::Vec3d seen = meanOf(cameras[k].table[c]);
            const Look& look = looks[k];
            numerator += w
                         * cv::Vec3d(look.lightScale * (seen[0] - look.lightShift),
                                     look.colourScale * (seen[1] - look.colourShift[0]),
                                     look.colourScale * (seen[2] - look.colourShift[1]));
            denominator += w
                           * cv::Vec3d(look.lightScale * look.lightScale, look.colourScale * look.colourScale,
                                       look.colourScale * look.colourScale);
        }
        if (denominator[0] > 0)
            common[c] = cv::Vec3d(numerator.div(denominator).val);
    }
}

// How far a camera's taught colours lie from its look's, on average: what a
// colour predicted for it may be off by.
double misfit(const CameraTable& camera, const Look& look, const std::vector<cv::Vec3d>& common, std::size_t fewest)
{
    double sum = 0;
    double weight = 0;
    for (std::size_t c = 0; c < common.size(); ++c) {
        if (!taught(camera, c, fewest))
            continue;
        const cv::Vec3d d = meanOf(camera.table[c]) - look(common[c]);
        const auto w = static_cast<double>(camera.samples[c]);
        sum += w * d.dot(d) / 3.0;
        weight += w;
    }
    return weight > 0 ? sum / weight : 0;
}

// The spread of a colour among the cameras taught it, in this camera's scales.
cv::Matx33d spreadFor(const std::vector<CameraTable>& cameras, const std::vector<Look>& looks, std::size_t camera,
                      std::size_t colour, std::size_t fewest)
{
    cv::Matx33d sum = cv::Matx33d::zeros();
    double weight = 0;
    for (std::size_t k = 0; k < cameras.size(); ++k) {
        if (!taught(cameras[k], colour, fewest))
            continue;
        const cv::Matx33d scale = cv::Matx33d::diag({looks[camera].lightScale / looks[k].lightScale,
                                                     looks[camera].colourScale / looks[k].colourScale,
                                                     looks[camera].colourScale / looks[k].colourScale});
        const cv::Matx33d covariance(cameras[k].table[colour].covariance.data());
        const auto w = static_cast<double>(cameras[k].samples[colour]);
        sum += w * (scale * covariance * scale);
        weight += w;
    }
    return weight > 0 ? sum * (1.0 / weight) : cv::Matx33d(cameras[camera].table[colour].covariance.data());
}

} // namespace

void predictUnseenColours(std::vector<CameraTable>& cameras, std::size_t fewestSamples)
{
    if (cameras.empty())
        return;
    // The first camera's look is the common one: it fixes the scale the others are fitted in.
    std::vector<cv::Vec3d> common(bandColours.size());
    for (std::size_t c = 0; c < common.size(); ++c)
        common[c] = meanOf(cameras.front().table[c]);
    std::vector<Look> looks(cameras.size());
    for (int i = 0; i < iterations; ++i) {
        for (std::size_t k = 1; k < cameras.size(); ++k)
            looks[k] = fitLook(cameras[k], common, fewestSamples);
        fitCommon(cameras, looks, common, fewestSamples);
    }
    for (std::size_t k = 0; k < cameras.size(); ++k) {
        const double offBy = misfit(cameras[k], looks[k], common, fewestSamples);
        for (std::size_t c = 0; c < common.size(); ++c) {
            // A metal shines as the light falls on it, not as its pigment's look goes.
            const bool metallic = bandColours[c] == cromohm::Colour::Gold || bandColours[c] == cromohm::Colour::Silver;
            if (taught(cameras[k], c, fewestSamples) || metallic)
                continue;
            cv::Vec3d mean = looks[k](common[c]);
            mean[0] = std::min(mean[0], whitest);
            const cv::Matx33d covariance = spreadFor(cameras, looks, k, c, fewestSamples) + cv::Matx33d::eye() * offBy;
            ColourStatistics& entry = cameras[k].table[c];
            entry.mean = {mean[0], mean[1], mean[2]};
            std::copy(covariance.val, covariance.val + 9, entry.covariance.begin());
        }
    }
}
