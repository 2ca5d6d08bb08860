#include "band_runs.h"

#include "band_pitch.h"
#include "lab_colour.h"
#include "strip_columns.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <optional>
#include <vector>

namespace cromohm::photo {

namespace {

constexpr float bandDistance = 9.F;       // Lab distance from the body that makes a band
constexpr float faintBandDistance = 3.5F; // the same for a tolerance band sought where one is missing
// The most a column's edges may lie from the body's colour there, for the body to show them.
constexpr float sameBody = 5.F;
// Close up, how much lighter than the body a shine along its middle is: with the body
// above and below it, such a column is the body, and joins no band. Run on from a
// band, it stretched the band's run, and with half the runs stretched so, none was
// wider than the others, to be cut.
constexpr float shineLighter = 6.F;

// Within a run, where a band took in a pale rim of body beside it, the band is the
// darker part however alike their chroma: lightness weighs more there, for the
// colour to be the band's.
constexpr float coreLightnessWeight = 0.6F;

// Whether a colour lies on the way from one to another, a third of the way or
// more: the two blurred together.
bool blendOf(const cv::Vec3f& colour, const cv::Vec3f& from, const cv::Vec3f& to)
{
    constexpr float leastShare = 0.3F;
    constexpr float mostShare = 1.2F;
    constexpr float offTheWay = 9.F;
    const cv::Vec3f way = to - from;
    const float length = way.dot(way);
    if (length <= 0.F)
        return false;
    const float share = (colour - from).dot(way) / length;
    return share > leastShare && share < mostShare && colourDistance(colour, from + way * share) < offTheWay;
}

// A coloured body in more light or in shade: of its hue, a little paler. Bands on
// it differ in hue, or are far paler (black, white, grey, silver).
bool litDifferently(const cv::Vec3f& colour, const cv::Vec3f& body)
{
    // Light strong enough to clip a channel turns the hue: a blue toward cyan, by
    // as much as 45 degrees. No band this much lighter and this colourful comes
    // near: gold and yellow lie across grey from blue.
    const float sameHue = colour[0] > body[0] + 10.F ? 50.F : 20.F;
    constexpr float paler = 0.5F;
    return hueApart(colour, body) < sameHue && chroma(colour) > paler * chroma(body);
}

// Cut where the colour crosses a threshold, or a bump that falls away on both sides.
enum class Shape { Run, Bump };

// Cuts the runs of columns whose colour lies far enough from the body's.
struct Runs {
    const std::vector<float>& away;
    const std::vector<cv::Vec3f>& colours;
    const std::vector<cv::Vec3f>& upperColours; // nearer the body's edges, above and below
    const std::vector<cv::Vec3f>& lowerColours;
    cv::Vec3f upperBody; // the body's colour there, in the shading a cylinder has
    cv::Vec3f lowerBody;
    const BandProfile& profile;
    int narrowest = 2; // narrower runs are noise
    int joinable = 1;  // runs this close are one band
    bool closeCrop = false;
    std::optional<cv::Vec3f> backdropLab; // white-balanced, where one shows

    std::vector<StripBand> runsOver(int from, int to, float threshold) const
    {
        std::vector<StripBand> runs;
        for (int x = from; x < to;) {
            if (away[static_cast<std::size_t>(x)] <= threshold) {
                ++x;
                continue;
            }
            int end = x;
            while (end < to && away[static_cast<std::size_t>(end)] > threshold)
                ++end;
            if (!runs.empty() && x - runs.back().end <= joinable) {
                runs.back().end = end;
            } else {
                runs.push_back({x, end, {}});
            }
            x = end;
        }
        splitWide(runs);
        if (runs.size() >= 3) {
            splitOffTheEndsShade(runs, true);
            splitOffTheEndsShade(runs, false);
        }
        return runs;
    }

    // The runs that are bands, with their colours.
    std::vector<StripBand> bandsAmong(std::vector<StripBand> runs) const
    {
        std::erase_if(runs, [&](StripBand& run) { return run.end - run.begin < narrowest || !withColour(run); });
        leaveOutSlivers(runs);
        leaveOutLightSqueezedIn(runs);
        return runs;
    }

