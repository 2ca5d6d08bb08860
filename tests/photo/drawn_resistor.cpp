/*
 * Paints made-up resistor photos for the tests: a Scene gives the size, colours, bands and light
 * effects, and the result is an 8-bit picture with its channels in RGB order. The pictures are
 * built in layers, so the order of the calls matters: backdrop, shadow, leads, body, bands, then
 * whatever shines or lies on them, each covering what came before. Both the body and its shadow
 * take their directions and size from the same frame. Effects of light and camera come last and
 * treat the whole picture at once.
 */
#include "drawn_resistor.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace {

using cromohm::Colour;

// How each band colour looks on a photo under white light, on a body of the usual
// beige: the means of the bands measured on labelled photos.
const std::map<Colour, cv::Scalar> paint = {
    {Colour::Black, {49, 48, 49}},    {Colour::Brown, {133, 82, 69}},    {Colour::Red, {191, 78, 72}},
    {Colour::Orange, {242, 149, 78}}, {Colour::Yellow, {233, 232, 104}}, {Colour::Green, {57, 123, 109}},
    {Colour::Blue, {57, 89, 152}},    {Colour::Violet, {89, 81, 171}},   {Colour::Grey, {125, 136, 143}},
    {Colour::White, {248, 248, 244}}, {Colour::Gold, {215, 202, 158}},   {Colour::Silver, {204, 217, 220}},
};

constexpr double pi = 3.14159265358979;

// Where each band lies along the body, as a share of its length: digits and
// multiplier close together from one end, the tolerance apart near the other.
std::vector<double> bandPlaces(std::size_t count)
{
    // Callers index the result by band number without a check, so a scene may hold at most six
    // bands. Any count other than 3, 4 or 5 gets the six-band layout.
    switch (count) {
    case 3:
        return {0.22, 0.36, 0.50};
    case 4:
        return {0.22, 0.36, 0.50, 0.78};
    case 5:
        return {0.18, 0.30, 0.42, 0.54, 0.80};
    default:
        return {0.16, 0.27, 0.38, 0.49, 0.70, 0.84};
    }
}

// The directions along and across the body as the scene turns it, and its size.
struct Frame {
    cv::Point2d along;
    cv::Point2d across;
    double length = 0;
    double width = 0;
};

// Picture rows grow downwards, hence the minus before the sine: a positive angle turns the body
// anticlockwise as seen. At 0 degrees along is (1, 0) and across (0, 1), down the picture; at 90
// along is (0, -1), straight up. Both are unit vectors, so multiplying them by pixels gives
// pixels. A length of 320 gives a width of 100.
Frame frameOf(const Scene& scene)
{
    const double radians = scene.angle * pi / 180.0;
    const cv::Point2d along(std::cos(radians), -std::sin(radians));
    const double length = scene.bodyLength;
    return {along, {-along.y, along.x}, length, length / 3.2};
}

