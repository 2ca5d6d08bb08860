/*
 * Turns a typed marking into its possible readings and writes a reading out as text. Text without
 * digits is tried as colour names first, from both ends; other text is tried as a written value
 * and as a surface-mount code, and both may succeed. Repeats are then dropped and the rest sorted
 * by how well each fits the standard series. The functions that write lines work from one finished
 * reading and the decimal separator.
 */
#include "marking_reading.h"

#include "band_code.h"
#include "band_tables.h"
#include "colour_search.h"
#include "colour_words.h"
#include "smd_code.h"
#include "spoken_text.h"
#include "standard_series.h"
#include "value_reading.h"

#include <algorithm>
#include <array>

namespace cromohm {

namespace {

// The literal is in two pieces because "d" is a hexadecimal digit and would otherwise be taken
// into the escape before it.
constexpr std::string_view reversedNote = "le\xC3\xAD"
                                          "do desde el otro extremo";

// The four-band code the window's lists would show for a value, if any.
std::vector<Colour> listColours(ExactValue ohms, std::optional<int> tolerance)
{
    const auto positions = searchColours(ohms, ".").positions;
    if (!positions)
        return {};
    // The entries are dereferenced unchecked, which relies on the search giving only positions
    // that exist and on each multiplier in the list having a colour.
    std::vector<Colour> colours{static_cast<Colour>(lookUp(Band::First, positions->first)->value),
                                static_cast<Colour>(lookUp(Band::Second, positions->second)->value),
                                *colourOfMultiplier(lookUp(Band::Multiplier, positions->multiplier)->value)};
    // Without a tolerance the result stops at three colours; surface-mount codes come through here
    // that way.
    if (tolerance)
        colours.push_back(*colourOfTolerance(percent(*tolerance)));
    return colours;
}

MarkingReading fromValue(const ValueReading& value)
{
    MarkingReading reading;
    reading.ohms = value.ohms;
    if (value.tolerance)
        reading.tolerance = percent(*value.tolerance);
    // The colours are worked out from the value, not typed, and stay empty when the lists cannot
    // show it.
    reading.colours = listColours(value.ohms, value.tolerance);
    return reading;
}

MarkingReading fromBands(const BandCode& code, bool reversed)
{
    MarkingReading reading;
    reading.kind = MarkingKind::Bands;
    reading.ohms = code.ohms;
    // A single band is a jumper; its tolerance stays empty, so the texts leave it out.
    if (code.colours.size() > 1) // a jumper has no tolerance
        reading.tolerance = code.tolerance;
    reading.temperatureCoefficient = code.temperatureCoefficient;
    reading.colours = code.colours;
    reading.reversed = reversed;
    reading.silverAsGrey = code.silverAsGrey;
    std::vector<std::string_view> notes;
    if (reversed)
        notes.emplace_back(reversedNote);
    if (code.silverAsGrey)
        notes.emplace_back("el plateado de una cifra se lee como gris, 8");
    // A reversed reading can also have silver read as grey; the two notes are then joined by a
    // semicolon.
    for (const std::string_view note : notes)
        reading.note.append(reading.note.empty() ? "" : "; ").append(note);
    return reading;
}

MarkingResult readColours(const ColourWords& words)
{
    // One unknown word rejects the whole sequence, as the remaining colours would be read in the
    // wrong places.
    if (!words.reason.empty())
        return {{}, words.reason};
    const BandCodeResult typed = readBandCode(words.colours);
    std::vector<Colour> backwards(words.colours.rbegin(), words.colours.rend());
    // A sequence that is the same from both ends, such as brown, black, brown, is read once; the
    // empty result stands for no second reading.
    const BandCodeResult reversed = backwards == words.colours ? BandCodeResult{} : readBandCode(backwards);
    MarkingResult result;
    if (typed.code)
        result.readings.push_back(fromBands(*typed.code, false));
    if (reversed.code)
        result.readings.push_back(fromBands(*reversed.code, true));
    // If both directions fail, the reason given is that of the order the user typed.
    if (result.readings.empty())
        result.reason = typed.reason;
    return result;
}

// How a text with one mark read both ways was read.
std::string markNote(std::string_view text, bool grouping)
{
    // Finds the mark to quote in the note, the first point or comma in the text; a point stands in
    // when there is neither.
    const std::size_t at = text.find_first_of(".,");
    std::string note = "\xC2\xAB";
    note += at == std::string_view::npos ? '.' : text[at];
    note += grouping ? "\xC2\xBB separa los miles" : "\xC2\xBB como coma decimal";
    return note;
}

MarkingResult readWritten(std::string_view text, std::string_view decimalSeparator)
{
    MarkingResult result;
    const ReadResult value = readValue(text, decimalSeparator);
    if (value.reading) {
        result.readings.push_back(fromValue(*value.reading));
        if (value.alternative) {
            result.readings.push_back(fromValue(*value.alternative));
            // Read as grouping thousands, the mark gives the larger value: "4.700" is 4700 that
            // way and 4,7 the other. If the alternative is the smaller one, the first reading is
            // the one that groups. The two notes therefore always say opposite things.
            const bool firstGroups = value.alternative->ohms < value.reading->ohms;
            result.readings[0].note = markNote(text, firstGroups);
            result.readings[1].note = markNote(text, !firstGroups);
        }
    }
    std::string_view code = text;
    // Outer spaces are cut so that the code reader gets the bare code.
    while (!code.empty() && code.front() == ' ')
        code.remove_prefix(1);
    while (!code.empty() && code.back() == ' ')
        code.remove_suffix(1);
    // Runs even when the text was already read as a value: "472" is 472 Ω as written and 47 x 10^2
    // = 4,7 kΩ as a code, and both are offered.
    for (const SmdReading& smd : readSmdCode(code)) {
        MarkingReading reading;
        reading.kind = MarkingKind::Smd;
        reading.ohms = smd.ohms;
        reading.marking = smd.marking;
        reading.colours = listColours(smd.ohms, std::nullopt);
        result.readings.push_back(std::move(reading));
    }
    // The reason comes from the value reader, and only when the code reader found nothing either.
    if (result.readings.empty())
        result.reason = value.reason;
    return result;
}

// Readings that say the same value and tolerance once, the first kept.
void withoutRepeats(std::vector<MarkingReading>& readings)
{
    std::vector<MarkingReading> kept;
    for (MarkingReading& reading : readings) {
        // Values are compared by size, not by form, and a missing tolerance differs from a given
        // one: 4,7 kΩ and 4,7 kΩ ±5 % both stay.
        const bool seen = std::ranges::any_of(kept, [&](const MarkingReading& other) {
            return other.ohms == reading.ohms && other.tolerance == reading.tolerance;
        });
        // Moving is fine here, as the comparison looks only at readings already kept.
        if (!seen)
            kept.push_back(std::move(reading));
    }
    readings = std::move(kept);
}

// The limits are tested from the widest down and the first one met decides, so the order matters.
// A tolerance between two steps goes to the finer series: 3 % fails at 5 and gives E48, 0,5 %
// falls through to E192.
Series impliedSeries(Tolerance tolerance)
{
    if (tolerance >= percent(20))
        return Series::E6;
    if (tolerance >= percent(10))
        return Series::E12;
    if (tolerance >= percent(5))
        return Series::E24;
    if (tolerance >= percent(2))
        return Series::E48;
    if (tolerance >= percent(1))
        return Series::E96;
    return Series::E192;
}

} // namespace

bool inItsSeries(const MarkingReading& reading)
{
    // A jumper counts as standard before any series is asked, so it is not ranked behind other
    // readings.
    if (reading.ohms.significand == 0)
        return true;
    if (!reading.tolerance)
        return smallestSeries(reading.ohms).has_value();
    // The E24 exception matters for values such as 51 Ω ±1 %: E96 has 51,1 and not 51, yet the
    // value is in E24 and so accepted.
    return inSeries(reading.ohms, impliedSeries(*reading.tolerance))
           || (*reading.tolerance < percent(5) && inSeries(reading.ohms, Series::E24));
}

std::string seriesNote(const MarkingReading& reading, std::string_view decimalSeparator)
{
    if (reading.ohms.significand == 0)
        return "puente de 0 \xCE\xA9";
    const auto smallest = smallestSeries(reading.ohms);
    // The dereference holds because a non-zero value passes inItsSeries only by lying in some
    // series. The name given is the smallest series with the value, not the one the tolerance
    // implies.
    if (inItsSeries(reading))
        return "serie " + std::string(seriesName(*smallest));
    // With no tolerance, coming this far means the value is in no series at all, and E24 serves as
    // the yardstick.
    const Series expected = reading.tolerance ? impliedSeries(*reading.tolerance) : Series::E24;
    std::string note = "fuera de las series";
    // The value is standard, but not at this tolerance: 4,99 kΩ ±5 % is in E96 and not in E24, so
    // the note names both and then offers 5,1 kΩ.
    if (smallest)
        note = "serie " + std::string(seriesName(*smallest)) + ", no " + std::string(seriesName(expected));
    note.append("; el valor ").append(seriesName(expected)).append(" m\xC3\xA1s cercano es ");
    return note.append(withUnit(neighboursIn(reading.ohms, expected)->nearest, decimalSeparator));
}

MarkingResult readMarking(std::string_view text, std::string_view decimalSeparator)
{
    // Colour names never come with digits; a copy line pasted back ends with them.
    const bool digits = text.find_first_of("0123456789") != std::string_view::npos;
    // No words means the text names no colour, and it goes on to be read as a value or code.
    const auto words = digits ? std::nullopt : readColourWords(text);
    MarkingResult result = words ? readColours(*words) : readWritten(text, decimalSeparator);
    // Repeats go before sorting, so the reading kept is the one found first: the value before the
    // code, the typed direction before the reversed.
    withoutRepeats(result.readings);
    // Silver read as grey is a guess at what was meant, so it gives way too.
    std::ranges::stable_sort(result.readings, [](const MarkingReading& a, const MarkingReading& b) {
        // False sorts before true, so fitting the series counts first and silver read as grey only
        // breaks ties. Readings equal in both keep their order because the sort is stable.
        auto rank = [](const MarkingReading& reading) {
            return std::pair(!inItsSeries(reading), reading.silverAsGrey);
        };
        return rank(a) < rank(b);
    });
    return result;
}

std::string spokenMarkingLine(const MarkingReading& reading, std::string_view decimalSeparator)
{
    // Split for the same reason as reversedNote: the "d" would join the escape.
    static constexpr std::string_view codeWord = "; c\xC3\xB3"
                                                 "digo ";
    // Only the value and the tolerance pass through spokenText; the other parts are already words
    // or are added as they are.
    std::string line = spokenText(withUnit(reading.ohms, decimalSeparator));
    if (reading.tolerance)
        line.append(", ").append(spokenText(toleranceText(*reading.tolerance, decimalSeparator)));
    if (reading.temperatureCoefficient)
        line.append(", ").append(std::to_string(*reading.temperatureCoefficient)).append(" ppm por kelvin");
    if (!reading.marking.empty())
        line.append(codeWord).append(reading.marking);
    // Speech gives a surface-mount reading both its code and its colours, where markingLine shows
    // the code alone.
    if (!reading.colours.empty())
        line.append("; ").append(colourNames(reading.colours));
    if (!reading.note.empty())
        line.append("; ").append(reading.note);
    return line;
}

std::string colourNames(const std::vector<Colour>& colours)
{
    std::string names;
    for (const Colour colour : colours)
        names += (names.empty() ? "" : ", ") + std::string(colourName(colour));
    return names;
}

std::string valueText(const MarkingReading& reading, std::string_view decimalSeparator)
{
    std::string text = withUnit(reading.ohms, decimalSeparator);
    if (reading.tolerance)
        text.append(" ").append(toleranceText(*reading.tolerance, decimalSeparator));
    if (reading.temperatureCoefficient)
        text.append(" ").append(std::to_string(*reading.temperatureCoefficient)).append(" ppm/K");
    return text;
}

std::string markingLine(const MarkingReading& reading, std::string_view decimalSeparator)
{
    std::string line = valueText(reading, decimalSeparator);
    // The colours of a surface-mount reading are not on the part, so the brackets hold its code
    // instead.
    if (reading.kind == MarkingKind::Smd) {
        line.append(" (").append(reading.marking).append(")");
    } else if (!reading.colours.empty()) {
        line.append(" (").append(colourNames(reading.colours)).append(")");
    }
    if (reading.reversed)
        line.append(" desde el otro extremo");
    return line;
}

} // namespace cromohm
