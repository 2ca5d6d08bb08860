#include "body_finder.h"

#include "backdrop_light.h"
#include "band_slant.h"
#include "lab_colour.h"
#include "strip_columns.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace cromohm::photo {

namespace {

constexpr int workingSide = 480;         // the body is sought on a picture this long
constexpr int narrowestSide = 16;        // and at least this wide
constexpr int stripLength = 480;         // and read along a strip this long, whatever its size
constexpr float backdropDistance = 14.F; // Lab distance from the backdrop that is no longer backdrop
constexpr float paleBodyDistance = 7.F;  // the same, sought again for a pale body on white
constexpr int bandClosing = 9;           // pixels of the working picture: a band's width, and more
constexpr float paleBackdrop = 60.F;     // the least lightness of a backdrop taken for white
constexpr float clippedBackdrop = 90.F;  // and of a white one lit until it clips
constexpr double closeCropAspect = 1.5;  // a picture at least this long may be all body
constexpr double smallestBody = 0.0008;  // of the working picture
constexpr double smallestMat = 0.05;     // of the picture: a mat the body lies on, within a larger backdrop
// Of its shorter side: a turned body's strip, clear of its sides, and wide enough
// that the shine along a close-up's middle is not all the bands show there.
constexpr double turnedStripWidth = 0.65;

struct Shape {
    cv::RotatedRect rect;
    double area = 0;
};

// A rectangle's long side, then its short one.
std::pair<float, float> sidesOf(const cv::RotatedRect& rect)
{
    return {std::max(rect.size.width, rect.size.height), std::min(rect.size.width, rect.size.height)};
}

// The body's shape as one search found it, the mask it was found on, and how many
// other shapes on it look much the same.
struct Found {
    Shape shape;
    cv::Mat mask;
    int similarShapes = 0;
};

// Glare is near white whatever lies under it, and no darker than a light
// backdrop: a pale body that a coloured light has greyed is still darker than paper.
// The lighter it is, the more of a tinted lamp's colour it keeps: clipped in its
// brightest channels, a warm lamp's reflection is cream.
struct Glare {
    float lightness = 88.F;
    bool operator()(const cv::Vec3f& lab) const
    {
        constexpr float greyest = 12.F; // chroma, at the least lightness
        constexpr float tintPerLightness = 1.F;
        return lab[0] > lightness && std::hypot(lab[1], lab[2]) < greyest + tintPerLightness * (lab[0] - lightness);
    }
};

Glare glareOn(const cv::Vec3f& backdrop) { return {std::max(Glare{}.lightness, backdrop[0])}; }

cv::Mat toLab(const cv::Mat& rgb)
{
    cv::Mat scaled;
    rgb.convertTo(scaled, CV_32FC3, 1.0 / 255.0);
    cv::Mat lab;
    cv::cvtColor(scaled, lab, cv::COLOR_RGB2Lab);
    return lab;
}

struct Commonest {
    cv::Vec3f lab;
    double share = 0; // of the whole picture, wherever the mask allows
};

// The commonest colour, on a coarse Lab grid, where the mask allows (everywhere
// when it is empty): the backdrop, or the body of a close crop.
Commonest commonestLab(const cv::Mat& lab, const cv::Mat& mask = {})
{
    constexpr int cells = 16;
    std::vector<int> counts(static_cast<std::size_t>(cells) * cells * cells, 0);
    std::vector<cv::Vec3d> sums(counts.size(), cv::Vec3d(0, 0, 0));
    const auto cellOf = [](const cv::Vec3f& c) {
        const auto clampCell = [](float v) { return std::clamp(static_cast<int>(v), 0, cells - 1); };
        return (clampCell(c[0] / 100.F * cells) * cells + clampCell((c[1] + 128.F) / 256.F * cells)) * cells
               + clampCell((c[2] + 128.F) / 256.F * cells);
    };
    for (int y = 0; y < lab.rows; ++y) {
        const auto* row = lab.ptr<cv::Vec3f>(y);
        const auto* allowed = mask.empty() ? nullptr : mask.ptr<unsigned char>(y);
        for (int x = 0; x < lab.cols; ++x) {
            if (allowed != nullptr && allowed[x] == 0)
                continue;
            const int cell = cellOf(row[x]);
            ++counts[static_cast<std::size_t>(cell)];
            sums[static_cast<std::size_t>(cell)] += cv::Vec3d(row[x]);
        }
    }
    const auto best = static_cast<std::size_t>(std::max_element(counts.begin(), counts.end()) - counts.begin());
    if (counts[best] == 0)
        return {};
    return {cv::Vec3f(sums[best] / counts[best]), counts[best] / static_cast<double>(lab.total())};
}

cv::Vec3f dominantLab(const cv::Mat& lab) { return commonestLab(lab).lab; }

// Whether a pixel is the backdrop, lit or in shade: a shadow darkens the backdrop
// and keeps its colour, its chroma shrinking with its lightness.
bool backdropLitOrShaded(const cv::Vec3f& pixel, const cv::Vec3f& backdrop)
{
    constexpr float sameColour = 6.F;
    constexpr float lighter = 5.F;
    const float dimming = pixel[0] / std::max(backdrop[0], 1.F);
    return pixel[0] < backdrop[0] + lighter
           && std::hypot(pixel[1] - backdrop[1] * dimming, pixel[2] - backdrop[2] * dimming) < sameColour;
}

// Whether the backdrop in shade is foreground too: a shadow beside the body
// stands out from a light backdrop as the body does.
enum class BackdropShade { Foreground, Backdrop };

cv::Mat foreground(const cv::Mat& lab, const cv::Vec3f& backdrop, const Glare& isGlare, float farEnough,
                   BackdropShade shade = BackdropShade::Foreground)
{
    cv::Mat mask(lab.size(), CV_8U);
    for (int y = 0; y < lab.rows; ++y) {
        const auto* row = lab.ptr<cv::Vec3f>(y);
        auto* out = mask.ptr<unsigned char>(y);
        for (int x = 0; x < lab.cols; ++x) {
            const cv::Vec3f d = row[x] - backdrop;
            const float distance = std::sqrt(0.25F * d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
            const bool shaded = shade == BackdropShade::Backdrop && backdropLitOrShaded(row[x], backdrop);
            out[x] = distance > farEnough && !isGlare(row[x]) && !shaded ? 255 : 0;
        }
    }
    return mask;
}

std::optional<Shape> elongatedShape(const cv::Mat& mask, const cv::Mat& lab, const Glare& isGlare, double fewestPixels,
                                    int& similarShapes)
{
    cv::Mat labels;
    cv::Mat stats;
    cv::Mat centroids;
    const int count = cv::connectedComponentsWithStats(mask, labels, stats, centroids, 8, CV_32S);
    std::vector<Shape> shapes;
    for (int label = 1; label < count; ++label) {
        const int area = stats.at<int>(label, cv::CC_STAT_AREA);
        const int left = stats.at<int>(label, cv::CC_STAT_LEFT);
        const int top = stats.at<int>(label, cv::CC_STAT_TOP);
        const int right = left + stats.at<int>(label, cv::CC_STAT_WIDTH);
        const int bottom = top + stats.at<int>(label, cv::CC_STAT_HEIGHT);
        if (area < fewestPixels || left == 0 || top == 0 || right == mask.cols || bottom == mask.rows)
            continue;
        // Sought within the shape's own box, which is far smaller than the picture.
        const cv::Rect box(left, top, right - left, bottom - top);
        std::vector<cv::Point> points;
        cv::findNonZero(labels(box) == label, points);
        for (cv::Point& p : points)
            p += box.tl();
        // A lamp's reflection, ringed by its halo, is mostly glare. On a backdrop
        // darker than it, a glossy body's own shine counts as glare too, and may be
        // a fifth of the body or more.
        const auto glare = std::count_if(points.begin(), points.end(),
                                         [&](const cv::Point& p) { return isGlare(lab.at<cv::Vec3f>(p)); });
        if (glare * 3 > static_cast<long>(points.size()))
            continue;
        const cv::RotatedRect rect = cv::minAreaRect(points);
        const auto [longSide, shortSide] = sidesOf(rect);
        const double fill = area / static_cast<double>(longSide * shortSide);
        if (shortSide < 4.F || longSide / shortSide < 1.7F || longSide / shortSide > 8.F || fill < 0.55)
            continue;
        shapes.push_back({rect, static_cast<double>(area)});
    }
    if (shapes.empty())
        return std::nullopt;
    std::sort(shapes.begin(), shapes.end(), [](const Shape& a, const Shape& b) { return a.area > b.area; });
    similarShapes = static_cast<int>(
        std::count_if(shapes.begin(), shapes.end(), [&](const Shape& s) { return s.area > 0.5 * shapes[0].area; }));
    return shapes[0];
}

// Whether a shape sought nearer the backdrop is more of the body than the one
// found: longer, and no wider or as elongated; shade about the body, taken in
// too, would leave it wider and stubbier.
bool showsMoreOfTheBody(const Shape& nearer, const Shape& found)
{
    constexpr float longer = 1.1F;
    const auto [nearerLong, nearerShort] = sidesOf(nearer.rect);
    const auto [foundLong, foundShort] = sidesOf(found.rect);
    const bool noWider = nearerShort < longer * foundShort;
    const bool asElongated = nearerLong / nearerShort > foundLong / foundShort / longer;
    return nearerLong > longer * foundLong && (noWider || asElongated);
}

// Whether a shape opened wider is the body found without a stub of lead. The
// closing joins a compressed photo's blotches about a lead into a stub as thick
// as a band, which lengthens the shape; an opening wide enough to cut it off
// leaves the body shorter but its whole width, and nearly all its area. One
// that only trims the tips of the body's rounded ends is taken as well.
bool cutsOffALead(const Shape& wider, const Shape& found)
{
    constexpr double mostAreaCut = 0.1;
    constexpr float widthKept = 0.98F;
    const auto [widerLong, widerShort] = sidesOf(wider.rect);
    const auto [foundLong, foundShort] = sidesOf(found.rect);
    return wider.area >= (1 - mostAreaCut) * found.area && widerLong < foundLong
           && widerShort >= widthKept * foundShort;
}

// The rectangle's corners from one end of its long side to the other:
// near-left, near-right, far-right, far-left.
std::array<cv::Point2f, 4> alongAxis(const cv::RotatedRect& rect)
{
    std::array<cv::Point2f, 4> p;
    rect.points(p.data());
    // Make p[0]-p[1] a short side, so p[1]-p[2] runs along the axis.
    if (cv::norm(p[0] - p[1]) > cv::norm(p[1] - p[2]))
        std::rotate(p.begin(), p.begin() + 1, p.end());
    // Read from the end nearer the picture's left (or top), as a person would.
    const cv::Point2f nearEnd = (p[0] + p[1]) * 0.5F;
    const cv::Point2f farEnd = (p[2] + p[3]) * 0.5F;
    if (nearEnd.x > farEnd.x + 1.F || (std::abs(nearEnd.x - farEnd.x) <= 1.F && nearEnd.y > farEnd.y))
        std::rotate(p.begin(), p.begin() + 2, p.end());
    return {p[0], p[1], p[2], p[3]};
}

// Samples the rectangle (corners in picture pixels) into a strip whose rows run along the axis.
cv::Mat straighten(const cv::Mat& picture, const std::array<cv::Point2f, 4>& c, cv::Size size, int interpolation,
                   int border = cv::BORDER_REPLICATE)
{
    // c[1] -> c[2] is the axis; c[0] -> c[1] crosses the body.
    const cv::Point2f along = (c[2] - c[1]) * (1.F / static_cast<float>(size.width));
    const cv::Point2f across = (c[1] - c[0]) * (1.F / static_cast<float>(size.height));
    const cv::Point2f origin = c[0];
    const cv::Matx23f toPicture(along.x, across.x, origin.x, along.y, across.y, origin.y);
    cv::Mat strip;
    cv::warpAffine(picture, strip, toPicture, size, interpolation | cv::WARP_INVERSE_MAP, border);
    return strip;
}

// The body within these corners, straightened into a strip of the reading length;
// beyond the picture, the mask's edge repeats, or nothing there is body.
enum class Beyond { AsTheEdge, NoBody };
Body straightenedBody(const cv::Mat& rgb, const std::array<cv::Point2f, 4>& corners, const cv::Mat& bodyMask,
                      Beyond beyond = Beyond::AsTheEdge)
{
    const double length = cv::norm(corners[2] - corners[1]);
    const double width = cv::norm(corners[1] - corners[0]);
    const double stripScale = stripLength / std::max(length, 1.0);
    const cv::Size size(std::max(8, static_cast<int>(length * stripScale)),
                        std::max(4, static_cast<int>(width * stripScale)));
    Body body;
    std::copy(corners.begin(), corners.end(), body.corners);
    body.strip = straighten(rgb, corners, size, cv::INTER_LINEAR);
    body.stripMask = straighten(bodyMask, corners, size, cv::INTER_NEAREST,
                                beyond == Beyond::NoBody ? cv::BORDER_CONSTANT : cv::BORDER_REPLICATE);
    return body;
}

// The body within these corners without the shadow it casts alongside, which
// stands out from the backdrop as the body does, and is taken in with it: rows of
// the strip that are mostly backdrop, lit or shaded, are trimmed from each side
// in, where some of them are dark enough to be a shadow. A body that would lose
// most of its width so is of the backdrop's colour itself, and is kept whole.
std::array<cv::Point2f, 4> withoutShadeAlongside(const cv::Mat& rgb, const std::array<cv::Point2f, 4>& corners,
                                                 const cv::Vec3f& backdrop)
{
    constexpr double mostlyBackdrop = 0.9; // of a row's pixels
    constexpr double mostTrimmed = 0.6;    // of the rows
    constexpr double fewestShaded = 0.1;   // of the rows, darker than the backdrop by
    constexpr float shadowDarker = 12.F;   // this much lightness
    constexpr double marginKept = 0.03;    // of the rows, beyond the body
    const cv::Mat lab = toLab(straighten(rgb, corners, {stripLength / 4, 64}, cv::INTER_LINEAR));
    std::vector<bool> backdropRow(static_cast<std::size_t>(lab.rows));
    std::vector<bool> shadedRow(static_cast<std::size_t>(lab.rows));
    for (int y = 0; y < lab.rows; ++y) {
        const auto* row = lab.ptr<cv::Vec3f>(y);
        int alike = 0;
        float lightness = 0;
        for (int x = 0; x < lab.cols; ++x) {
            alike += backdropLitOrShaded(row[x], backdrop) ? 1 : 0;
            lightness += row[x][0];
        }
        backdropRow[static_cast<std::size_t>(y)] = alike > mostlyBackdrop * lab.cols;
        shadedRow[static_cast<std::size_t>(y)] = lightness / static_cast<float>(lab.cols) < backdrop[0] - shadowDarker;
    }
    int top = 0;
    while (top < lab.rows && backdropRow[static_cast<std::size_t>(top)])
        ++top;
    int bottom = lab.rows;
    while (bottom > top && backdropRow[static_cast<std::size_t>(bottom - 1)])
        --bottom;
    const auto shaded = [&](int from, int to) {
        return static_cast<double>(std::count(shadedRow.begin() + from, shadedRow.begin() + to, true));
    };
    const int rows = lab.rows;
    if (top + rows - bottom > mostTrimmed * rows || shaded(0, top) + shaded(bottom, rows) < fewestShaded * rows)
        return corners;
    const auto margin = static_cast<int>(std::lround(marginKept * rows));
    const float from = static_cast<float>(std::max(0, top - margin)) / static_cast<float>(rows);
    const float to = static_cast<float>(std::min(rows, bottom + margin)) / static_cast<float>(rows);
    // c[0] -> c[1] crosses the body at its near end, c[3] -> c[2] at its far one.
    const auto across = [](const cv::Point2f& a, const cv::Point2f& b, float t) { return a + (b - a) * t; };
    return {across(corners[0], corners[1], from), across(corners[0], corners[1], to),
            across(corners[3], corners[2], to), across(corners[3], corners[2], from)};
}

// The body, sought on the working picture about what lies most around it.
std::optional<Found> bodyOn(const cv::Mat& small, cv::Mat lab, const cv::Vec3f& originalBackdrop, double fewestPixels)
{
    cv::Vec3f backdrop = originalBackdrop;
    // Under a coloured light a pale body comes near a white backdrop: one light
    // and grey enough to be white is made white first, as the eye does.
    const auto balanceOnBackdrop = [&] {
        const cv::Vec3f gains = greyingGains(labToRgb(originalBackdrop) * 255.F);
        cv::Mat balanced;
        small.convertTo(balanced, CV_32FC3, 1.0 / 255.0);
        balanced = balanced.mul(cv::Scalar(gains[0], gains[1], gains[2]));
        cv::Mat balancedLab;
        cv::cvtColor(cv::min(balanced, 1.0), balancedLab, cv::COLOR_RGB2Lab);
        lab = balancedLab;
        backdrop = dominantLab(lab);
    };
    const bool lightBackdrop = backdrop[0] > paleBackdrop;
    const bool colouredBackdrop = !looksGrey(backdrop);
    if (lightBackdrop && !colouredBackdrop)
        balanceOnBackdrop();

    const Glare glare = glareOn(backdrop);
    // Opened wider and wider until the leads no longer join the body to whatever they touch;
    // the largest shape found at any width is the body. Each width opens what the last
    // that found a shape left.
    const auto seek = [&](float distance, BackdropShade shade = BackdropShade::Foreground) {
        std::optional<Found> best;
        cv::Mat mask = foreground(lab, backdrop, glare, distance, shade);
        // Dark bands on a dark backdrop cut the body apart: they are closed over.
        cv::morphologyEx(mask, mask, cv::MORPH_CLOSE,
                         cv::getStructuringElement(cv::MORPH_ELLIPSE, {bandClosing, bandClosing}));
        cv::Mat opened;
        for (const int side : {7, 11, 15}) {
            cv::morphologyEx(mask, opened, cv::MORPH_OPEN, cv::getStructuringElement(cv::MORPH_ELLIPSE, {side, side}));
            int similar = 0;
            const std::optional<Shape> shape = elongatedShape(opened, lab, glare, fewestPixels, similar);
            if (!shape)
                continue;
            const bool larger = !best || shape->area > best->shape.area;
            if (larger || cutsOffALead(*shape, best->shape)) {
                // A larger shape, or the same body outlined closer; then a blotch the wider
                // opening leaves elongated is no second resistor where the narrower found none.
                const int similarShapes = larger ? similar : std::min(similar, best->similarShapes);
                mask = opened.clone();
                best = Found{*shape, mask, similarShapes};
            }
        }
        return best;
    };
    std::optional<Found> found = seek(backdropDistance);
    // A dark shadow a body's width or more beside it, taken in with it, makes a shape
    // too stubby to be a body, and a lead is found instead, a fraction of a body's
    // area: without the backdrop's shade, the body stands alone.
    if (lightBackdrop) {
        if (std::optional<Found> unshaded = seek(backdropDistance, BackdropShade::Backdrop);
            unshaded && (!found || unshaded->shape.area > 2 * found->shape.area))
            found = std::move(unshaded);
    }
    // A pale body under a light that clips comes nearer a white backdrop than any other.
    if (!found && lightBackdrop) {
        found = seek(paleBodyDistance);
    } else if (found && originalBackdrop[0] > clippedBackdrop) {
        // Its brightest part may pass for the backdrop too, and cut the body short.
        if (std::optional<Found> pale = seek(paleBodyDistance); pale && showsMoreOfTheBody(pale->shape, found->shape))
            found = std::move(pale);
    }
    // A light backdrop that shows a colour is a coloured mat, or white paper under a
    // strongly coloured light, which brings a pale body's ends near it: made white, the
    // paper shows the whole body, and the larger shape is taken.
    if (lightBackdrop && colouredBackdrop) {
        balanceOnBackdrop();
        if (std::optional<Found> whole = seek(backdropDistance);
            whole && (!found || whole->shape.area > found->shape.area))
            found = std::move(whole);
    }
    return found;
}

// A body found on the picture scaled so, and the backdrop it lies on.
struct Sought {
    Found found;
    cv::Vec3f backdrop;
    double scale = 1;
};

std::optional<Sought> soughtAt(const cv::Mat& rgb, double scale, double fewestPixels, double aspect)
{
    cv::Mat small;
    cv::resize(rgb, small, cv::Size(), scale, scale, cv::INTER_AREA);
    const cv::Mat lab = toLab(small);
    const cv::Vec3f backdrop = dominantLab(lab);
    std::optional<Found> found = bodyOn(small, lab, backdrop, fewestPixels);
    if (found && found->similarShapes == 1)
        return Sought{*std::move(found), backdrop, scale};
    // A body on a mat or a sheet that lies on something larger, the desk round it the
    // commonest colour: the body lies on the commonest colour of the rest.
    if (!found && aspect < closeCropAspect) {
        const Commonest mat = commonestLab(lab, foreground(lab, backdrop, glareOn(backdrop), backdropDistance));
        if (mat.share > smallestMat) {
            if (std::optional<Found> onMat = bodyOn(small, lab, mat.lab, fewestPixels))
                return Sought{*std::move(onMat), mat.lab, scale};
        }
    }
    // A backdrop a lamp to one side leaves far brighter there than across the
    // picture is no one colour: lit evenly, its shade is no shape of its own.
    if (const std::optional<EvenBackdrop> even = backdropLitEvenly(small)) {
        const cv::Mat evenLab = toLab(even->rgb);
        const cv::Vec3f evenBackdrop = dominantLab(evenLab);
        if (std::optional<Found> onEven = bodyOn(even->rgb, evenLab, evenBackdrop, fewestPixels);
            onEven && onEven->similarShapes == 1) {
            // The backdrop as it lies about the body, in its shade.
            const float gain = even->gain.at<float>(cv::Point(onEven->shape.rect.center));
            const cv::Vec3f about = rgbToLab(labToRgb(evenBackdrop) * (1.F / gain));
            return Sought{*std::move(onEven), about, scale};
        }
    }
    if (found)
        return Sought{*std::move(found), backdrop, scale};
    return std::nullopt;
}

cv::Point2f centreOf(const cv::Mat& picture)
{
    return {static_cast<float>(picture.cols) * 0.5F, static_cast<float>(picture.rows) * 0.5F};
}

// How far from the picture's centre, either way along the axis, the middle rows
// of a strip leaning so across it (its offset across, per pixel along) stay
// mostly in the picture.
float middleReach(const cv::Mat& rgb, const cv::Point2f& axis, const cv::Point2f& across, float middleHalf, float lean)
{
    constexpr float mostlyInPicture = 0.65F; // of the middle rows, at each end
    constexpr int samples = 20;
    const cv::Rect2f picture(0.F, 0.F, static_cast<float>(rgb.cols), static_cast<float>(rgb.rows));
    const cv::Point2f centre = centreOf(rgb);
    const auto inPicture = [&](float reach) {
        for (const float end : {-reach, reach}) {
            const cv::Point2f middle = centre + axis * end + across * (lean * end);
            int inside = 0;
            for (int i = 0; i <= samples; ++i) {
                const float offset = middleHalf * (2.F * static_cast<float>(i) / samples - 1.F);
                inside += picture.contains(middle + across * offset) ? 1 : 0;
            }
            if (static_cast<float>(inside) < mostlyInPicture * (samples + 1))
                return false;
        }
        return true;
    };
    // Each point leaves the picture once and for all, the further out the strip
    // reaches: halving the range finds how far.
    int within = 0;
    int beyond = std::max(rgb.cols, rgb.rows);
    while (beyond - within > 1) {
        const int reach = (within + beyond) / 2;
        (inPicture(static_cast<float>(reach)) ? within : beyond) = reach;
    }
    return static_cast<float>(within);
}

// The strip along a body turned in the crop: through the middle and as long as
// the picture is along it there; the corners it takes beyond repeat the edge.
std::array<cv::Point2f, 4> turnedStrip(const cv::Mat& rgb, double slant)
{
    const cv::Point2f centre = centreOf(rgb);
    const double radians = std::abs(slant) * std::numbers::pi / 180.0;
    const double longer = std::max(rgb.cols, rgb.rows);
    const double shorter = std::min(rgb.cols, rgb.rows);
    const double along = std::min(longer / std::cos(radians), shorter / std::sin(radians));
    const double angle = rgb.rows > rgb.cols ? 90.0 + slant : slant;
    const cv::RotatedRect whole(centre, {static_cast<float>(along), static_cast<float>(shorter * turnedStripWidth)},
                                static_cast<float>(angle));
    return alongAxis(whole);
}

} // namespace

BodySearch findBody(const cv::Mat& rgb)
{
    const double scale = std::min(1.0, static_cast<double>(workingSide) / std::max(rgb.cols, rgb.rows));
    // A strip of a picture, scaled to the working size, would have no width left.
    if (std::lround(std::min(rgb.cols, rgb.rows) * scale) < narrowestSide)
        return {std::nullopt, "La imagen es demasiado angosta para ver un resistor."};
    // A picture much longer than wide is a close crop: its bands would pass for bodies.
    const double aspect = static_cast<double>(std::max(rgb.cols, rgb.rows)) / std::min(rgb.cols, rgb.rows);
    std::optional<Sought> sought;
    if (aspect < 2.0) {
        // In pixels of the working picture: smaller shapes are no body.
        const double fewestPixels = smallestBody * static_cast<double>(rgb.total()) * scale * scale;
        sought = soughtAt(rgb, scale, fewestPixels, aspect);
        // A body small in a large photo merges into its backdrop on the working picture,
        // or is smaller than a body is taken to be there; on a finer one it may stand out.
        // Several shapes alike there are the bands of a body that stands out on neither.
        if (!sought && scale <= 0.5) {
            if (std::optional<Sought> finer = soughtAt(rgb, 2 * scale, fewestPixels, aspect);
                finer && finer->found.similarShapes == 1)
                sought = std::move(finer);
        }
    }
    BodySearch search;
    if (!sought) {
        if (aspect < closeCropAspect) {
            search.reason = "No se encuentra ningún resistor en la foto.";
        } else {
            search.body = wholePicture(rgb);
            search.allBody = true;
        }
        return search;
    }
    const Found& found = sought->found;
    if (found.similarShapes > 1) {
        search.reason = "Hay varios resistores en la foto; fotografíe uno solo.";
        return search;
    }
    cv::RotatedRect rect = found.shape.rect;
    rect.center *= static_cast<float>(1.0 / sought->scale);
    rect.size.width = static_cast<float>((rect.size.width + 4.0) / sought->scale);
    rect.size.height = static_cast<float>((rect.size.height + 2.0) / sought->scale);
    cv::Mat bodyMask;
    cv::resize(found.mask, bodyMask, rgb.size(), 0, 0, cv::INTER_NEAREST);
    search.body = straightenedBody(rgb, withoutShadeAlongside(rgb, alongAxis(rect), sought->backdrop), bodyMask);
    search.body->backdrop = labToRgb(sought->backdrop) * 255.F;
    search.mayBeAllBody = aspect >= closeCropAspect;
    return search;
}

Body wholePicture(const cv::Mat& rgb)
{
    const cv::Mat allBody(rgb.size(), CV_8U, cv::Scalar(255));
    if (const double slant = bodySlant(rgb); slant != 0)
        return straightenedBody(rgb, turnedStrip(rgb, slant), allBody);
    const cv::Point2f centre = centreOf(rgb);
    const cv::RotatedRect whole(centre, {static_cast<float>(rgb.cols), static_cast<float>(rgb.rows)}, 0.F);
    return straightenedBody(rgb, alongAxis(whole), allBody);
}

std::optional<Body> leaningToTheCorners(const cv::Mat& rgb)
{
    const double slant = bodySlant(rgb);
    if (slant == 0)
        return std::nullopt;
    const std::array<cv::Point2f, 4> level = turnedStrip(rgb, slant);
    // A strip whose middle leans across the body, within the strip's width, stays
    // in the picture further; where it is a good deal longer, it is taken.
    constexpr float steepestLean = 0.4F;
    constexpr int leans = 40;
    constexpr float longerEnough = 1.1F;
    const auto along = static_cast<float>(cv::norm(level[2] - level[1]));
    const auto width = static_cast<float>(cv::norm(level[1] - level[0]));
    const cv::Point2f axis = (level[2] - level[1]) * (1.F / along);
    const cv::Point2f across = (level[1] - level[0]) * (1.F / width);
    const float middleHalf = 0.5F * (middleRows.to - middleRows.from) * width;
    float bestLean = 0;
    float bestReach = longerEnough * along / 2;
    for (int i = 0; i <= leans; ++i) {
        const float lean = steepestLean * (2.F * static_cast<float>(i) / leans - 1.F);
        if (lean == 0)
            continue;
        const float reach =
            std::min(middleReach(rgb, axis, across, middleHalf, lean), (width / 2 - middleHalf) / std::abs(lean));
        if (reach > bestReach) {
            bestReach = reach;
            bestLean = lean;
        }
    }
    if (bestLean == 0)
        return std::nullopt;
    const cv::Point2f centre = centreOf(rgb);
    const cv::Point2f halfAlong = (axis + across * bestLean) * bestReach;
    const cv::Point2f halfAcross = across * (width / 2);
    const std::array<cv::Point2f, 4> leaning = {centre - halfAlong - halfAcross, centre - halfAlong + halfAcross,
                                                centre + halfAlong + halfAcross, centre + halfAlong - halfAcross};
    return straightenedBody(rgb, leaning, cv::Mat(rgb.size(), CV_8U, cv::Scalar(255)), Beyond::NoBody);
}

float lengthInPixels(const Body& body) { return static_cast<float>(cv::norm(body.corners[2] - body.corners[1])); }

} // namespace cromohm::photo