    // Whether a run left out as a blue body's own colour in light or in shade lies
    // between two bands and is as wide as one: a blue or violet band looks the same.
    bool ownHueBetween(const std::vector<StripBand>& runs, const std::vector<StripBand>& bands) const
    {
        if (!profile.blueBody || bands.size() < 2)
            return false;
        const int usual = usualWidth(bands);
        return std::any_of(runs.begin(), runs.end(), [&](StripBand run) {
            const bool between = run.begin >= bands.front().end && run.end <= bands.back().begin;
            const bool kept =
                std::any_of(bands.begin(), bands.end(), [&](const StripBand& band) { return band.begin == run.begin; });
            if (!between || kept || 4 * (run.end - run.begin) < 3 * usual)
                return false;
            withColour(run);
            return litDifferently(run.lab, profile.bodyLab);
        });
    }

    // Between two bands, a glint smeared by compression, or its ringing, makes a run
    // about as light as the body, squeezed into the gap: nearer either band than any
    // two bands lie elsewhere, by half. (Where the bands' own colours bleed into the
    // gap, it is a little darker.) A band lies apart from its neighbours about as far
    // as the others do. (Glare far wider than a band hides one instead.)
    void leaveOutLightSqueezedIn(std::vector<StripBand>& bands) const
    {
        constexpr std::size_t fewestBands = 5;
        constexpr float asLight = 6.F; // darker than the body by no more than this
        if (bands.size() < fewestBands)
            return;
        std::vector<StripBand> kept;
        kept.reserve(bands.size());
        kept.push_back(bands.front());
        for (std::size_t i = 1; i + 1 < bands.size(); ++i) {
            const StripBand& band = bands[i];
            const int before = band.begin - bands[i - 1].end;
            const int after = bands[i + 1].begin - band.end;
            int closestElsewhere = std::numeric_limits<int>::max();
            int widestElsewhere = 0;
            for (std::size_t j = 0; j < bands.size(); ++j) {
                if (j != i)
                    widestElsewhere = std::max(widestElsewhere, bands[j].end - bands[j].begin);
                if (j > 0 && j != i && j != i + 1)
                    closestElsewhere = std::min(closestElsewhere, bands[j].begin - bands[j - 1].end);
            }
            const bool squeezed =
                2 * std::max(before, after) < closestElsewhere && band.end - band.begin <= widestElsewhere;
            if (!(squeezed && band.lab[0] > profile.bodyLab[0] - asLight))
                kept.push_back(band);
        }
        kept.push_back(bands.back());
        bands = std::move(kept);
    }

    // The median width of the runs wide enough to be bands, or 0 where there are
    // none: specks of noise would halve it, and so would a compressed photo's
    // slivers of ringing, narrow and faint.
    int usualWidth(const std::vector<StripBand>& runs) const
    {
        std::vector<int> widths;
        widths.reserve(runs.size());
        for (const StripBand& run : runs) {
            const int width = run.end - run.begin;
            const bool sliver = width < 2 * narrowest && furthest(run) < 2.F * bandDistance;
            if (width >= narrowest && !sliver)
                widths.push_back(width);
        }
        if (widths.empty())
            return 0;
        std::nth_element(widths.begin(), widths.begin() + static_cast<std::ptrdiff_t>(widths.size() / 2), widths.end());
        return widths[widths.size() / 2];
    }

    // Beside a band, a small photo's colours bleed and a compressed one's ring: the
    // body there looks a little off, in a faint sliver half as wide as a band or less.
    void leaveOutSlivers(std::vector<StripBand>& bands) const
    {
        const int usual = usualWidth(bands);
        const int near = usual * 3 / 2;
        const auto sliver = [&](std::size_t i) {
            const StripBand& band = bands[i];
            const bool besideABand = (i > 0 && band.begin - bands[i - 1].end <= near)
                                     || (i + 1 < bands.size() && bands[i + 1].begin - band.end <= near);
            return besideABand && 2 * (band.end - band.begin) <= usual
                   && colourDistance(band.lab, profile.bodyLab) < 2.F * bandDistance;
        };
        std::vector<StripBand> kept;
        kept.reserve(bands.size());
        for (std::size_t i = 0; i < bands.size(); ++i) {
            if (!sliver(i))
                kept.push_back(bands[i]);
        }
        bands = std::move(kept);
    }

