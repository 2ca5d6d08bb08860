/*
 * Evens the light on a body's strip, balances its colours and cuts out the columns that differ
 * from the body as bands. The profile fills in stages, each reading what the last one left: the
 * body's ends and colour, then the bands, then a pass over their colours that needs the typical
 * width of the bands just cut.
 */
#include "band_profile.h"

#include "band_runs.h"
#include "colour_bleed.h"
#include "even_light.h"
#include "lab_colour.h"
#include "strip_columns.h"
#include "white_balance.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace cromohm::photo {

BandProfile findBands(const Body& body, Highlights highlights, BeigeBody beige)
{
    BalancedStrip strip = balancedStrip(litEvenly(body), highlights, beige);
    BandProfile profile;
    profile.bodyBegin = strip.bodyBegin;
    profile.bodyEnd = strip.bodyEnd;
    // With no body colour there is nothing to measure a band against, so the profile keeps its
    // ends and has no bands.
    if (!strip.bodyLab)
        return profile;
    profile.bodyLab = *strip.bodyLab;
    profile.beigeChroma = strip.beigeChroma;
    profile.mayBeItsOwnColour = strip.mayBeItsOwnColour;
    profile.blueBody = isBlue(profile.bodyLab);

    std::vector<float> edgeCoverage;
    std::vector<cv::Vec3f> upperColours = columnColours(strip.lab, body.stripMask, upperRows, edgeCoverage);
    std::vector<cv::Vec3f> lowerColours = columnColours(strip.lab, body.stripMask, lowerRows, edgeCoverage);
    // Taken before the columns are moved away below, and over the ends as they stand before
    // cutBands may draw them in.
    const cv::Vec3f upperBody = commonColour(upperColours, profile.bodyBegin, profile.bodyEnd);
    const cv::Vec3f lowerBody = commonColour(lowerColours, profile.bodyBegin, profile.bodyEnd);
    std::optional<cv::Vec3f> backdropLab;
    // Given the strip's own gains, so that cutBands can compare a run at the body's end with it.
    if (body.backdrop)
        backdropLab = rgbToLab(body.backdrop->mul(strip.gains) * (1.F / 255.F));
    const StripColumns columns{.colours = std::move(strip.colours),
                               .coverage = std::move(strip.coverage),
                               .upperColours = std::move(upperColours),
                               .lowerColours = std::move(lowerColours),
                               .upperBody = upperBody,
                               .lowerBody = lowerBody,
                               .closeCrop = !body.backdrop,
                               .backdropLab = backdropLab};
    cutBands(profile, columns);
    restoreNarrowBandsColour(profile, typicalBandPixels(profile, body));
    return profile;
}

int typicalBandWidth(const BandProfile& profile)
{
    std::vector<int> widths;
    for (const StripBand& band : profile.bands)
        widths.push_back(band.end - band.begin);
    if (widths.empty())
        return 0;
    // Of an even count, the upper of the middle two: widths 4, 6, 8 and 10 give 8.
    const auto middle = widths.begin() + static_cast<std::ptrdiff_t>(widths.size() / 2);
    std::nth_element(widths.begin(), middle, widths.end());
    return *middle;
}

float typicalBandPixels(const BandProfile& profile, const Body& body)
{
    // A body 300 pixels long on 600 columns gives 0.5, so 20 columns are 10 pixels.
    const float pixelsPerColumn = lengthInPixels(body) / static_cast<float>(body.strip.cols);
    return static_cast<float>(typicalBandWidth(profile)) * pixelsPerColumn;
}

} // namespace cromohm::photo
