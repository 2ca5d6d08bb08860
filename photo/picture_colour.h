#pragma once

#include <opencv2/core.hpp>

namespace cromohm::photo {

// Whether a picture shows any colour at all: one taken or saved in black and
// white has none, and its bands cannot be told apart by colour. (The part a
// resistor seems to lie on tells less: in dim light, a found backdrop is grey.)
bool showsColour(const cv::Mat& rgb);

} // namespace cromohm::photo
