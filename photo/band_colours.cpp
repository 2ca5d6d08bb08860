#include "band_colours.h"

#include <algorithm>
#include <cmath>

namespace cromohm::photo {

namespace {

// Written by the band colour learner from the labelled photos.
constexpr ColourTable tables[] = {
#include "band_colour_table.inc"
};

constexpr double likelihoodFloor = -22.0;

// Half the log of (2 pi)^3, which makes the Gaussian a density.
constexpr double logTwoPiCubed = 2.7568;

} // namespace

std::span<const ColourTable> learntTables() { return tables; }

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
