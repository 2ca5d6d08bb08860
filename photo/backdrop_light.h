#pragma once

#include <opencv2/core.hpp>

#include <optional>

namespace cromohm::photo {

// A picture as if its backdrop were lit evenly, and by how much each pixel was
// brightened for it.
struct EvenBackdrop {
    cv::Mat rgb;  // 8-bit RGB
    cv::Mat gain; // 32-bit float, one a pixel
};

// Where a lamp to one side, or a lens darker towards its corners, leaves the
// backdrop (the colour most of the picture has, in more light or less) far
// brighter on one side than on another, each pixel brightened by as much as the
// backdrop there is darker than where it is lit best. None where the backdrop is
// lit evenly enough to be one colour.
std::optional<EvenBackdrop> backdropLitEvenly(const cv::Mat& rgb);

} // namespace cromohm::photo
