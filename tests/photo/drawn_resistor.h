#pragma once

#include "code_colours.h"

#include <opencv2/core.hpp>

#include <vector>

// Resistors drawn the way a camera sees them, with known bands: any angle,
// size and body colour, on any backdrop or cropped to the body, with a
// colour cast, hues turned, blur, noise, glare and shine.
struct Scene {
    std::vector<cromohm::Colour> bands;
    double angle = 0;              // degrees, counter-clockwise
    int bodyLength = 240;          // pixels
    cv::Vec3b body{229, 222, 181}; // the usual beige
    cv::Vec3b backdrop{238, 238, 236};
    cv::Vec3d cast{1, 1, 1};   // channel gains over the whole picture
    double hueTurn = 0;        // degrees, of every hue, as a camera rendering colours its own way turns them
    double blur = 0;           // Gaussian sigma, pixels
    double noise = 0;          // Gaussian sigma, levels
    bool glare = false;        // a lamp's reflection beside the body, and a highlight along it
    bool closeCrop = false;    // the picture is the body alone
    bool endShine = false;     // a shine across each rounded end, as a close-up's lamp leaves
    bool bodyShade = false;    // the body's own colour in shade and in more light between bands
    bool lampSpots = false;    // a lamp's small reflections on the body's middle, between the bands
    bool broadShine = false;   // a dome light's broad shine along a glossy body, either side of its middle
    bool dust = false;         // thin dark marks across the body, and each band's shaded side, as a close-up shows them
    bool leadStubs = false;    // the leads a band thick near the body, as a compressed photo's blotches leave them
    int narrowBand = -1;       // this band drawn half as wide as the others, as a part's printing may leave one
    double silverTint = 0;     // the share of the body's colour a silver band took on, as a washed-out photo shows it
    bool castShadow = false;   // the body's soft shadow on the backdrop beside it, as a lamp to one side casts
    double shadowAcross = 0.5; // how far that shadow lies from the body's axis, in body widths
    double shadowLight = 0.45; // the share of the light it leaves
    double lightFalloff = 0;   // the light's share lost from the left edge to the right, as a lamp beyond it leaves
    cv::Size size{1280, 720};
};

// RGB, 8 bits a channel.
cv::Mat drawResistor(const Scene& scene);

// Two resistors side by side.
cv::Mat drawTwoResistors(const Scene& scene);
