#pragma once

#include "band_colours.h"
#include "code_colours.h"

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace cromohm::photo {

// The log-likelihood of a band's colour being each band colour, under one table.
using ColourLikelihoods = std::array<double, bandColours.size()>;

// A band found along the body, with how well each colour explains it.
struct BandEvidence {
    float begin = 0; // along the body, in strip columns
    float end = 0;
    std::vector<ColourLikelihoods> likelihood; // under each table, the same tables for every band
    cv::Vec3f lab;                             // as measured, to tell bands of one colour
    bool metalOnly = false;                    // so faint beside the body that it can only be gold or silver
};

// How well a colour explains a band under the table that suits it best.
double bestLikelihood(const BandEvidence& band, std::size_t colour);

// A reading of some of the bands, in one direction.
struct DecodedBands {
    std::vector<Colour> colours; // in reading order
    bool toleranceBand = false;  // the last colour is a tolerance band
    bool fromRight = false;      // read from the body's far end
    std::size_t first = 0;       // the found bands it uses, from the near end
    std::size_t count = 0;
    double probability = 0;
    // The mean log-likelihood of its colours, and whether a band was missed between
    // its value bands or run together with another into one; where it only adds a
    // tolerance band to a likelier reading of its value, that one's.
    double fit = 0;
    bool bandMissed = false;
    bool inSeries = true; // its value lies in the series its tolerance implies
};

// Weighs every reading of the bands (either direction; 3 to 6 bands, leaving
// out stray ones at the ends) by how well the colours fit under any one of the
// tables (all the bands of a photo are taken under one light), what each place
// admits, the wider gap before a tolerance band, the first band's nearness to
// its end, and whether the value lies in the series its tolerance implies (E24
// for two value bands with no tolerance band); bands that look alike under one
// light are taken for one colour, and bands that look unlike for two. One
// reading per value, the likeliest first, with the probabilities of each
// value's readings summed (it shows the value's likeliest reading, or one with
// a tolerance band at least a third as likely). How likely each table's camera
// is comes in tablePriors (where it is empty, all are alike). Where the bands
// are narrow enough for the body's colour to blur into them, blurredInto is
// that colour; body is the body's colour, which blurs into a narrower band more
// (none where blending with it turns a band's hue).
std::vector<DecodedBands> decodeBands(std::span<const BandEvidence> bands, float bodyBegin, float bodyEnd,
                                      std::span<const double> tablePriors = {},
                                      const std::optional<cv::Vec3f>& blurredInto = std::nullopt,
                                      const std::optional<cv::Vec3f>& body = std::nullopt);

} // namespace cromohm::photo
