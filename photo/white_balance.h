#pragma once

#include "body_finder.h"

#include <opencv2/core.hpp>

#include <optional>
#include <vector>

namespace cromohm::photo {

// The strip balanced white, in CIE Lab, with each column's colour across the
// middle of the body.
struct BalancedStrip {
    cv::Vec3f gains; // the channel gains it was balanced with
    cv::Mat lab;
    std::vector<cv::Vec3f> colours;   // each column's, across the middle
    std::vector<float> coverage;      // the body's share of each column there
    int bodyBegin = 0;                // the columns that lie on the body
    int bodyEnd = 0;                  // one past the last
    std::optional<cv::Vec3f> bodyLab; // none where too few columns lie on the body
    std::optional<float> beigeChroma; // a beige body's, balanced on a grey backdrop, before it is made the usual beige
    bool mayBeItsOwnColour = false;   // a body made the usual beige that a grey backdrop balanced first
};

// What a close crop's highlights tell of the light: its colour as far as they
// shine greyish (otherwise they are the body's own colour), or all of their colour.
enum class Highlights { GreyishAsTheLight, WhollyTheLight };

// What a beige body on a grey backdrop is taken for: the usual beige, as a camera
// shows it, which balances the colours again; or a body of its own colour, a tan,
// a yellow or a grey one, that the backdrop balanced already.
enum class BeigeBody { TheUsual, ItsOwnColour };

// Balances the strip on the backdrop, or on the highlights of a close crop;
// then again on the body, where it is the usual beige, or the blue of a
// metal-film part, whose lightness sets the exposure.
BalancedStrip balancedStrip(const Body& body, Highlights highlights = Highlights::GreyishAsTheLight,
                            BeigeBody beigeBody = BeigeBody::TheUsual);

// Whether a body's colour is the blue of a metal-film part.
bool isBlue(const cv::Vec3f& lab);

} // namespace cromohm::photo
