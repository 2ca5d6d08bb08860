/*
 * Turns a reading into list positions in two steps, first the value and then the tolerance, and
 * fills in the positions only once both have passed, so a refused reading leaves them empty and
 * carries a reason.
 */
#include "list_choice.h"

#include "band_tables.h"

namespace cromohm {

ListChoice listChoiceFor(const MarkingReading& reading, std::string_view decimalSeparator)
{
    ListChoice choice;
    ColourSearch search = searchColours(reading.ohms, decimalSeparator);
    if (!search.positions) {
        choice.reason = std::move(search.reason);
        choice.nearest = search.nearestE24;
        return choice;
    }
    if (reading.tolerance) {
        const int hundredths = reading.tolerance->hundredths;
        // Only whole percentages are looked up: 500 hundredths become 5, while 50 (0,5 %) leave a
        // remainder and count as not listed.
        const int position = hundredths % 100 == 0 ? positionOf(Band::Tolerance, hundredths / 100) : -1;
        if (position < 0) {
            choice.reason =
                "Las listas no tienen la tolerancia " + toleranceText(*reading.tolerance, decimalSeparator) + ".";
            choice.nearest = reading.ohms;
            return choice;
        }
        choice.tolerance = position;
    }
    choice.positions = search.positions;
    return choice;
}

} // namespace cromohm
