#pragma once

#include <opencv2/core.hpp>

#include <optional>
#include <string>

namespace cromohm::photo {

// The resistor's body, straightened: its axis runs along the strip's rows.
struct Body {
    cv::Point2f corners[4];            // in picture pixels, along the axis from the near end
    cv::Mat strip;                     // 8-bit RGB
    cv::Mat stripMask;                 // 8-bit, non-zero on the body
    std::optional<cv::Vec3f> backdrop; // mean RGB of what the body lies on, when it shows
};

struct BodySearch {
    std::optional<Body> body;
    std::string reason;        // in Spanish, when no single body was found
    bool mayBeAllBody = false; // the body is a shape within a picture long enough to be a close crop
    bool allBody = false;      // the body is the whole picture, a close crop
};

// Tells the body from the backdrop (the colour most of the picture has),
// leaves out the leads and glare, and straightens the one elongated shape
// found. A picture that is all body (a close crop) is taken whole, along its
// longer side.
BodySearch findBody(const cv::Mat& rgb);

// The whole picture taken as the body, along its longer side.
Body wholePicture(const cv::Mat& rgb);

// A close crop's body turned in it, along a strip whose middle leans across the
// body toward the picture's corners, where the first and last bands may lie
// beyond where the picture's middle ends; none where the body is not turned, or
// such a strip reaches little further.
std::optional<Body> leaningToTheCorners(const cv::Mat& rgb);

// How long the body is in the picture, in pixels.
float lengthInPixels(const Body& body);

} // namespace cromohm::photo