void drawBody(cv::Mat& canvas, const Scene& scene, cv::Point2d centre)
{
    const Frame frame = frameOf(scene);
    const cv::Point2d along = frame.along;
    const cv::Point2d across = frame.across;
    const double length = frame.length;
    const double width = frame.width;
    // From one place along the body to another, between two offsets across it.
    const auto stripe = [&](double from, double to, double side, double otherSide) {
        std::vector<cv::Point> points;
        // The corners go round the outline in turn; in another order the edges would cross and the
        // shape would not be convex, as the fill requires. Here u is a share of the length from 0
        // to 1, while v is in pixels from the axis.
        for (const auto& [u, v] : {std::pair{from, side}, {to, side}, {to, otherSide}, {from, otherSide}}) {
            const cv::Point2d p = centre + along * ((u - 0.5) * length) + across * v;
            // Points are kept in sixteenths of a pixel, which is why the fills of these shapes
            // pass a shift of 4. The two must change together.
            points.emplace_back(cvRound(p.x * 16), cvRound(p.y * 16));
        }
        return points;
    };
    const auto quad = [&](double from, double to, double halfWidth) { return stripe(from, to, -halfWidth, halfWidth); };
    const cv::Scalar body(scene.body[0], scene.body[1], scene.body[2]);
    // The leads, then the body with its wider ends.
    const cv::Point2d leadStart = centre - along * length * 1.4;
    const cv::Point2d leadEnd = centre + along * length * 1.4;
    cv::line(canvas, leadStart, leadEnd, cv::Scalar(150, 150, 155), std::max(2, scene.bodyLength / 60), cv::LINE_AA);
    if (scene.leadStubs) {
        for (const double end : {-1.0, 1.0}) {
            cv::line(canvas, centre + along * (end * length * 0.5), centre + along * (end * length * 0.67),
                     cv::Scalar(150, 150, 155), cvRound(width / 4), cv::LINE_AA);
        }
    }
    // The waist is 0.84 of the full width; the two ends, each 0.3 of the length, are painted over
    // it at full width.
    cv::fillConvexPoly(canvas, quad(0.0, 1.0, width * 0.42), body, cv::LINE_AA, 4);
    cv::fillConvexPoly(canvas, quad(0.0, 0.3, width * 0.5), body, cv::LINE_AA, 4);
    cv::fillConvexPoly(canvas, quad(0.7, 1.0, width * 0.5), body, cv::LINE_AA, 4);
    const std::vector<double> places = bandPlaces(scene.bands.size());
    const double bandWidth = 0.06;
    for (std::size_t i = 0; i < scene.bands.size(); ++i) {
        // A band is as wide as the part of the body its middle lies on. Places of exactly 0.30 and
        // 0.70 count as waist.
        const double halfWidth = (places[i] < 0.3 || places[i] > 0.7) ? width * 0.5 : width * 0.42;
        // The comparison is safe between signed and unsigned, so a negative narrowBand matches no
        // band. The chosen band covers 0.03 of the length instead of 0.06.
        const double half = std::cmp_equal(i, scene.narrowBand) ? bandWidth / 4 : bandWidth / 2;
        // A tint of 0 is plain silver and 1 the body's own colour: with a body red of 80, a tint
        // of 0.25 gives 204 * 0.75 + 80 * 0.25 = 173.
        const cv::Scalar colour = scene.bands[i] == Colour::Silver
                                      ? paint.at(Colour::Silver) * (1 - scene.silverTint) + body * scene.silverTint
                                      : paint.at(scene.bands[i]);
        cv::fillConvexPoly(canvas, quad(places[i] - half, places[i] + half, halfWidth), colour, cv::LINE_AA, 4);
    }
    if (scene.bodyShade) {
        // In the room before the last band: a stretch in shade, then one in light so strong
        // that a channel clips.
        const double room = places.back() - places[places.size() - 2];
        // With five bands the room is 0.26 and starts at 0.57, so the shade covers 0.622 to 0.661
        // and the strong light 0.70 to 0.739.
        const double from = places[places.size() - 2] + bandWidth / 2;
        cv::fillConvexPoly(canvas, quad(from + room * 0.2, from + room * 0.35, width * 0.42), body * 0.45, cv::LINE_AA,
                           4);
        cv::fillConvexPoly(canvas, quad(from + room * 0.5, from + room * 0.65, width * 0.5), body * 1.4, cv::LINE_AA,
                           4);
    }
    if (scene.lampSpots) {
        for (std::size_t i = 0; i + 1 < places.size(); ++i) {
            const cv::Point2d spot = centre + along * (((places[i] + places[i + 1]) / 2 - 0.5) * length);
            // OpenCV turns ellipses clockwise on the picture, the opposite of the scene's angle,
            // hence the minus.
            cv::ellipse(canvas, spot, cv::Size2d(length * 0.03, width * 0.1), -scene.angle, 0, 360,
                        cv::Scalar(255, 255, 255), cv::FILLED, cv::LINE_AA);
        }
    }
    // Painted over the bands, these two stripes leave their colour visible along the middle and in
    // a thin strip at each edge.
    if (scene.broadShine) {
        for (const double side : {-1.0, 1.0}) {
            cv::fillConvexPoly(canvas, stripe(0.05, 0.95, side * width * 0.2, side * width * 0.33),
                               cv::Scalar(250, 250, 248), cv::LINE_AA, 4);
        }
    }
    if (scene.dust) {
        // A band's shaded side is half its colour, half the body's; the marks are a pixel or two wide.
        for (std::size_t i = 0; i < scene.bands.size(); ++i) {
            const double halfWidth = (places[i] < 0.3 || places[i] > 0.7) ? width * 0.5 : width * 0.42;
            const double edge = places[i] + bandWidth / 2;
            cv::fillConvexPoly(canvas, quad(edge, edge + bandWidth / 3, halfWidth),
                               (paint.at(scene.bands[i]) + body) * 0.5, cv::LINE_AA, 4);
        }
        for (const double u : {0.06, 0.1, 0.14, 0.29, 0.43}) {
            const cv::Point2d from = centre + along * ((u - 0.5) * length) - across * (width * 0.3);
            const cv::Point2d to = centre + along * ((u - 0.5) * length) + across * (width * 0.3);
            cv::line(canvas, from, to, body * 0.5, 1, cv::LINE_AA);
        }
    }
    if (scene.endShine) {
        // Both places lie outside the bands in every layout, whose bands stay between 0.13 and
        // 0.87.
        for (const double place : {0.07, 0.93}) {
            cv::fillConvexPoly(canvas, quad(place - 0.015, place + 0.015, width * 0.5), cv::Scalar(250, 250, 248),
                               cv::LINE_AA, 4);
        }
    }
    if (scene.glare) {
        // A highlight along the body, and a lamp's reflection on the backdrop beside it.
        const cv::Point2d a = centre - along * (length * 0.45) - across * (width * 0.22);
        const cv::Point2d b = centre + along * (length * 0.45) - across * (width * 0.22);
        cv::line(canvas, a, b, cv::Scalar(250, 250, 250), std::max(1, scene.bodyLength / 80), cv::LINE_AA);
        // The radius is 0.4 of the body's width, so the spot stays about 0.7 of a width clear of
        // the body's edge.
        cv::circle(canvas, centre + across * (width * 1.6) + along * (length * 0.2), scene.bodyLength / 8,
                   cv::Scalar(255, 255, 255), cv::FILLED, cv::LINE_AA);
    }
}