    // Two bands that touch, or a band and a shadow beside it, make one run far wider
    // than the others: cut it where its colour changes most.
    void splitWide(std::vector<StripBand>& runs) const
    {
        if (runs.size() < 2)
            return;
        const int usual = usualWidth(runs);
        if (usual == 0)
            return;
        for (std::size_t i = 0; i < runs.size(); ++i) {
            const StripBand run = runs[i];
            if (run.end - run.begin < 2 * usual)
                continue;
            const int cut = sharpestChange(run, usual);
            // Each of two bands is about as wide as the others; a narrower piece is shadow.
            if (cut < 0 || 4 * std::min(cut - run.begin, run.end - cut) < 3 * usual)
                continue;
            const cv::Vec3f before = mean(run.begin, cut);
            const cv::Vec3f after = mean(cut, run.end);
            if (edgeOf(before, after) || edgeOf(after, before) || inShade(before) || inShade(after))
                continue;
            runs[i].end = cut;
            runs.insert(runs.begin() + static_cast<std::ptrdiff_t>(i) + 1, StripBand{cut, run.end, {}});
        }
    }

    // Where a run's colour changes most sharply (over half a usual run's width on
    // each side), if anywhere it changes enough to part two bands; or -1.
    int sharpestChange(const StripBand& run, int usual) const
    {
        const int side = std::max(2, usual / 2);
        int cut = -1;
        float sharpest = 2.F * bandDistance;
        for (int x = run.begin + side; x + side <= run.end; ++x) {
            const float change = colourDistance(mean(x - side, x), mean(x, x + side));
            if (change > sharpest) {
                sharpest = change;
                cut = x;
            }
        }
        return cut;
    }

    // The first band runs into the shade of the rounded end beside it: where the run
    // at that end is half as wide again as the others are, and its outer piece is the
    // end's shade, that piece is cut off. (Measured with the run itself, the usual
    // width of four runs is the second widest.)
    void splitOffTheEndsShade(std::vector<StripBand>& runs, bool atTheBegin) const
    {
        const StripBand run = atTheBegin ? runs.front() : runs.back();
        if (atTheBegin ? run.begin != profile.bodyBegin : run.end != profile.bodyEnd)
            return;
        const std::vector<StripBand> others(runs.begin() + (atTheBegin ? 1 : 0), runs.end() - (atTheBegin ? 0 : 1));
        const int usual = usualWidth(others);
        if (usual == 0 || 2 * (run.end - run.begin) < 3 * usual)
            return;
        const int cut = sharpestChange(run, usual);
        if (cut < 0)
            return;
        const int band = atTheBegin ? run.end - cut : cut - run.begin;
        const cv::Vec3f outer = atTheBegin ? mean(run.begin, cut) : mean(cut, run.end);
        if (4 * band < 3 * usual || !endsOwnShade(outer))
            return;
        if (atTheBegin) {
            runs.front().end = cut;
            runs.insert(runs.begin() + 1, StripBand{cut, run.end, {}});
        } else {
            runs.back().end = cut;
            runs.push_back(StripBand{cut, run.end, {}});
        }
    }

    // The body's rounded ends are its own colour in shadow: darker, no other hue, and
    // a little of one where the light clipped the body.
    bool endsOwnShade(const cv::Vec3f& colour) const
    {
        constexpr float clippedHueShift = 14.F;
        constexpr float darkestShade = 45.F;
        return std::hypot(colour[1] - profile.bodyLab[1], colour[2] - profile.bodyLab[2]) < clippedHueShift
               && colour[0] > darkestShade;
    }

