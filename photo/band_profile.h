#pragma once

#include "body_finder.h"
#include "white_balance.h"

#include <opencv2/core.hpp>

#include <optional>
#include <vector>

namespace cromohm::photo {

// A run of columns of the strip whose colour is not the body's.
struct StripBand {
    int begin = 0;      // first column
    int end = 0;        // one past the last
    cv::Vec3f lab;      // its colour, white-balanced, in CIE Lab
    bool faint = false; // sought again, more keenly, where a gold or silver band would lie
};

struct BandProfile {
    std::vector<StripBand> bands; // along the strip
    cv::Vec3f bodyLab;            // the body's own colour
    int bodyBegin = 0;            // the columns that lie on the body
    int bodyEnd = 0;
    std::optional<float> beigeChroma; // a beige body's, balanced on a grey backdrop, before it is made the usual beige
    bool mayBeItsOwnColour = false;   // a body made the usual beige that a grey backdrop balanced first
    bool blueBody = false;            // the blue of a metal-film part, balanced on its lightness alone
    bool ownHueBetweenBands = false;  // on a blue body, a run of its hue as wide as a band, between two bands
};

// Balances the strip's colours, lit evenly along the body, on the backdrop or on
// the highlights of a close crop; takes each column's colour from the middle of
// the body, away from glare and shadow, and cuts out the runs that differ from the body.
BandProfile findBands(const Body& body, Highlights highlights = Highlights::GreyishAsTheLight,
                      BeigeBody beige = BeigeBody::TheUsual);

// The width of the typical band found, in strip columns; 0 where none was.
int typicalBandWidth(const BandProfile& profile);

// The same in the photo's pixels, on this body.
float typicalBandPixels(const BandProfile& profile, const Body& body);

} // namespace cromohm::photo
