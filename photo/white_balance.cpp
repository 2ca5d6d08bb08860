#include "white_balance.h"

#include "lab_colour.h"
#include "strip_columns.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace cromohm::photo {

namespace {

constexpr float maxBrightening = 1.0F;       // white balance darkens a bright reference only
constexpr float clippedBodyLightness = 92.F; // a body's, balanced on a white backdrop that clipped with it
// Below the palest chroma that any camera learnt from, or a look of one, gives a
// beige body balanced on a grey backdrop: a body this pale was washed out by the light.
constexpr float palestBeige = 8.F;
// A beige body washed out to almost no colour is lighter than this: a darker one
// as grey may be a grey body.
constexpr float washedOutLightness = 80.F;
// Saturations of the brightest pixels between which they are taken less and less
// for a shine: with one edge, a photo and its recompressed copy fell either side.
constexpr float shineSaturation = 0.35F;
constexpr float colouredSaturation = 0.65F;

// The backdrop made grey and as bright as white paper; it is not brightened, for a
// dim one (a grey desk) lies under a body brighter than itself, which would clip.
cv::Vec3f backdropGains(const cv::Vec3f& backdrop)
{
    const float brightest = std::max({backdrop[0], backdrop[1], backdrop[2], 20.F});
    return greyingGains(backdrop) * std::min(235.F / brightest, maxBrightening);
}

// Whether the body lies on a backdrop that shows a colour: a coloured mat, or a white
// one under a coloured light.
bool colouredBackdrop(const Body& body)
{
    return body.backdrop && !looksGrey(rgbToLab(*body.backdrop * (1.F / 255.F)));
}

// Whether gains change the colours' balance, not only their exposure.
bool turnsColours(const cv::Vec3f& gains)
{
    constexpr float unevenGains = 1.1F;
    return std::max({gains[0], gains[1], gains[2]}) > unevenGains * std::min({gains[0], gains[1], gains[2]});
}

// A backdrop clipped in some channels but not all has lost the light's colour in
// those: balanced on it, the body keeps some of the light's cast.
bool partlyClipped(const cv::Vec3f& backdrop)
{
    constexpr float clipped = 254.F;
    const auto count = std::count_if(backdrop.val, backdrop.val + 3, [](float channel) { return channel >= clipped; });
    return count > 0 && count < 3;
}

// Channel gains that make the body's highlights white, as far as they are taken for the light.
cv::Vec3f highlightGains(const Body& body, Highlights highlights)
{
    // The brightest few pixels are highlights: the light's own colour.
    std::vector<cv::Vec3f> pixels;
    pixels.reserve(body.strip.total());
    for (int y = 0; y < body.strip.rows; ++y) {
        for (int x = 0; x < body.strip.cols; ++x) {
            if (body.stripMask.at<unsigned char>(y, x) != 0)
                pixels.emplace_back(body.strip.at<cv::Vec3b>(y, x));
        }
    }
    if (pixels.empty())
        return {1.F, 1.F, 1.F};
    const auto brightness = [](const cv::Vec3f& p) { return p[0] + p[1] + p[2]; };
    const std::size_t top = std::max<std::size_t>(1, pixels.size() / 50);
    std::nth_element(pixels.begin(), pixels.begin() + static_cast<std::ptrdiff_t>(top), pixels.end(),
                     [&](const cv::Vec3f& a, const cv::Vec3f& b) { return brightness(a) > brightness(b); });
    cv::Vec3f white =
        std::accumulate(pixels.begin(), pixels.begin() + static_cast<std::ptrdiff_t>(top), cv::Vec3f(0, 0, 0))
        * (1.F / static_cast<float>(top));
    // Without a shine, the brightest pixels are the body's own colour, which
    // balancing would wash out: only their brightness is taken. A shine is
    // far greyer, though a cool light tints one on a blue body by half; between
    // the two, the colour is taken in part.
    const float brightest = std::max({white[0], white[1], white[2], 20.F});
    const float saturation = (brightest - std::min({white[0], white[1], white[2]})) / brightest;
    const float coloured =
        highlights == Highlights::WhollyTheLight
            ? 0.F
            : std::clamp((saturation - shineSaturation) / (colouredSaturation - shineSaturation), 0.F, 1.F);
    white += (cv::Vec3f(brightest, brightest, brightest) - white) * coloured;
    return greyingGains(white) * (235.F / brightest);
}

// Channel gains that make the reference white: the backdrop, or the highlights
// (as far as the highlights are taken for the light).
cv::Vec3f whiteGains(const Body& body, Highlights highlights)
{
    if (body.backdrop) {
        // On a coloured backdrop the body's brightest parts may be the body itself: the
        // colours stay as they are until the body balances them.
        return colouredBackdrop(body) ? cv::Vec3f(1.F, 1.F, 1.F) : backdropGains(*body.backdrop);
    }
    return highlightGains(body, highlights);
}

cv::Mat balancedLab(const cv::Mat& strip, const cv::Vec3f& gains)
{
    cv::Mat balanced;
    strip.convertTo(balanced, CV_32FC3);
    balanced = balanced.mul(cv::Scalar(gains[0], gains[1], gains[2]));
    balanced *= 1.0 / 255.0;
    cv::Mat lab;
    cv::cvtColor(balanced, lab, cv::COLOR_RGB2Lab);
    return lab;
}

// The usual body colour under white light, and what comes near it.
const cv::Vec3f beige(88.F, -4.F, 21.F);

// Beige hues, in degrees.
constexpr float beigeHueFrom = 35.F;
constexpr float beigeHueTo = 110.F;

// By hue and chroma: how bright it looks depends on the exposure.
bool hasBeigeHue(const cv::Vec3f& lab)
{
    const float hue = hueDegrees(lab);
    const float colour = chroma(lab);
    return hue > beigeHueFrom && hue < beigeHueTo && colour > 8.F && colour < 50.F;
}

// A colour well away from any beige's hue: a beige body under a light not quite
// taken out, as a dim warm one, falls a little outside it.
bool turnedFromBeige(const cv::Vec3f& lab)
{
    constexpr float margin = 15.F; // degrees beyond a beige hue
    const float hue = hueDegrees(lab);
    return chroma(lab) > 8.F && (hue < beigeHueFrom - margin || hue > beigeHueTo + margin);
}

bool isBeige(const cv::Vec3f& lab)
{
    // Under a cool light beige turns grey, while painted bodies keep a colour: a
    // body with almost none is taken for beige too.
    constexpr float colourless = 12.F;
    return lab[0] > 25.F && (hasBeigeHue(lab) || chroma(lab) <= colourless);
}

// How light the usual blue of a metal-film body looks, well exposed.
constexpr float blueBodyLightness = 50.F;

} // namespace