    // Whether a piece of a run is the edge of a band beside it: blurred, or in the
    // band's shadow, its colour lies between the band's and the body's.
    bool edgeOf(const cv::Vec3f& piece, const cv::Vec3f& band) const
    {
        constexpr float offTheMix = 6.F;
        const cv::Vec3f towardBand = band - profile.bodyLab;
        const cv::Vec3f towardPiece = piece - profile.bodyLab;
        const float share = towardPiece.dot(towardBand) / std::max(towardBand.dot(towardBand), 1.F);
        const cv::Vec3f off = towardPiece - towardBand * share;
        return share > 0.2F && share < 0.9F && std::sqrt(off.dot(off)) < offTheMix;
    }

    // Whether a piece of a run is a light body in the shadow a band casts beside it
    // close up: darker, of the body's hue, and paler in colour as in lightness. (On
    // a blue body a black band looks just so; that body's shade is told otherwise.)
    bool inShade(const cv::Vec3f& piece) const
    {
        constexpr float darker = 10.F;
        constexpr float sameHue = 15.F;
        constexpr float palerSlack = 1.15F;
        const cv::Vec3f& body = profile.bodyLab;
        return !profile.blueBody && closeCrop && piece[0] < body[0] - darker && hueApart(piece, body) < sameHue
               && chroma(piece) <= palerSlack * chroma(body) * piece[0] / std::max(body[0], 1.F);
    }

    // How far the run's column furthest from the body's colour lies from it.
    float furthest(const StripBand& run) const
    {
        return *std::max_element(away.begin() + run.begin, away.begin() + run.end);
    }

    cv::Vec3f mean(int from, int to) const
    {
        cv::Vec3f sum(0, 0, 0);
        for (int x = from; x < to; ++x)
            sum += colours[static_cast<std::size_t>(x)];
        return sum * (1.F / static_cast<float>(to - from));
    }

    // The band-shaped bump furthest from the body's colour in a stretch, if one
    // stands out at all: where a faint band must be, a threshold cuts shading too.
    // A bump that is no band (a shine, shading rising at the stretch's ends) leaves
    // the next one its chance.
    std::optional<StripBand> peak(int from, int to, int widest) const
    {
        constexpr int bumpsTried = 3;
        if (to - from < narrowest)
            return std::nullopt;
        std::vector<bool> tried(static_cast<std::size_t>(to - from), false);
        for (int attempt = 0; attempt < bumpsTried; ++attempt) {
            int top = -1;
            for (int x = from; x < to; ++x) {
                if (!tried[static_cast<std::size_t>(x - from)]
                    && (top < 0 || away[static_cast<std::size_t>(x)] > away[static_cast<std::size_t>(top)]))
                    top = x;
            }
            if (top < 0)
                return std::nullopt;
            const float height = away[static_cast<std::size_t>(top)];
            if (height < faintBandDistance)
                return std::nullopt;
            StripBand band{top, top + 1, {}};
            while (band.begin > from && away[static_cast<std::size_t>(band.begin - 1)] > height / 2)
                --band.begin;
            while (band.end < to && away[static_cast<std::size_t>(band.end)] > height / 2)
                ++band.end;
            // A band falls away on both sides; what still rises at the stretch's ends is
            // shading, or a compressed photo ringing after the band the stretch follows.
            const bool bounded = top > from + 1 && top < to - 2 && band.begin > from && band.end < to;
            const int width = band.end - band.begin;
            if (bounded && width >= narrowest && width <= widest && withColour(band, Shape::Bump)) {
                band.faint = true;
                return band;
            }
            std::fill(tried.begin() + (band.begin - from), tried.begin() + (band.end - from), true);
        }
        return std::nullopt;
    }

