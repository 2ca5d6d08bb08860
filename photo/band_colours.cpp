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

// How much paler or more vivid than the learnt cameras another may make colours,
// and how likely such a camera is against one learnt from.
constexpr std::array<double, 2> colourfulness = {0.85, 1.15};
constexpr double otherLookPrior = 0.05;

// A table as a camera that makes colours this much more vivid (or paler, under 1) would show it.
ColourTable withColourfulness(const ColourTable& table, double scale)
{
    ColourTable scaled = table;
    const std::array<double, 3> axis = {1, scale, scale}; // lightness stays
    for (ColourStatistics& colour : scaled) {
        for (std::size_t i = 0; i < 3; ++i) {
            colour.mean[i] *= axis[i];
            for (std::size_t j = 0; j < 3; ++j)
                colour.covariance[i * 3 + j] *= axis[i] * axis[j];
        }
    }
    return scaled;
}

} // namespace

std::span<const LookTable> tablesUnderEveryLook()
{
    static const std::vector<LookTable> looks = [] {
        std::vector<LookTable> result;
        for (const ColourTable& table : tables)
            result.push_back({table, 1});
        for (const double scale : colourfulness) {
            for (const ColourTable& table : tables)
                result.push_back({withColourfulness(table, scale), otherLookPrior});
        }
        return result;
    }();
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
