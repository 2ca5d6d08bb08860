#pragma once

#include "code_colours.h"

#include <cstddef>
#include <string>
#include <vector>

namespace cromohm::photo {

// A decoded picture: rows of 8-bit red, green, blue.
struct Picture {
    int width = 0;
    int height = 0;
    std::ptrdiff_t stride = 0; // bytes from one row to the next
    const unsigned char* rgb = nullptr;
};

struct Point {
    float x = 0;
    float y = 0;
};

// A band as found on the picture, across the body.
struct FoundBand {
    Point from;
    Point to;
    Colour colour = Colour::None; // the likeliest alone
};

// One way of reading the bands.
struct PhotoCandidate {
    std::vector<Colour> colours; // in reading order
    bool toleranceBand = false;  // whether the last colour is a tolerance band that was seen
    bool fromRight = false;      // read from the far end of the body as found
    std::size_t firstBand = 0;   // the found band it starts from, counted from the near end
    double probability = 0;      // among all candidates
};

struct PhotoReading {
    bool sure = false;                      // the first candidate is the reading
    std::string reason;                     // in Spanish, when it is not
    std::vector<Point> outline;             // the body's four corners, in picture pixels
    std::vector<FoundBand> bands;           // from the body's near end to its far end
    std::vector<PhotoCandidate> candidates; // the likeliest first, one per value
};

// Finds the resistor's body, its bands and their colours, and decides the
// reading direction and the band count from what the colour code allows.
PhotoReading readPhoto(const Picture& picture);

} // namespace cromohm::photo