    // Whether the body shows nearer its edges, above and below the run: on both
    // sides much as elsewhere, or on one side just so and on the other a little off,
    // where the shine's glow or a band's bleed reaches.
    bool bodyAboveAndBelow(const StripBand& run) const
    {
        cv::Vec3f upper(0, 0, 0);
        cv::Vec3f lower(0, 0, 0);
        for (int x = run.begin; x < run.end; ++x) {
            upper += upperColours[static_cast<std::size_t>(x)];
            lower += lowerColours[static_cast<std::size_t>(x)];
        }
        const float share = 1.F / static_cast<float>(run.end - run.begin);
        const float above = colourDistance(upper * share, upperBody);
        const float below = colourDistance(lower * share, lowerBody);
        constexpr float justSo = 3.5F;
        constexpr float littleOff = 8.F;
        const auto [nearer, further] = std::minmax(above, below);
        return further < sameBody || (nearer < justSo && further < littleOff);
    }

    // Gives the run its colour: that of its columns furthest from the body's,
    // away from the blurred edges and from shading the run took in. Those are at
    // most half of the run, and only the columns at least half as far as the
    // furthest: on a small photo the run takes in edges blurred wider than the
    // band, and the ringing beside it.
    bool withColour(StripBand& run, Shape shape = Shape::Run) const
    {
        std::vector<int> columns(static_cast<std::size_t>(run.end - run.begin));
        std::iota(columns.begin(), columns.end(), run.begin);
        // Columns that join no band (glare, the body in light) stay last.
        std::vector<float> apart(columns.size());
        for (const int x : columns) {
            const auto i = static_cast<std::size_t>(x);
            apart[i - static_cast<std::size_t>(run.begin)] =
                away[i] > 0.F ? colourDistance(colours[i], profile.bodyLab, coreLightnessWeight) : 0.F;
        }
        std::sort(columns.begin(), columns.end(), [&](int a, int b) {
            return apart[static_cast<std::size_t>(a - run.begin)] > apart[static_cast<std::size_t>(b - run.begin)];
        });
        const float furthestApart = apart[static_cast<std::size_t>(columns.front() - run.begin)];
        const auto halfAsFar = static_cast<std::size_t>(
            std::count_if(apart.begin(), apart.end(), [&](float a) { return 2.F * a >= furthestApart; }));
        const std::size_t core = std::clamp<std::size_t>(halfAsFar, 1, std::max<std::size_t>(1, columns.size() / 2));
        cv::Vec3f sum(0, 0, 0);
        for (std::size_t i = 0; i < core; ++i)
            sum += colours[static_cast<std::size_t>(columns[i])];
        run.lab = sum * (1.F / static_cast<float>(core));
        const bool atAnEnd = run.begin == profile.bodyBegin || run.end == profile.bodyEnd;
        const int nearness = (profile.bodyEnd - profile.bodyBegin) / 8;
        const bool nearAnEnd = run.begin - profile.bodyBegin < nearness || profile.bodyEnd - run.end < nearness;
        const float hueShift = std::hypot(run.lab[1] - profile.bodyLab[1], run.lab[2] - profile.bodyLab[2]);
        // A close crop's ends are the body's rounded caps and what lies beyond them.
        if (atAnEnd && closeCrop)
            return false;
        // On a close crop's rounded ends a shine looks like a pale band.
        if (closeCrop && nearAnEnd && run.lab[0] > profile.bodyLab[0] + 5.F && chroma(run.lab) < 15.F)
            return false;
        // On a blue body a run of its own hue is the body in shade or in light: a blue
        // band would not show on it.
        if (profile.blueBody && litDifferently(run.lab, profile.bodyLab))
            return false;
        // A glint mixes the light's white into the body's colour around it, further
        // in a compressed photo, which smears colour more than lightness: about as
        // light as the body, less coloured and near it. A white or silver band is
        // lighter, or lies further from a coloured body; a faint gold one is more coloured.
        const float lighter = run.lab[0] - profile.bodyLab[0];
        constexpr float glintDarker = 3.F;
        constexpr float glintLighter = 6.F;
        constexpr float glintDistance = 13.F;
        if (shape == Shape::Run && lighter > -glintDarker && lighter < glintLighter
            && chroma(run.lab) < chroma(profile.bodyLab) && colourDistance(run.lab, profile.bodyLab) < glintDistance)
            return false;
        // A shine lies along the middle of the body, where a band goes all round it.
        if (run.lab[0] > profile.bodyLab[0] && bodyAboveAndBelow(run))
            return false;
        // Beyond the body's end lies the backdrop, or the cap blurred into it.
        if (atAnEnd && backdropLab
            && (colourDistance(run.lab, *backdropLab) < bandDistance
                || blendOf(run.lab, profile.bodyLab, *backdropLab)))
            return false;
        // Where a lead leaves the body it shines.
        if (atAnEnd && run.lab[0] > profile.bodyLab[0] - 12.F)
            return false;
        // A rounded end in shade takes the grey of the light around it, pale and
        // colourless. (A silver band is as grey, but lies further in.)
        constexpr float greyCapChroma = 12.F;
        constexpr float greyCapLightness = 60.F;
        if (atAnEnd && chroma(run.lab) < greyCapChroma && run.lab[0] > greyCapLightness)
            return false;
        // A reflection on a rounded cap is the body's own colour, brighter. (A gold band
        // under a bright light can look the same, but lies further in.)
        const int capLength = (profile.bodyEnd - profile.bodyBegin) / 6;
        const bool onACap = run.begin - profile.bodyBegin < capLength || profile.bodyEnd - run.end < capLength;
        if (onACap && hueShift < 10.F && run.lab[0] > profile.bodyLab[0])
            return false;
        if (atAnEnd && endsOwnShade(run.lab))
            return false;
        // Near an end, the same shade, its hue drifted a little by a lamp or by a
        // compression (a gold band there lies further from the body's); but on a close
        // crop, which shows the ends' shade running off the picture, a bump that falls
        // away on both sides is a faint band.
        constexpr float shadeHueDrift = 10.5F;
        return (closeCrop && shape == Shape::Bump) || !(nearAnEnd && hueShift < shadeHueDrift && run.lab[0] > 45.F);
    }
};

// How wide a faint band may be: a little wider than the widest band found.
int widestBand(const std::vector<StripBand>& bands)
{
    int widest = 0;
    for (const StripBand& band : bands)
        widest = std::max(widest, band.end - band.begin);
    return widest * 3 / 2;
}

// A faint band (gold, silver on a light body) is sought again, more keenly, in the
// room beyond the outer bands: the tolerance band, and below an ohm the metal
// multiplier before it too.
void seekFaintBands(BandProfile& profile, const Runs& runs, int length)
{
    constexpr int faintBandsSought = 2;
    // Away from the rounded cap, and from the band it follows.
    const int cap = length / 10;
    for (int sought = 0; sought < faintBandsSought && !profile.bands.empty(); ++sought) {
        const int nearRoom = profile.bands.front().begin - profile.bodyBegin;
        const int farRoom = profile.bodyEnd - profile.bands.back().end;
        const int spread = profile.bands.back().end - profile.bands.front().begin;
        const int room = std::max(length / 8, spread / 3);
        std::optional<StripBand> faint;
        if (farRoom >= room && farRoom >= nearRoom) {
            faint = runs.peak(profile.bands.back().end + 2 * runs.joinable, profile.bodyEnd - cap,
                              widestBand(profile.bands));
            if (faint)
                profile.bands.push_back(*faint);
        } else if (nearRoom >= room) {
            faint = runs.peak(profile.bodyBegin + cap, profile.bands.front().begin - 2 * runs.joinable,
                              widestBand(profile.bands));
            if (faint)
                profile.bands.insert(profile.bands.begin(), *faint);
        }
        if (!faint)
            return;
    }
}

// Three bands pitched unevenly, the fewest a reading takes, leave out one between
// them: it is sought there as keenly as a faint one. (A silver multiplier on a
// beige body, lit from the front, stands out from it as little as a tolerance band.)
void seekMissedBand(BandProfile& profile, const Runs& runs)
{
    std::vector<StripBand>& bands = profile.bands;
    if (bands.size() != 3)
        return;
    const auto centre = [&](std::size_t i) { return 0.5F * static_cast<float>(bands[i].begin + bands[i].end); };
    const float first = centre(1) - centre(0);
    const float second = centre(2) - centre(1);
    if (!pitchedUnevenly(first, second))
        return;
    const std::size_t after = first > second ? 0 : 1;
    if (const std::optional<StripBand> missed = runs.peak(
            bands[after].end + 2 * runs.joinable, bands[after + 1].begin - 2 * runs.joinable, widestBand(bands)))
        bands.insert(bands.begin() + static_cast<std::ptrdiff_t>(after + 1), *missed);
}

// A lead or a lamp's reflection taken in with the body makes a run at its end far
// wider than any band, and grey or white: the body ends where that run does. (A
// band that ran into the shade of a rounded end keeps its colour.)
void leaveOutWhatLiesBeyond(BandProfile& profile, std::vector<StripBand>& runs, const Runs& finder)
{
    constexpr std::size_t fewestOthers = 3;
    constexpr float colourless = 15.F;
    const auto width = [](const StripBand& run) { return run.end - run.begin; };
    const auto beyond = [&](const StripBand& end) {
        int widest = 0;
        std::size_t others = 0;
        for (const StripBand& run : runs) {
            if (&run != &end && width(run) >= finder.narrowest) {
                widest = std::max(widest, width(run));
                ++others;
            }
        }
        return others >= fewestOthers && width(end) > 2 * widest
               && chroma(finder.mean(end.begin, end.end)) < colourless;
    };
    if (!runs.empty() && runs.front().begin == profile.bodyBegin && beyond(runs.front())) {
        profile.bodyBegin = runs.front().end;
        runs.erase(runs.begin());
    }
    if (!runs.empty() && runs.back().end == profile.bodyEnd && beyond(runs.back())) {
        profile.bodyEnd = runs.back().begin;
        runs.pop_back();
    }
}

} // namespace

void cutBands(BandProfile& profile, const StripColumns& columns)
{
    // A column glare left without a pixel of the body has no colour of its own; one
    // where a blue body catches more light is the body still, and joins no band.
    std::vector<float> away(columns.colours.size(), 0.F);
    for (int x = profile.bodyBegin; x < profile.bodyEnd; ++x) {
        const auto i = static_cast<std::size_t>(x);
        const cv::Vec3f& colour = columns.colours[i];
        const bool bodyInLight =
            profile.blueBody && colour[0] > profile.bodyLab[0] && litDifferently(colour, profile.bodyLab);
        const bool shine = columns.closeCrop && colour[0] > profile.bodyLab[0] + shineLighter
                           && colourDistance(columns.upperColours[i], columns.upperBody) < sameBody
                           && colourDistance(columns.lowerColours[i], columns.lowerBody) < sameBody;
        if (columns.coverage[i] > 0.F && !bodyInLight && !shine)
            away[i] = colourDistance(colour, profile.bodyLab);
    }

    const int length = profile.bodyEnd - profile.bodyBegin;
    const Runs runs{.away = away,
                    .colours = columns.colours,
                    .upperColours = columns.upperColours,
                    .lowerColours = columns.lowerColours,
                    .upperBody = columns.upperBody,
                    .lowerBody = columns.lowerBody,
                    .profile = profile,
                    .narrowest = std::max(2, length / 70),
                    .joinable = std::max(1, length / 100),
                    .closeCrop = columns.closeCrop,
                    .backdropLab = columns.backdropLab};
    std::vector<StripBand> over = runs.runsOver(profile.bodyBegin, profile.bodyEnd, bandDistance);
    leaveOutWhatLiesBeyond(profile, over, runs);
    profile.bands = runs.bandsAmong(over);
    profile.ownHueBetweenBands = runs.ownHueBetween(over, profile.bands);
    seekFaintBands(profile, runs, length);
    seekMissedBand(profile, runs);
}

} // namespace cromohm::photo
