/*
 * Puts photo candidates into the marking form, so that their text comes from the same markingLine
 * as other markings.
 */
#include "photo_lines.h"

#include "band_code.h"

#include <cmath>

namespace cromohm {

MarkingReading markingOf(const photo::PhotoCandidate& candidate)
{
    MarkingReading reading;
    reading.kind = MarkingKind::Bands;
    reading.colours = candidate.colours;
    // Colours that form no code still keep their names in the reading; only the value, tolerance
    // and coefficient are left unset.
    if (const BandCodeResult code = readBandCode(candidate.colours); code.code) {
        reading.ohms = code.code->ohms;
        if (candidate.toleranceBand)
            reading.tolerance = code.code->tolerance;
        reading.temperatureCoefficient = code.code->temperatureCoefficient;
    }
    return reading;
}

std::string photoLine(const photo::PhotoCandidate& candidate, std::string_view decimalSeparator)
{
    return markingLine(markingOf(candidate), decimalSeparator);
}

std::string unreadLine(const photo::PhotoReading& reading, std::string_view decimalSeparator)
{
    std::string line = reading.reason;
    if (reading.candidates.empty())
        return line;
    line += " Candidatos: ";
    for (std::size_t i = 0; i < reading.candidates.size(); ++i) {
        const photo::PhotoCandidate& candidate = reading.candidates[i];
        // Each share is rounded by itself: 0.617 shows as 62 %, and three candidates at one third
        // show 33 % each, 99 in all.
        line += (i > 0 ? "; " : "") + photoLine(candidate, decimalSeparator) + ", "
                + std::to_string(static_cast<int>(std::lround(100 * candidate.probability))) + " %";
    }
    return line + ".";
}

} // namespace cromohm
