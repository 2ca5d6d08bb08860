#pragma once

#include "code_colours.h"

#include <opencv2/core.hpp>

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace cromohm::photo {

// The twelve colours a band can have, in the order of the learnt table.
inline constexpr std::array<Colour, 12> bandColours = {Colour::Black,  Colour::Brown, Colour::Red,  Colour::Orange,
                                                       Colour::Yellow, Colour::Green, Colour::Blue, Colour::Violet,
                                                       Colour::Grey,   Colour::White, Colour::Gold, Colour::Silver};

// Gold and silver: metal, which shines with the light rather than showing a pigment.
constexpr bool isMetal(Colour colour) { return colour == Colour::Gold || colour == Colour::Silver; }

// A colour's place among them, in the learnt tables.
constexpr std::size_t bandIndexOf(Colour colour)
{
    return static_cast<std::size_t>(std::find(bandColours.begin(), bandColours.end(), colour) - bandColours.begin());
}

// How a colour's bands look after white balance: the mean and covariance of
// their CIE Lab colour, learnt from labelled photos.
struct ColourStatistics {
    std::array<double, 3> mean;
    std::array<double, 9> covariance; // row by row
};

// One entry per band colour.
using ColourTable = std::array<ColourStatistics, bandColours.size()>;

// How a camera shows a beige body, balanced on a grey backdrop before it is made
// the usual beige: the mean and spread of the log of its chroma, which grows as
// the camera's colours are more vivid. A spread of 0: not known.
struct BeigeChroma {
    double logMean = 0;
    double logSpread = 0;
};

// A table learnt from one camera's photos, or from its photos of blue bodies
// alone: balanced on the body's lightness only, their colours come out unlike
// the same camera's on beige.
struct LearntCamera {
    ColourTable table;
    BeigeChroma beige;
    bool blueBodies = false;
};

// A table of colours as one camera and light show them, how likely such a
// camera is against the others, and how it would show a beige body.
struct LookTable {
    ColourTable table;
    double prior = 1;
    BeigeChroma beige;
    bool blueBodies = false; // only for photos of a blue body
};

// The look's prior for a photo whose beige body shows this chroma, where it was
// seen: a camera's beige tells how vivid its colours are.
double priorGiven(const LookTable& look, std::optional<float> beigeChroma);

// These tables, then each but the first as a camera that makes colours paler or
// more vivid (warm ones and cool ones alike or not), or lighter or darker, would
// show them, less likely than the cameras learnt from. The first is learnt from
// all the photos: a blend of cameras already, it spreads as widely as another
// look would, and is less likely than a camera.
// A table of blue bodies is taken as learnt only, and comes last: learnt from a few
// photos of a few parts, its looks turned their browns into reds.
std::vector<LookTable> underEveryLook(std::span<const LearntCamera> learnt);

// The tables shipped with the program under every look, for a photo of a blue
// body or of another: one learnt from all the photos, then one for each camera
// and light they were taken with; a camera's colours are its own: brown under
// one may look as red does under another.
std::span<const LookTable> tablesUnderEveryLook(bool blueBody);

// The log-likelihood of a band of this Lab colour being each band colour,
// floored so that one odd band cannot rule a reading out alone.
std::array<double, bandColours.size()>
colourLikelihoods(const cv::Vec3f& lab, std::span<const ColourStatistics, bandColours.size()> statistics);

// The same for a band the body's colour blurred into, as a narrow band takes it
// in: each colour's likelihood of the band as measured or, a little less
// likely, with a fifth of it taken for the body's colour.
std::array<double, bandColours.size()>
blurredColourLikelihoods(const cv::Vec3f& lab, const cv::Vec3f& body,
                         std::span<const ColourStatistics, bandColours.size()> statistics);

} // namespace cromohm::photo
