#include "reading_certainty.h"

namespace cromohm::photo {

namespace {

// Likely enough (and so over twice as likely as the next): on cameras not learnt
// from, readings less likely than this are wrong as often as right.
constexpr double sureProbability = 0.7;
constexpr double leastSureFit = -12.0; // mean log-likelihood of the colours, per band
// A camera not learnt from shows every colour a little off, and its right
// readings fit about as poorly as misread ones: one far likelier than the rest
// may fit worse, as a phone's close-ups do with only the other cameras' tables.
constexpr double clearlyLikeliest = 0.88;
constexpr double leastFitOfTheClearlyLikeliest = -14.0;

} // namespace

bool likelyEnough(double probability) { return probability >= sureProbability; }

bool sureOfColours(const DecodedBands& likeliest)
{
    if (!likelyEnough(likeliest.probability))
        return false;
    return likeliest.fit >= leastSureFit
           || (likeliest.probability >= clearlyLikeliest && likeliest.fit >= leastFitOfTheClearlyLikeliest);
}

} // namespace cromohm::photo
