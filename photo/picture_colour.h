#pragma once

#include <opencv2/core.hpp>

namespace cromohm::photo {

// Whether a picture, or the part of it a resistor lies on, shows any colour at
// all: one taken or saved in black and white has none, and its bands cannot be
// told apart by colour.
bool showsColour(const cv::Mat& rgb);

} // namespace cromohm::photo