// The body's outline, beside it across its axis, darkened and softened at its edges.
void castShadow(cv::Mat& canvas, const Scene& scene, cv::Point2d centre)
{
    const Frame body = frameOf(scene);
    // The offset counts in body widths: at 1 the unblurred shadow just touches the body's side.
    const cv::Point2d middle = centre + body.across * (body.width * scene.shadowAcross);
    std::vector<cv::Point> outline;
    for (const auto& [u, v] : {std::pair{-0.5, -0.5}, {0.5, -0.5}, {0.5, 0.5}, {-0.5, 0.5}}) {
        const cv::Point2d p = middle + body.along * (u * body.length) + body.across * (v * body.width);
        outline.emplace_back(cvRound(p.x), cvRound(p.y));
    }
    // A factor for each pixel, 1 where the light is full. It is held in floats so that the blur
    // can leave fractions between shadow and light.
    cv::Mat light(canvas.size(), CV_32FC3, cv::Scalar::all(1));
    cv::fillConvexPoly(light, outline, cv::Scalar::all(scene.shadowLight), cv::LINE_AA);
    cv::GaussianBlur(light, light, cv::Size(), body.width * 0.15);
    cv::Mat shaded;
    canvas.convertTo(shaded, CV_32FC3);
    cv::multiply(shaded, light, shaded);
    shaded.convertTo(canvas, CV_8UC3);
}

