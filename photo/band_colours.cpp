#include "band_colours.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace cromohm::photo {

namespace {

// Written by the band colour learner from the labelled photos.
constexpr LearntCamera cameras[] = {
#include "band_colour_table.inc"
};

constexpr double likelihoodFloor = -22.0;

// How much of a blurred band's colour may be the body's, and what taking so
// much for it costs, in log-likelihood.
constexpr float bodyShareOfABlurredBand = 0.2F;
constexpr double blurredCost = 0.5;

// Half the log of (2 pi)^3, which makes the Gaussian a density.
constexpr double logTwoPiCubed = 2.7568;

// How another camera may show colours against the learnt ones: paler or more
// vivid (their colour axes scaled, warm and cool pigments alike or apart),
// lightness drawn toward white or away from it, mid-tones lifted by a brighter
// tone curve, or every hue turned a little; and how likely each such look is
// against a camera learnt from.
struct Look {
    double colourfulness = 1;
    double towardWhite = 1; // the distance from white scaled
    double power = 1;       // the tone curve's, before that
    double warmth = 1;      // warm pigments' colourfulness scaled by it, cool ones' by its inverse
    double hueTurn = 0;     // radians, every pigment's hue turned by it
};
constexpr std::array<double, 7> colourfulness = {0.6, 0.75, 0.85, 1, 1.15, 1.3, 1.6};
constexpr std::array<double, 3> towardWhite = {1, 0.8, 1.2};
// A brighter tone curve, taken only with colours a little paler or more vivid:
// tone curves taken with the whole range cost more right readings than they gained.
constexpr double brighterCurve = 0.8;
constexpr std::array<double, 4> colourfulnessOnABrighterCurve = {0.85, 1, 1.15, 1.3};
// A camera that lifts mid-tones further shows colours as vivid or more: of two
// cameras learnt from, one shows browns as light as this curve would make the
// other's, and twice as colourful.
constexpr double farBrighterCurve = 0.65;
constexpr std::array<double, 3> colourfulnessOnAFarBrighterCurve = {1, 1.15, 1.3};
constexpr double otherLookPrior = 0.05;
// A camera's processing may make warm pigments more vivid than cool ones, or the
// other way round: of the cameras learnt from, one shows its browns and reds half
// as colourful again as another but its blues alike; another, its greens and blues
// more colourful and its browns less. (A beige body, pale and near grey, keeps
// the camera's chroma.)
constexpr std::array<double, 2> warmths = {0.75, 1.33};
// A camera renders hues its own way too: of the cameras learnt from, one shows
// its browns 11 degrees and its blues 9 degrees off another's (its greens far
// more), and red bands all alike, turned so toward orange, read as orange ones.
// Ten degrees either way; twenty as well cost readings of photos whose hues were
// not turned.
constexpr double tenDegrees = 10 * std::numbers::pi / 180;
constexpr std::array<double, 2> hueTurns = {tenDegrees, -tenDegrees};
// The table of all the photos blends their cameras, and spreads widely: a photo
// fits its own camera's table, or a look of one, better, but the blend's width
// outweighed them where it was as likely.
constexpr double blendPrior = 0.1;
// No camera's beige is known closer than this, in the log of its chroma: a
// light's colour left over after balancing moves it too.
constexpr double leastBeigeSpread = 0.15;
// The log of 4, the widest ratio of two cameras' beige chroma.
constexpr double beigeChromaRange = 2 * std::numbers::ln2;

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
    for (const double scale : colourfulnessOnAFarBrighterCurve)
        looks.push_back({scale, 1, farBrighterCurve});
    for (const double warmth : warmths)
        looks.push_back({1, 1, 1, warmth});
    for (const double turn : hueTurns)
        looks.push_back({1, 1, 1, 1, turn});
    return looks;
}

// Black, grey and white are neither.
bool isWarm(Colour colour)
{
    return colour == Colour::Brown || colour == Colour::Red || colour == Colour::Orange || colour == Colour::Yellow;
}

bool isCool(Colour colour) { return colour == Colour::Green || colour == Colour::Blue || colour == Colour::Violet; }