bool isBlue(const cv::Vec3f& lab)
{
    // A cool light turns it toward violet, past -70 degrees; bodies are seldom violet.
    const float hue = hueDegrees(lab);
    return chroma(lab) > 20.F && hue < -60.F && hue > -150.F;
}

BalancedStrip balancedStrip(const Body& body, Highlights highlights, BeigeBody beigeBody)
{
    BalancedStrip strip;
    strip.gains = whiteGains(body, highlights);
    strip.lab = balancedLab(body.strip, strip.gains);
    strip.colours = columnColours(strip.lab, body.stripMask, middleRows, strip.coverage);
    const int columns = strip.lab.cols;
    while (strip.bodyBegin < columns && strip.coverage[static_cast<std::size_t>(strip.bodyBegin)] < 0.6F)
        ++strip.bodyBegin;
    strip.bodyEnd = columns;
    while (strip.bodyEnd > strip.bodyBegin && strip.coverage[static_cast<std::size_t>(strip.bodyEnd - 1)] < 0.6F)
        --strip.bodyEnd;
    if (strip.bodyEnd - strip.bodyBegin < 8)
        return strip;
    cv::Vec3f bodyLab = commonColour(strip.colours, strip.bodyBegin, strip.bodyEnd);
    // The strip under other gains, and the body's colour there.
    struct Balanced {
        cv::Mat lab;
        std::vector<cv::Vec3f> colours;
        cv::Vec3f bodyLab;
    };
    const auto balancedWith = [&](const cv::Vec3f& withGains) {
        Balanced balanced{balancedLab(body.strip, withGains), {}, {}};
        balanced.colours = columnColours(balanced.lab, body.stripMask, middleRows, strip.coverage);
        balanced.bodyLab = commonColour(balanced.colours, strip.bodyBegin, strip.bodyEnd);
        return balanced;
    };
    const auto adopt = [&](const cv::Vec3f& withGains, Balanced balanced) {
        strip.gains = withGains;
        strip.lab = std::move(balanced.lab);
        strip.colours = std::move(balanced.colours);
        bodyLab = balanced.bodyLab;
    };
    // A white backdrop under a strongly coloured light looks like a coloured mat.
    // The body tells them apart: balanced on that backdrop, it takes a body's usual colour.
    if (colouredBackdrop(body) && !isBeige(bodyLab) && !isBlue(bodyLab)) {
        const cv::Vec3f onBackdrop = backdropGains(*body.backdrop);
        if (Balanced balanced = balancedWith(onBackdrop); isBeige(balanced.bodyLab) || isBlue(balanced.bodyLab))
            adopt(onBackdrop, std::move(balanced));
    }
    const bool onGreyBackdrop = body.backdrop && !colouredBackdrop(body);
    // A desk of a pale or dark brown passes for a grey one under a warm light;
    // balanced on it, a beige body turns a colour no beige has. Where the body is
    // beige as the camera shows it, the desk is brown, and the body balances the
    // colours instead.
    if (onGreyBackdrop && turnsColours(strip.gains) && turnedFromBeige(bodyLab)) {
        const cv::Vec3f asShown(1.F, 1.F, 1.F);
        if (Balanced balanced = balancedWith(asShown); hasBeigeHue(balanced.bodyLab))
            adopt(asShown, std::move(balanced));
    }
    // A body left neither beige nor blue that is beige balanced on its highlights
    // is a beige body. Under a coloured light, a desk of its own colour that passes
    // for grey leaves it so, and the highlights show the light. A camera set for
    // lamplight and used by day casts blue over a close crop, and its shine comes
    // out too blue to be taken for the light but wholly.
    if ((onGreyBackdrop || !body.backdrop) && !isBeige(bodyLab) && !isBlue(bodyLab)) {
        const cv::Vec3f onShine = highlightGains(body, body.backdrop ? highlights : Highlights::WhollyTheLight);
        if (Balanced balanced = balancedWith(onShine); isBeige(balanced.bodyLab))
            adopt(onShine, std::move(balanced));
    }
    // Most bodies are the same beige: where this one is beige, it balances the
    // colours again, for cameras whose colours the backdrop alone does not set right.
    const bool ofItsOwnColour = beigeBody == BeigeBody::ItsOwnColour && onGreyBackdrop;
    if (isBeige(bodyLab) && !ofItsOwnColour) {
        // Balanced on a grey backdrop, its chroma tells how vivid the camera's colours
        // are; unless it is as light as the backdrop made white, and clipped with it,
        // or washed out nearly to white.
        const bool measured = onGreyBackdrop && !partlyClipped(*body.backdrop) && bodyLab[0] < clippedBodyLightness;
        if (measured && chroma(bodyLab) >= palestBeige)
            strip.beigeChroma = chroma(bodyLab);
        // A body the backdrop balanced may be of its own colour, as a grey one may
        // be, unless it is as light as a beige washed out nearly to white.
        strip.mayBeItsOwnColour = measured && (chroma(bodyLab) >= palestBeige || bodyLab[0] < washedOutLightness);
        // A desk darker than the body, made grey, raises channels in which the body
        // then clips: it is measured where none is raised.
        const float raised = std::max({strip.gains[0], strip.gains[1], strip.gains[2], 1.F});
        const bool clips = raised > 1.F && bodyLab[0] > clippedBodyLightness;
        const cv::Vec3f unraised = strip.gains * (1.F / raised);
        const cv::Vec3f bodyRgb = clips ? labToRgb(balancedWith(unraised).bodyLab) : labToRgb(bodyLab);
        const cv::Vec3f beigeRgb = labToRgb(beige);
        cv::Vec3f onBody = clips ? unraised : strip.gains;
        for (int c = 0; c < 3; ++c)
            onBody[c] *= beigeRgb[c] / std::max(bodyRgb[c], 0.02F);
        adopt(onBody, balancedWith(onBody));
    } else if (isBlue(bodyLab)) {
        // A blue body's colour varies more than beige's, but not its lightness: it
        // sets the exposure, which lit from one side or the other a photo's highlights do not.
        // Gains scale the camera's values, which grow as luminance to the power 1/2.2,
        // while lightness grows as its cube root.
        const float exposure = std::pow((blueBodyLightness + 16.F) / std::max(bodyLab[0] + 16.F, 1.F), 3.F / 2.2F);
        adopt(strip.gains * exposure, balancedWith(strip.gains * exposure));
    }
    strip.bodyLab = bodyLab;
    return strip;
}

} // namespace cromohm::photo
