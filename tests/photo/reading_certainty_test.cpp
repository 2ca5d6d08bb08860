#include "reading_certainty.h"

#include <gtest/gtest.h>

using cromohm::photo::DecodedBands;
using cromohm::photo::sureOfColours;

TEST(ReadingCertainty, AReadingFarLikelierThanTheRestMayFitItsColoursALittleWorse)
{
    struct Case {
        double probability;
        double fit;
        bool sure;
    };
    const Case cases[] = {
        {0.75, -9.0, true},    // likely enough, and well fitting
        {0.69, -9.0, false},   // not likely enough, however well it fits
        {0.99, -12.0, true},   // at the least fit for any sure reading
        {0.87, -12.1, false},  // a little worse, and not far likelier than the rest
        {0.88, -12.1, true},   // far likelier than the rest
        {0.90, -13.56, true},  // a phone's close-up, read with only the other cameras' tables
        {0.88, -14.0, true},   // at the least fit for those
        {0.99, -14.01, false}, // and no worse, however likely
    };
    for (const Case& c : cases) {
        DecodedBands reading;
        reading.probability = c.probability;
        reading.fit = c.fit;
        EXPECT_EQ(sureOfColours(reading), c.sure) << c.probability << " " << c.fit;
    }
}