// A table as a camera with this look would show it. Gold and silver are left as
// they are: metal shines with the light, not with the way a camera renders pigments.
ColourTable underLook(const ColourTable& table, const Look& look)
{
    ColourTable looked = table;
    for (std::size_t c = 0; c < looked.size(); ++c) {
        if (isMetal(bandColours[c]))
            continue;
        ColourStatistics& colour = looked[c];
        const double vividness = look.colourfulness
                                 * (isWarm(bandColours[c])   ? look.warmth
                                    : isCool(bandColours[c]) ? 1 / look.warmth
                                                             : 1);
        const double share = std::clamp(colour.mean[0], 1.0, 100.0) / 100;
        colour.mean[0] = 100 - (100 - 100 * std::pow(share, look.power)) * look.towardWhite;
        colour.mean[1] *= vividness;
        colour.mean[2] *= vividness;
        // Each spread grows with the slope of its axis' change.
        const double slope = look.towardWhite * look.power * std::pow(share, look.power - 1);
        const std::array<double, 3> axis = {slope, vividness, vividness};
        for (std::size_t i = 0; i < 3; ++i) {
            for (std::size_t j = 0; j < 3; ++j)
                colour.covariance[i * 3 + j] *= axis[i] * axis[j];
        }
        if (look.hueTurn != 0) {
            const double c = std::cos(look.hueTurn);
            const double s = std::sin(look.hueTurn);
            const cv::Matx33d turn(1, 0, 0, 0, c, -s, 0, s, c);
            const cv::Vec3d mean = turn * cv::Vec3d(colour.mean[0], colour.mean[1], colour.mean[2]);
            const cv::Matx33d spread = turn * cv::Matx33d(colour.covariance.data()) * turn.t();
            for (std::size_t i = 0; i < 3; ++i)
                colour.mean[i] = mean[static_cast<int>(i)];
            for (std::size_t k = 0; k < 9; ++k)
                colour.covariance[k] = spread.val[k];
        }
    }
    return looked;
}

// Another camera's light may show a metal as any learnt camera's did, not only
// as this one's: under another look, the camera's metals spread over the blend's
// too, as if the two were equally likely.
ColourTable withMetalsWidened(ColourTable table, const ColourTable& blend)
{
    for (std::size_t c = 0; c < table.size(); ++c) {
        if (!isMetal(bandColours[c]))
            continue;
        ColourStatistics& own = table[c];
        const ColourStatistics& other = blend[c];
        std::array<double, 3> half{}; // from the mixture's mean to either one's
        for (std::size_t i = 0; i < 3; ++i) {
            half[i] = (own.mean[i] - other.mean[i]) / 2;
            own.mean[i] -= half[i];
        }
        for (std::size_t i = 0; i < 3; ++i) {
            for (std::size_t j = 0; j < 3; ++j) {
                own.covariance[i * 3 + j] =
                    (own.covariance[i * 3 + j] + other.covariance[i * 3 + j]) / 2 + half[i] * half[j];
            }
        }
    }
    return table;
}

} // namespace

std::vector<LookTable> underEveryLook(std::span<const LearntCamera> learnt)
{
    std::vector<LookTable> result;
    if (learnt.empty())
        return result;
    result.push_back({learnt.front().table, blendPrior, learnt.front().beige});
    std::vector<std::pair<ColourTable, BeigeChroma>> seenOtherwise;
    std::vector<LookTable> ofBlueBodies;
    for (const LearntCamera& camera : learnt.subspan(1)) {
        if (camera.blueBodies) {
            ofBlueBodies.push_back({camera.table, 1, camera.beige, true});
            continue;
        }
        result.push_back({camera.table, 1, camera.beige});
        seenOtherwise.emplace_back(withMetalsWidened(camera.table, learnt.front().table), camera.beige);
    }
    for (const Look& look : otherLooks()) {
        for (const auto& [table, seen] : seenOtherwise) {
            const BeigeChroma beige{seen.logMean + std::log(look.colourfulness), seen.logSpread};
            result.push_back({underLook(table, look), otherLookPrior, beige});
        }
    }
    result.insert(result.end(), ofBlueBodies.begin(), ofBlueBodies.end());
    return result;
}

std::span<const LookTable> tablesUnderEveryLook(bool blueBody)
{
    static const std::vector<LookTable> all = underEveryLook(cameras);
    static const auto forOtherBodies = static_cast<std::size_t>(
        std::count_if(all.begin(), all.end(), [](const LookTable& look) { return !look.blueBodies; }));
    return blueBody ? std::span(all) : std::span(all).first(forOtherBodies);
}

double priorGiven(const LookTable& look, std::optional<float> beigeChroma)
{
    if (!beigeChroma || look.beige.logSpread <= 0)
        return look.prior;
    // How much likelier the chroma is under this look than under a camera whose
    // beige could lie anywhere in the range, which a look whose beige is not known stands for.
    const double spread = std::max(look.beige.logSpread, leastBeigeSpread);
    const double z = (std::log(std::max(*beigeChroma, 1.F)) - look.beige.logMean) / spread;
    const double density = std::exp(-0.5 * z * z) / (spread * std::sqrt(2 * std::numbers::pi));
    return look.prior * density * beigeChromaRange;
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

std::array<double, bandColours.size()>
blurredColourLikelihoods(const cv::Vec3f& lab, const cv::Vec3f& body,
                         std::span<const ColourStatistics, bandColours.size()> statistics)
{
    std::array<double, bandColours.size()> result = colourLikelihoods(lab, statistics);
    const cv::Vec3f unblurred = (lab - body * bodyShareOfABlurredBand) * (1 / (1 - bodyShareOfABlurredBand));
    const std::array<double, bandColours.size()> ifBlurred = colourLikelihoods(unblurred, statistics);
    for (std::size_t c = 0; c < result.size(); ++c)
        result[c] = std::max(result[c], ifBlurred[c] - blurredCost);
    return result;
}

} // namespace cromohm::photo
