#include "band_colours.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace cromohm::photo {

namespace {

// Written by the band colour learner from the labelled photos.
constexpr ColourTable tables[] = {
#include "band_colour_table.inc"
};

constexpr double likelihoodFloor = -22.0;

// Half the log of (2 pi)^3, which makes the Gaussian a density.
constexpr double logTwoPiCubed = 2.7568;

// How another camera may show colours against the learnt ones: paler or more
// vivid (their colour axes scaled), lightness drawn toward white or away from
// it, or mid-tones lifted by a brighter tone curve; and how likely each such
// look is against a camera learnt from.
struct Look {
    double colourfulness = 1;
    double towardWhite = 1; // the distance from white scaled
    double power = 1;       // the tone curve's, before that
};
constexpr std::array<double, 7> colourfulness = {0.6, 0.75, 0.85, 1, 1.15, 1.3, 1.6};
constexpr std::array<double, 3> towardWhite = {1, 0.8, 1.2};
// A brighter tone curve, taken only with colours a little paler or more vivid:
// tone curves taken with the whole range cost more right readings than they gained.
constexpr double brighterCurve = 0.8;
constexpr std::array<double, 3> colourfulnessOnABrighterCurve = {0.85, 1, 1.15};
constexpr double otherLookPrior = 0.05;

std::vector<Look> otherLooks()
{
    std::vector<Look> looks;
    for (const double lightness : towardWhite) {
        for (const double scale : colourfulness) {
            if (scale != 1 || lightness != 1)
                looks.push_back({scale, lightness, 1});
        }
    }
    for (const double scale : colourfulnessOnABrighterCurve)
        looks.push_back({scale, 1, brighterCurve});
    return looks;
}

// A table as a camera with this look would show it. Gold and silver are left as
// they are: metal shines with the light, not with the way a camera renders pigments.
ColourTable underLook(const ColourTable& table, const Look& look)
{
    ColourTable looked = table;
    for (std::size_t c = 0; c < looked.size(); ++c) {
        if (bandColours[c] == Colour::Gold || bandColours[c] == Colour::Silver)
            continue;
        ColourStatistics& colour = looked[c];
        const double share = std::clamp(colour.mean[0], 1.0, 100.0) / 100;
        colour.mean[0] = 100 - (100 - 100 * std::pow(share, look.power)) * look.towardWhite;
        colour.mean[1] *= look.colourfulness;
        colour.mean[2] *= look.colourfulness;
        // Each spread grows with the slope of its axis' change.
        const double slope = look.towardWhite * look.power * std::pow(share, look.power - 1);
        const std::array<double, 3> axis = {slope, look.colourfulness, look.colourfulness};
        for (std::size_t i = 0; i < 3; ++i) {
            for (std::size_t j = 0; j < 3; ++j)
                colour.covariance[i * 3 + j] *= axis[i] * axis[j];
        }
    }
    return looked;
}

} // namespace

std::vector<LookTable> underEveryLook(std::span<const ColourTable> learnt)
{
    std::vector<LookTable> result;
    if (learnt.empty())
        return result;
    for (const ColourTable& table : learnt)
        result.push_back({table, 1});
    for (const Look& look : otherLooks()) {
        for (const ColourTable& table : learnt.subspan(1))
            result.push_back({underLook(table, look), otherLookPrior});
    }
    return result;
}

std::span<const LookTable> tablesUnderEveryLook()
{
    static const std::vector<LookTable> looks = underEveryLook(tables);
    return looks;
}

std::array<double, bandColours.size()>
colourLikelihoods(const cv::Vec3f& lab, std::span<const ColourStatistics, bandColours.size()> statistics)
{
    std::array<double, bandColours.size()> result{};
    for (std::size_t i = 0; i < statistics.size(); ++i) {
        const cv::Vec3d d = cv::Vec3d(lab) - cv::Vec3d(statistics[i].mean.data());
        const cv::Matx33d covariance(statistics[i].covariance.data());
        const double mahalanobis = (d.t() * (covariance.inv() * d))(0);
        const double logDeterminant = std::log(std::max(cv::determinant(covariance), 1e-9));
        result[i] = std::max(likelihoodFloor, -0.5 * (mahalanobis + logDeterminant) - logTwoPiCubed);
    }
    return result;
}

} // namespace cromohm::photo
