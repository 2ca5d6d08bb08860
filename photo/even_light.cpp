#include "even_light.h"

#include "colour_shares.h"
#include "strip_columns.h"

#include <opencv2/core.hpp>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <vector>

namespace cromohm::photo {

namespace {

// Of the columns on the body, the share that must be of its colour for its light to be told.
constexpr float enoughOfTheBody = 0.4F;
// The residual, in the log of the brightness, beyond which a column is not the body in its light.
constexpr double notTheBody = 0.08;
// In the log of the brightness: under any light, a body's rounded ends lie up to a
// third darker than its middle, and its bands are read with them so. Light that
// varies less than this along the body leaves them as they are; a lamp beyond one
// end that leaves the other three fifths of its light does not.
constexpr double evenEnough = 0.5;
constexpr double mostBrightening = 3; // no shade on a body that is read is deeper
// On a body shorter than this, in the photo's pixels, the camera's blur mixes its
// ends with the backdrop and the leads, and its own light cannot be told from them.
constexpr float shortestBody = 160.F;

struct Column {
    float x = 0;
    ColourShares colour;
};

// The mean colour of each column across the middle of the body, where most of it lies on the body.
std::vector<Column> bodyColumns(const Body& body)
{
    const auto top = static_cast<int>(static_cast<float>(body.strip.rows) * middleRows.from);
    const int bottom = std::max(top + 1, static_cast<int>(static_cast<float>(body.strip.rows) * middleRows.to));
    std::vector<Column> columns;
    for (int x = 0; x < body.strip.cols; ++x) {
        cv::Vec3f sum(0, 0, 0);
        int count = 0;
        for (int y = top; y < bottom; ++y) {
            if (body.stripMask.at<unsigned char>(y, x) != 0) {
                sum += cv::Vec3f(body.strip.at<cv::Vec3b>(y, x));
                ++count;
            }
        }
        constexpr float mostlyOnTheBody = 0.6F;
        if (static_cast<float>(count) < mostlyOnTheBody * static_cast<float>(bottom - top))
            continue;
        columns.push_back({static_cast<float>(x), sharesOf(sum * (1.F / static_cast<float>(count)))});
    }
    return columns;
}

// The columns of the body's own colour: of the colour most columns bright enough share.
std::vector<Column> ofTheBodysColour(const std::vector<Column>& columns)
{
    std::vector<Column> bright;
    std::copy_if(columns.begin(), columns.end(), std::back_inserter(bright),
                 [](const Column& c) { return c.colour.brightness >= leastSharedBrightness; });
    std::vector<Column> own;
    if (bright.empty())
        return own;
    std::vector<std::ptrdiff_t> sharing;
    sharing.reserve(bright.size());
    for (const Column& colour : bright) {
        sharing.push_back(std::count_if(bright.begin(), bright.end(),
                                        [&](const Column& c) { return ofOneColour(c.colour, colour.colour); }));
    }
    const Column colour =
        bright[static_cast<std::size_t>(std::max_element(sharing.begin(), sharing.end()) - sharing.begin())];
    std::copy_if(bright.begin(), bright.end(), std::back_inserter(own),
                 [&](const Column& c) { return ofOneColour(c.colour, colour.colour); });
    return own;
}

// The log of the body's brightness along the strip, a parabola in the column,
// fitted to these columns and again to those that lie near it (bands of the
// body's colour, a gold one on beige, lie far darker than their neighbours);
// and the columns it was fitted to last, from the first to the last.
struct Light {
    cv::Vec3d parabola; // in the column taken from -1 to 1 across the strip
    double half = 1;    // half the strip's width, in columns
    float from = 0;
    float to = 0;

    double at(float x) const
    {
        const double t = std::clamp(x, from, to) / half - 1;
        return parabola[0] + parabola[1] * t + parabola[2] * t * t;
    }

    // Where it turns, if it does between the columns fitted.
    std::optional<float> turn() const
    {
        if (parabola[2] == 0)
            return std::nullopt;
        const auto x = static_cast<float>((-parabola[1] / (2 * parabola[2]) + 1) * half);
        return x > from && x < to ? std::optional(x) : std::nullopt;
    }

    // Whether it is dimmest well within the columns fitted rather than at an end:
    // neither a lamp nor a lens leaves a body so, while a pale backdrop blurred into its ends does.
    bool dimmestWithin() const
    {
        constexpr float endShare = 0.1F; // of their span, at either end
        const float margin = endShare * (to - from);
        const std::optional<float> x = turn();
        return parabola[2] > 0 && x && *x > from + margin && *x < to - margin;
    }

    // Where brightest and where dimmest over the columns fitted: at either end, or where it turns between.
    double brightest() const { return std::max({at(from), at(to), at(turn().value_or(from))}); }
    double dimmest() const { return std::min({at(from), at(to), at(turn().value_or(from))}); }
};

std::optional<Light> lightAlong(std::vector<Column> own, double half)
{
    Light light{.parabola = {}, .half = half};
    constexpr int passes = 3;
    for (int pass = 0; pass < passes; ++pass) {
        if (own.size() < 3)
            return std::nullopt;
        cv::Mat a(static_cast<int>(own.size()), 3, CV_64F);
        cv::Mat b(static_cast<int>(own.size()), 1, CV_64F);
        for (std::size_t i = 0; i < own.size(); ++i) {
            const double t = own[i].x / half - 1;
            const auto row = static_cast<int>(i);
            a.at<double>(row, 0) = 1;
            a.at<double>(row, 1) = t;
            a.at<double>(row, 2) = t * t;
            b.at<double>(row) = std::log(own[i].colour.brightness);
        }
        cv::Mat solution;
        cv::solve(a, b, solution, cv::DECOMP_SVD);
        light.parabola = cv::Vec3d(solution.at<double>(0), solution.at<double>(1), solution.at<double>(2));
        light.from = own.front().x;
        light.to = own.back().x;
        std::erase_if(
            own, [&](const Column& c) { return std::abs(std::log(c.colour.brightness) - light.at(c.x)) > notTheBody; });
    }
    return light;
}

} // namespace

Body litEvenly(const Body& body)
{
    if (lengthInPixels(body) < shortestBody)
        return body;
    const std::vector<Column> columns = bodyColumns(body);
    const std::vector<Column> own = ofTheBodysColour(columns);
    if (columns.empty() || static_cast<float>(own.size()) < enoughOfTheBody * static_cast<float>(columns.size()))
        return body;
    const std::optional<Light> light = lightAlong(own, static_cast<double>(body.strip.cols) / 2);
    if (!light || light->dimmestWithin())
        return body;
    const double brightest = light->brightest();
    if (brightest - light->dimmest() < evenEnough)
        return body;
    Body evened = body;
    evened.strip = body.strip.clone();
    for (int x = 0; x < body.strip.cols; ++x) {
        const double gain = std::min(std::exp(brightest - light->at(static_cast<float>(x))), mostBrightening);
        for (int y = 0; y < body.strip.rows; ++y) {
            auto& pixel = evened.strip.at<cv::Vec3b>(y, x);
            for (int c = 0; c < 3; ++c)
                pixel[c] = cv::saturate_cast<unsigned char>(pixel[c] * gain);
        }
    }
    return evened;
}

} // namespace cromohm::photo
