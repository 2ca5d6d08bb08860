#include "band_decoder.h"

#include "band_code.h"
#include "band_pitch.h"
#include "marking_reading.h"
#include "standard_series.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <utility>

namespace cromohm::photo {

namespace {

// Scores are log-likelihoods; these are the priors, in the same units.
// A band left out is scored as if its colour were anything at all: the log
// density of a uniform spread over the Lab colours bands have (some 100 units of
// lightness by 66 of each colour axis; at 12, a dim gold tolerance band cost
// more read than left out, and the rest was taken for a three-band code).
constexpr double strayBandScore = -13.0;
constexpr double outOfSeriesCost = 6.0; // a value outside the series its tolerance implies
constexpr double clusterReward = 2.0;   // bands nearer one end, where no tolerance band was seen
constexpr double gapWeight = 5.0;       // per unit of the log of the ratio of the tolerance gap to the first
constexpr double gapLimit = 4.0;
constexpr double endWeight = 1.0; // per unit of the log of the ratio of the far end's room to the near end's
constexpr double endLimit = 2.0;
constexpr double unlikeTwinsCost = 6.0;         // two bands alike given different colours
constexpr float twinDistance = 8.F;             // Lab distance under which two bands look alike
constexpr double unlikeSameCost = 2.0;          // two bands unalike given one colour
constexpr float strangerDistance = 12.F;        // Lab distance over which two bands look unalike
constexpr float muchNarrower = 0.75F;           // of another band's width
constexpr float runTogetherWidth = 2.5F;        // times the usual band's width, of two bands run together
constexpr double temperature = 1.5;             // spreads the scores into probabilities
constexpr std::size_t coloursPerBand = 4;       // the likeliest colours tried for each band
constexpr double toleranceShownShare = 1.0 / 3; // of a value's likeliest reading, to show its tolerance band instead

// Whether a band is as wide as two or more: a compressed or small photo blurs two
// bands of like colour into one run, and the reading lacks one.
bool twoRunTogether(std::span<const BandEvidence> ordered)
{
    std::vector<float> widths;
    widths.reserve(ordered.size());
    for (const BandEvidence& band : ordered)
        widths.push_back(band.end - band.begin);
    const auto middle = widths.begin() + static_cast<std::ptrdiff_t>(widths.size() / 2);
    std::nth_element(widths.begin(), middle, widths.end());
    const float usual = *middle;
    return std::any_of(ordered.begin(), ordered.end(),
                       [&](const BandEvidence& band) { return band.end - band.begin >= runTogetherWidth * usual; });
}

enum class Place { Digit, Multiplier, Tolerance, Coefficient };

bool admits(Place place, Colour colour)
{
    switch (place) {
    case Place::Digit:
        return digitOf(colour).has_value();
    case Place::Multiplier:
        return multiplierOf(colour).has_value();
    case Place::Tolerance:
        return toleranceOf(colour).has_value();
    case Place::Coefficient:
        return temperatureCoefficientOf(colour).has_value();
    }
    return false;
}

// What each band of a marking of this many bands gives; three bands have no tolerance band.
std::vector<Place> placesOf(std::size_t bands)
{
    switch (bands) {
    case 3:
        return {Place::Digit, Place::Digit, Place::Multiplier};
    case 4:
        return {Place::Digit, Place::Digit, Place::Multiplier, Place::Tolerance};
    case 5:
        return {Place::Digit, Place::Digit, Place::Digit, Place::Multiplier, Place::Tolerance};
    case 6:
        return {Place::Digit, Place::Digit, Place::Digit, Place::Multiplier, Place::Tolerance, Place::Coefficient};
    default:
        return {};
    }
}

struct Scored {
    DecodedBands reading;
    double score = 0;
    ExactValue ohms;
};

// The gap before the last band against the first gap: a tolerance band stands
// apart. Graded, since the gaps are measured and not known.
double gapPrior(std::span<const BandEvidence> bands)
{
    if (bands.size() < 4)
        return 0;
    const float first = bands[1].begin - bands[0].end;
    const float last = bands.back().begin - bands[bands.size() - 2].end;
    const double ratio = (std::max(last, 0.F) + 1.0) / (std::max(first, 0.F) + 1.0);
    return std::clamp(gapWeight * std::log(ratio), -gapLimit, gapLimit);
}

// The first band lies nearer its end of the body than the last band lies to the other.
double endPrior(std::span<const BandEvidence> bands, float length)
{
    const float lead = std::max(bands.front().begin, 0.F);
    const float trail = std::max(length - bands.back().end, 0.F);
    const double ratio = (trail + 1.0) / (lead + 1.0);
    return std::clamp(endWeight * std::log(ratio), -endLimit, endLimit);
}

// How common a marking is, apart from its colours' fit: values over ten
// megohms, the finest tolerances and temperature coefficients are rare,
// and the finest of all (orange, yellow, grey: 0,05 % and below) all but never
// banded; four-band parts mostly carry gold or silver, five-band parts brown
// (1 %), and red (2 %) is as seldom seen on either. Parts of 5 % and coarser
// are mostly stocked in E12 values, though E24 allows twice as many. Parts
// below ten ohms, with a gold or silver multiplier, carry a tolerance band.
double markingPrior(const std::vector<Colour>& colours, bool toleranceBand, ExactValue ohms)
{
    const std::size_t count = colours.size();
    const std::size_t multiplierPlace = count >= 5 ? 3 : 2;
    double prior = 0;
    if (ohms >= ExactValue{1, 9}) {
        prior -= 10;
    } else if (ohms > ExactValue{1, 7}) {
        prior -= 3;
    }
    const Colour tolerance = toleranceBand ? colours[multiplierPlace + 1] : Colour::None;
    if (toleranceBand) {
        const bool fourBands = count == 4;
        switch (tolerance) {
        case Colour::Gold:
            prior -= fourBands ? 0 : 1.5;
            break;
        case Colour::Silver:
            prior -= fourBands ? 1 : 3;
            break;
        case Colour::Brown:
            prior -= fourBands ? 2 : 0;
            break;
        case Colour::Red:
            prior -= 2.5;
            break;
        case Colour::Orange:
        case Colour::Yellow:
        case Colour::Grey:
            prior -= 7;
            break;
        default:
            prior -= fourBands ? 5 : 3;
            break;
        }
    }
    if (count == 6)
        prior -= 3;
    if (!toleranceBand && isMetal(colours.back()))
        prior -= 1;
    const bool coarse = tolerance == Colour::Gold || tolerance == Colour::Silver || tolerance == Colour::None;
    if (coarse && !inSeries(ohms, Series::E12))
        prior -= 1.5;
    return prior;
}

// Two bands that look alike, or unlike, under one light: one colour looks
// alike on one body, whatever the light, and unlike another.
struct TellingPair {
    std::size_t first = 0;
    std::size_t second = 0;
    bool alike = false;
    bool narrowerPaler = false; // unlike, but the narrower near a blend of the other with the body
};

// How far a band's colour lies from any blend of another band's with the body's.
float distanceFromBlend(const cv::Vec3f& band, const cv::Vec3f& other, const cv::Vec3f& body)
{
    const cv::Vec3f toward = body - other;
    const float share = std::clamp((band - other).dot(toward) / std::max(toward.dot(toward), 1.F), 0.F, 1.F);
    const cv::Vec3f d = band - (other + toward * share);
    return std::sqrt(d.dot(d));
}

// Bands into which the body blurs may be of one colour, one of them paler for
// being narrower: they look unlike only where neither lies near a blend of the
// other with the body. Wherever a photo is blurred, a band much narrower than
// another takes in more of the body: the two may be of one colour, the narrower
// near a blend of the other with the body.
std::vector<TellingPair> tellingPairs(std::span<const BandEvidence> bands, const std::optional<cv::Vec3f>& blurredInto,
                                      const std::optional<cv::Vec3f>& body)
{
    const auto width = [&](std::size_t i) { return bands[i].end - bands[i].begin; };
    std::vector<TellingPair> pairs;
    for (std::size_t i = 0; i < bands.size(); ++i) {
        for (std::size_t j = i + 1; j < bands.size(); ++j) {
            const cv::Vec3f d = bands[i].lab - bands[j].lab;
            const float distance = std::sqrt(d.dot(d));
            float apart = distance;
            if (blurredInto) {
                apart = std::min({apart, distanceFromBlend(bands[i].lab, bands[j].lab, *blurredInto),
                                  distanceFromBlend(bands[j].lab, bands[i].lab, *blurredInto)});
            }
            float narrowerApart = apart;
            if (body && width(i) < muchNarrower * width(j)) {
                narrowerApart = std::min(apart, distanceFromBlend(bands[i].lab, bands[j].lab, *body));
            } else if (body && width(j) < muchNarrower * width(i)) {
                narrowerApart = std::min(apart, distanceFromBlend(bands[j].lab, bands[i].lab, *body));
            }
            if (distance < twinDistance || apart > strangerDistance)
                pairs.push_back({i, j, distance < twinDistance, narrowerApart <= strangerDistance});
        }
    }
    return pairs;
}

// What the colours given cost against how alike the bands look.
double likenessCost(const std::vector<TellingPair>& pairs, const std::vector<Colour>& colours)
{
    double cost = 0;
    for (const TellingPair& pair : pairs) {
        const bool oneColour = colours[pair.first] == colours[pair.second];
        // Not a metal: a silver band that took on a beige body's yellow lies near a
        // blend of a gold one with the body, and is no paler gold.
        const bool paler = pair.narrowerPaler && !isMetal(colours[pair.first]);
        if (pair.alike && !oneColour) {
            cost += unlikeTwinsCost;
        } else if (!pair.alike && oneColour && !paler) {
            cost += unlikeSameCost;
        }
    }
    return cost;
}

// The log-likelihood of the colours under any one table, each as likely as its prior says.
double mixedFit(const std::vector<double>& fits, std::span<const double> priors)
{
    const double best = *std::max_element(fits.begin(), fits.end());
    double sum = 0;
    double total = 0;
    for (std::size_t t = 0; t < fits.size(); ++t) {
        const double prior = priors.empty() ? 1.0 : priors[t];
        sum += prior * std::exp(fits[t] - best);
        total += prior;
    }
    return best + std::log(sum / total);
}

// Whether a band was missed between the first three. Three bands are the fewest a
// reading takes, so no other reading tells; and four ending in a tolerance band
// of a colour, as five-band parts carry, are mostly a five-band part's with one
// of its value bands not found.
bool missedBetween(std::span<const BandEvidence> bands)
{
    const auto centre = [&](std::size_t i) { return (bands[i].begin + bands[i].end) / 2; };
    return pitchedUnevenly(std::abs(centre(1) - centre(0)), std::abs(centre(2) - centre(1)));
}

// Scores every admitted colour sequence of these bands, among the likeliest colours of each.
void scoreSequence(std::span<const BandEvidence> ordered, const std::vector<Place>& places, bool toleranceBand,
                   const DecodedBands& base, double prior, std::span<const double> tablePriors,
                   const std::optional<cv::Vec3f>& blurredInto, const std::optional<cv::Vec3f>& body,
                   std::vector<Scored>& out)
{
    std::vector<std::vector<std::size_t>> choices;
    for (std::size_t i = 0; i < ordered.size(); ++i) {
        std::vector<std::size_t> allowed;
        for (std::size_t c = 0; c < bandColours.size(); ++c) {
            const Colour colour = bandColours[c];
            if (admits(places[i], colour) && !(i == 0 && colour == Colour::Black)
                && (isMetal(colour) || !ordered[i].metalOnly))
                allowed.push_back(c);
        }
        std::sort(allowed.begin(), allowed.end(), [&](std::size_t a, std::size_t b) {
            return bestLikelihood(ordered[i], a) > bestLikelihood(ordered[i], b);
        });
        // A faint band in a place no metal takes: no reading of these bands.
        if (allowed.empty())
            return;
        allowed.resize(std::min(allowed.size(), coloursPerBand));
        choices.push_back(std::move(allowed));
    }
    const std::vector<TellingPair> pairs = tellingPairs(ordered, blurredInto, body);
    // Three value bands are the first three of a reading of three or four.
    const bool unevenValueBands = ordered.size() <= 4 && missedBetween(ordered.first(3));
    const bool runTogether = twoRunTogether(ordered);
    const std::size_t tables = ordered.front().likelihood.size();
    std::vector<double> fits(tables);
    std::vector<std::size_t> pick(ordered.size(), 0);
    while (true) {
        std::vector<Colour> colours;
        std::fill(fits.begin(), fits.end(), 0.0);
        for (std::size_t i = 0; i < ordered.size(); ++i) {
            const std::size_t c = choices[i][pick[i]];
            colours.push_back(bandColours[c]);
            for (std::size_t t = 0; t < tables; ++t)
                fits[t] += ordered[i].likelihood[t][c];
        }
        const double fit = mixedFit(fits, tablePriors);
        double score = prior + fit;
        if (const BandCodeResult code = readBandCode(colours); code.code) {
            MarkingReading reading;
            reading.kind = MarkingKind::Bands;
            reading.ohms = code.code->ohms;
            if (toleranceBand)
                reading.tolerance = code.code->tolerance;
            // Two value bands and no tolerance band: the parts printed so are of the E24 series or coarser.
            const bool inSeriesOfItsBands =
                toleranceBand ? inItsSeries(reading) : inSeries(code.code->ohms, Series::E24);
            if (!inSeriesOfItsBands)
                score -= outOfSeriesCost;
            score -= likenessCost(pairs, colours);
            score += markingPrior(colours, toleranceBand, code.code->ohms);
            DecodedBands decoded = base;
            decoded.fit = fit / static_cast<double>(ordered.size());
            decoded.colours = std::move(colours);
            decoded.toleranceBand = toleranceBand;
            decoded.inSeries = inSeriesOfItsBands;
            decoded.bandMissed =
                runTogether || (unevenValueBands && (!toleranceBand || !isMetal(decoded.colours.back())));
            out.push_back({std::move(decoded), score, code.code->ohms});
        }
        std::size_t i = 0;
        while (i < pick.size() && ++pick[i] == choices[i].size())
            pick[i++] = 0;
        if (i == pick.size())
            break;
    }
}

// The value bands start nearer their end of the body than the last band
// lies to the other: where a tolerance band was not seen, its room shows. No
// band lies flush with the body's end: where one does, light washed the end
// beyond it into the backdrop, and how much room it had is not known.
double clusterPrior(std::span<const BandEvidence> bands, float length)
{
    constexpr float flush = 0.25F; // of the band's width
    const float lead = bands.front().begin;
    const float trail = length - bands.back().end;
    if (lead < flush * (bands.front().end - bands.front().begin)
        || trail < flush * (bands.back().end - bands.back().begin))
        return 0;
    if (trail > 1.5F * lead)
        return clusterReward;
    if (lead > 1.5F * trail)
        return -clusterReward;
    return 0;
}

} // namespace

double bestLikelihood(const BandEvidence& band, std::size_t colour)
{
    double best = -std::numeric_limits<double>::infinity();
    for (const ColourLikelihoods& table : band.likelihood)
        best = std::max(best, table[colour]);
    return best;
}

std::vector<DecodedBands> decodeBands(std::span<const BandEvidence> bands, float bodyBegin, float bodyEnd,
                                      std::span<const double> tablePriors, const std::optional<cv::Vec3f>& blurredInto,
                                      const std::optional<cv::Vec3f>& body)
{
    std::vector<Scored> scored;
    for (std::size_t first = 0; first < bands.size(); ++first) {
        for (std::size_t count = 3; count <= 6 && first + count <= bands.size(); ++count) {
            // Three bands are a reading only where at most one other was found: a
            // tolerance band not seen leaves no second one out.
            if (count == 3 && bands.size() > 4)
                continue;
            const double stray = strayBandScore * static_cast<double>(bands.size() - count);
            for (const bool fromRight : {false, true}) {
                std::vector<BandEvidence> ordered(bands.begin() + static_cast<std::ptrdiff_t>(first),
                                                  bands.begin() + static_cast<std::ptrdiff_t>(first + count));
                if (fromRight) {
                    std::reverse(ordered.begin(), ordered.end());
                    for (BandEvidence& band : ordered) {
                        const float begin = bodyEnd - band.end;
                        band.end = bodyEnd - band.begin;
                        band.begin = begin;
                    }
                } else {
                    for (BandEvidence& band : ordered) {
                        band.begin -= bodyBegin;
                        band.end -= bodyBegin;
                    }
                }
                DecodedBands base{{}, false, fromRight, first, count, 0};
                // Three bands: three value bands, or a tolerance band not seen.
                const bool withTolerance = count >= 4;
                const double prior = withTolerance ? gapPrior(ordered) + endPrior(ordered, bodyEnd - bodyBegin)
                                                   : clusterPrior(ordered, bodyEnd - bodyBegin);
                scoreSequence(ordered, placesOf(count), withTolerance, base, stray + prior, tablePriors, blurredInto,
                              body, scored);
            }
        }
    }
    if (scored.empty())
        return {};
    const double best = std::max_element(scored.begin(), scored.end(), [](const Scored& a, const Scored& b) {
                            return a.score < b.score;
                        })->score;
    double total = 0;
    for (const Scored& s : scored)
        total += std::exp((s.score - best) / temperature);

    // One reading per value, holding the probability of all its readings.
    std::vector<DecodedBands> result;
    std::vector<double> likeliest; // the probability of each value's likeliest reading
    // Each value's place in them, by its digits and exponent: many bands found make
    // tens of thousands of readings.
    std::map<std::pair<std::uint64_t, int>, std::size_t> placeOf;
    std::sort(scored.begin(), scored.end(), [](const Scored& a, const Scored& b) { return a.score > b.score; });
    for (const Scored& s : scored) {
        const double probability = std::exp((s.score - best) / temperature) / total;
        const ExactValue value = normalised(s.ohms);
        const auto [place, isNew] = placeOf.try_emplace({value.significand, value.exponent}, result.size());
        if (isNew) {
            likeliest.push_back(probability);
            result.push_back(s.reading);
            result.back().probability = probability;
            continue;
        }
        const std::size_t at = place->second;
        DecodedBands& reading = result[at];
        // A band read as the value's tolerance band, not far less likely than left
        // out, was seen: the reading shows it, its value as sure, as well fitting and
        // as whole as the likelier reading made it.
        if (!reading.toleranceBand && s.reading.toleranceBand && probability >= toleranceShownShare * likeliest[at]) {
            const DecodedBands likelier = reading;
            reading = s.reading;
            reading.probability = likelier.probability;
            reading.fit = likelier.fit;
            reading.bandMissed = likelier.bandMissed;
        } else if (reading.toleranceBand && !s.reading.toleranceBand) {
            // The same value with its tolerance band left out: a pale tolerance band
            // makes the value no less sure for being read.
            reading.fit = std::max(reading.fit, s.reading.fit);
        }
        reading.probability += probability;
    }
    std::stable_sort(result.begin(), result.end(),
                     [](const DecodedBands& a, const DecodedBands& b) { return a.probability > b.probability; });
    return result;
}

} // namespace cromohm::photo