void finish(cv::Mat& canvas, const Scene& scene)
{
    if (scene.lightFalloff > 0) {
        const double across = std::max(canvas.cols - 1, 1);
        canvas.forEach<cv::Vec3b>([&](cv::Vec3b& pixel, const int* at) {
            // Light falls evenly from full at the left column to 1 - lightFalloff at the right:
            // with 0.4, the middle column keeps 0.8.
            const double light = 1 - scene.lightFalloff * at[1] / across;
            for (int c = 0; c < 3; ++c)
                pixel[c] = cv::saturate_cast<uchar>(pixel[c] * light);
        });
    }
    cv::Mat channels[3];
    cv::split(canvas, channels);
    for (int c = 0; c < 3; ++c)
        channels[c].convertTo(channels[c], CV_8U, scene.cast[c]);
    cv::merge(channels, 3, canvas);
    if (scene.hueTurn != 0) {
        // OpenCV's full range keeps hue in 256 steps to the turn.
        const int turn = static_cast<int>(std::lround(scene.hueTurn * 256 / 360));
        cv::Mat hsv;
        cv::cvtColor(canvas, hsv, cv::COLOR_RGB2HSV_FULL);
        hsv.forEach<cv::Vec3b>(
            [&](cv::Vec3b& pixel, const int*) { pixel[0] = static_cast<uchar>((pixel[0] + turn + 256) % 256); });
        cv::cvtColor(hsv, canvas, cv::COLOR_HSV2RGB_FULL);
    }
    if (scene.blur > 0)
        cv::GaussianBlur(canvas, canvas, cv::Size(), scene.blur);
    if (scene.noise > 0) {
        // Signed 16-bit values hold the negative half of the noise, and sums beyond 0 to 255 until
        // the conversion back clips them. Coming after the blur, the grain stays sharp.
        cv::Mat noise(canvas.size(), CV_16SC3);
        // Setting the state on each call gives the same scene the same noise every time, whatever
        // ran before. It also resets OpenCV's default generator for other code on this thread.
        cv::theRNG().state = 20261214;
        cv::randn(noise, cv::Scalar::all(0), cv::Scalar::all(scene.noise));
        cv::Mat noisy;
        canvas.convertTo(noisy, CV_16SC3);
        noisy += noise;
        noisy.convertTo(canvas, CV_8UC3);
    }
}

} // namespace

cv::Mat drawResistor(const Scene& scene)
{
    cv::Mat canvas(scene.size, CV_8UC3, cv::Scalar(scene.backdrop[0], scene.backdrop[1], scene.backdrop[2]));
    const cv::Point2d centre(scene.size.width / 2.0, scene.size.height / 2.0);
    if (scene.castShadow)
        castShadow(canvas, scene, centre);
    drawBody(canvas, scene, centre);
    if (scene.closeCrop) {
        // The crop is as high as the waist and 4 pixels short of each end, so a level body fills
        // it: a length of 900 gives 892 by 236. The canvas must be large enough to contain that
        // rectangle, or OpenCV throws.
        const int width = static_cast<int>(scene.bodyLength / 3.2 * 0.84);
        canvas = canvas(cv::Rect((scene.size.width - scene.bodyLength) / 2 + 4, (scene.size.height - width) / 2,
                                 scene.bodyLength - 8, width))
                     .clone();
    }
    // Run after the crop, so the falloff of light spans the picture returned, not the larger
    // canvas.
    finish(canvas, scene);
    return canvas;
}

// Draws the same scene twice, at 0.3 and 0.7 of the height, and finishes both together. The
// castShadow and closeCrop settings have no effect here.
cv::Mat drawTwoResistors(const Scene& scene)
{
    cv::Mat canvas(scene.size, CV_8UC3, cv::Scalar(scene.backdrop[0], scene.backdrop[1], scene.backdrop[2]));
    drawBody(canvas, scene, cv::Point2d(scene.size.width / 2.0, scene.size.height * 0.3));
    drawBody(canvas, scene, cv::Point2d(scene.size.width / 2.0, scene.size.height * 0.7));
    finish(canvas, scene);
    return canvas;
}
