#include "photo_reader.h"

#include "band_code.h"
#include "band_colours.h"
#include "band_decoder.h"
#include "band_profile.h"
#include "body_finder.h"
#include "exposure.h"
#include "lab_colour.h"
#include "picture_colour.h"
#include "picture_noise.h"
#include "reading_certainty.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>

namespace cromohm::photo {

namespace {

constexpr std::size_t mostBands = 9; // more runs than this are no resistor's bands
constexpr std::size_t candidatesKept = 4;
// Bands on a shorter body are two or three pixels wide, and the camera's colour
// sampling blends each with its neighbours further than can be given back: of
// the labelled photos at a quarter of their size, bodies 35 to 40 pixels long
// were read wrong 3 times in the 23 they were read.
constexpr float fewestBodyPixels = 40.F;
// Under a light this dim, even once the photo is brightened, the body's lightness
// (bands and all) is a quarter or less of a usual photo's, and each band's colour
// a few levels of each channel, which the compression's noise decides.
constexpr float darkestBody = 16.F;
// How much better, in the mean log-likelihood of its bands' colours, a body's
// colours taken as its own must fit than made the usual beige: the beige of a
// camera that shows it tan, taken as its own, fitted up to 1.3 better, and read wrong.
constexpr double farBetterFit = 1.5;
// Bands narrower than this, in the photo's pixels, take in the body's colour
// about them: the camera's sampling and the compression blur them.
constexpr float narrowBandPixels = 12.F;
// Of such bands, one narrower than this share of the typical band takes in more
// of the body than the rest, and may be paler than its colour.
constexpr float narrowerThanTypical = 0.9F;

Point toPicture(const Body& body, float column, float row)
{
    const cv::Point2f along = (body.corners[2] - body.corners[1]) * (1.F / static_cast<float>(body.strip.cols));
    const cv::Point2f across = (body.corners[1] - body.corners[0]) * (1.F / static_cast<float>(body.strip.rows));
    const cv::Point2f p = body.corners[0] + along * column + across * row;
    return {p.x, p.y};
}

// A gold multiplier marks a part below ten ohms, and such parts carry a tolerance
// band. Where none was found, the gold may be a silver multiplier that took on the
// body's yellow: a tenfold error. (Gold is all but never taken for silver.)
bool mayBeSilverReadAsGold(const DecodedBands& reading)
{
    return !reading.toleranceBand && reading.colours.back() == Colour::Gold;
}

// A blue body is a metal-film part's, made to 1 or 2 %, which five bands mark:
// read as three, or as four ending in a tolerance band of a colour, one of its
// value bands was not found. (Four ending in gold mark such a part made to 5 %.)
bool lacksAValueBandOfABlueBody(const DecodedBands& reading)
{
    return !reading.toleranceBand || (reading.colours.size() == 4 && !isMetal(reading.colours.back()));
}

// Whether the body's colour blurs into its bands: the typical band is narrow in the photo.
bool blurredByTheBody(const BandProfile& profile, const Body& body)
{
    return typicalBandPixels(profile, body) < narrowBandPixels;
}

Colour likeliestColour(const BandEvidence& band)
{
    std::size_t best = 0;
    for (std::size_t c = 1; c < bandColours.size(); ++c) {
        if (bestLikelihood(band, c) > bestLikelihood(band, best))
            best = c;
    }
    return bandColours[best];
}

std::vector<Point> outlineOf(const Body& body)
{
    std::vector<Point> outline;
    for (const cv::Point2f& corner : body.corners)
        outline.push_back({corner.x, corner.y});
    return outline;
}

// A body that cannot be read, and why.
PhotoReading unreadable(const Body& body, const char* why)
{
    PhotoReading reading;
    reading.outline = outlineOf(body);
    reading.reason = why;
    return reading;
}

// The bands found on a body, and the readings they allow.
struct BandsRead {
    BandProfile profile;
    PhotoReading reading;
    double fit = 0; // the likeliest reading's
};

// Finds the bands of a body balanced so, and reads them.
BandsRead readBands(const Body& body, Highlights highlights, BeigeBody beige = BeigeBody::TheUsual)
{
    BandsRead read{findBands(body, highlights, beige), {}};
    const BandProfile& profile = read.profile;
    PhotoReading& reading = read.reading;
    reading.outline = outlineOf(body);
    const std::span<const LookTable> looks = tablesUnderEveryLook(profile.blueBody);
    const int typicalWidth = typicalBandWidth(profile);
    const std::optional<cv::Vec3f> blurredInto =
        blurredByTheBody(profile, body) ? std::optional(profile.bodyLab) : std::nullopt;
    std::vector<BandEvidence> evidence;
    for (const StripBand& band : profile.bands) {
        const bool paler =
            blurredInto
            && static_cast<float>(band.end - band.begin) < narrowerThanTypical * static_cast<float>(typicalWidth);
        std::vector<ColourLikelihoods> likelihood;
        for (const LookTable& look : looks) {
            likelihood.push_back(paler ? blurredColourLikelihoods(band.lab, *blurredInto, look.table)
                                       : colourLikelihoods(band.lab, look.table));
        }
        // A faint band is the body's colour blended with a metal's. On a beige body one
        // paler in colour than the body is no likelier gold than silver, for gold is more
        // colourful than beige; nor is it surely silver, for a washed-out pigment is as faint.
        if (band.faint && !profile.blueBody && chroma(band.lab) < chroma(profile.bodyLab)) {
            constexpr std::size_t gold = bandIndexOf(Colour::Gold);
            for (ColourLikelihoods& table : likelihood)
                table[gold] = std::min(table[gold], table[bandIndexOf(Colour::Silver)]);
        }
        evidence.push_back({static_cast<float>(band.begin), static_cast<float>(band.end), std::move(likelihood),
                            band.lab, band.faint});
        const float middle = 0.5F * static_cast<float>(band.begin + band.end);
        reading.bands.push_back({toPicture(body, middle, 0.F),
                                 toPicture(body, middle, static_cast<float>(body.strip.rows)),
                                 likeliestColour(evidence.back())});
    }
    if (evidence.size() < 3 || evidence.size() > mostBands) {
        reading.reason = "No se distinguen las franjas del resistor.";
        return read;
    }
    std::vector<double> priors;
    for (const LookTable& look : looks)
        priors.push_back(priorGiven(look, profile.beigeChroma));
    // A blue body blended into a band turns its hue: a brown band so paled passes for a red one.
    const std::optional<cv::Vec3f> paling = profile.blueBody ? std::nullopt : std::optional(profile.bodyLab);
    const std::vector<DecodedBands> decoded =
        decodeBands(evidence, static_cast<float>(profile.bodyBegin), static_cast<float>(profile.bodyEnd), priors,
                    blurredInto, paling);
    // The likeliest few, and the likeliest from the other end, which turning the photo over shows.
    for (const DecodedBands& d : decoded) {
        const bool otherEnd = d.fromRight != decoded.front().fromRight;
        const bool otherEndListed = std::any_of(reading.candidates.begin(), reading.candidates.end(),
                                                [&](const PhotoCandidate& c) { return c.fromRight == d.fromRight; });
        if (reading.candidates.size() < candidatesKept || (otherEnd && !otherEndListed))
            reading.candidates.push_back({d.colours, d.toleranceBand, d.fromRight, d.first, d.probability});
    }
    if (reading.candidates.empty()) {
        reading.reason = "Los colores de las franjas no forman ningún código.";
        return read;
    }
    // Parts are made in their series, a value outside it comes of a colour misread;
    // value bands pitched unevenly leave room for one not found, and so does a run
    // of a blue body's hue, as wide as a band, left out between two; and three ending
    // in gold may end in silver. Each says so, however likely the reading.
    const DecodedBands& likeliest = decoded.front();
    read.fit = likeliest.fit;
    if (!sureOfColours(likeliest)) {
        reading.reason = "No hay certeza sobre los colores de las franjas.";
    } else if (!likeliest.inSeries) {
        reading.reason = "El valor leído no es de ninguna serie normalizada: algún color estará mal leído.";
    } else if (likeliest.bandMissed || profile.ownHueBetweenBands
               || (profile.blueBody && lacksAValueBandOfABlueBody(likeliest))) {
        reading.reason = "Parece faltar una franja entre las que se ven.";
    } else if (mayBeSilverReadAsGold(likeliest)) {
        reading.reason = "No se ve la franja de tolerancia, y la dorada podría ser plateada.";
    } else {
        reading.sure = true;
    }
    return read;
}

// A sure reading before an unsure one, and of two alike the one whose likeliest
// value is likelier: unsure, the candidates to choose from are the better ones.
bool readsBetter(const PhotoReading& one, const PhotoReading& than)
{
    if (one.sure != than.sure)
        return one.sure;
    const auto likeliest = [](const PhotoReading& r) {
        return r.candidates.empty() ? 0.0 : r.candidates.front().probability;
    };
    return likeliest(one) > likeliest(than);
}

// Whether a reading is one of the two likeliest of another.
bool amongTheTwoLikeliest(const PhotoCandidate& candidate, const PhotoReading& of)
{
    const std::size_t two = std::min<std::size_t>(2, of.candidates.size());
    return std::any_of(of.candidates.begin(), of.candidates.begin() + static_cast<std::ptrdiff_t>(two),
                       [&](const PhotoCandidate& c) { return c.colours == candidate.colours; });
}

// Whether one reading's likeliest candidate reads as many bands as another's, or
// more: a balance that loses a band, its fit a mean over the bands left, explains less.
bool readsAsManyBands(const PhotoReading& one, const PhotoReading& than)
{
    return !one.candidates.empty() && !than.candidates.empty()
           && one.candidates.front().colours.size() >= than.candidates.front().colours.size();
}

// What a candidate's value bands give, whatever its tolerance.
std::optional<ExactValue> valueOf(const PhotoCandidate& candidate)
{
    const BandCodeResult read = readBandCode(candidate.colours);
    if (!read.code)
        return std::nullopt;
    return normalised(read.code->ohms);
}

// Whether one reading's likeliest value is among another's candidates, or that
// one has none: a strip read across less of the body's middle sees its bands less
// well, and only chooses between what they allow.
bool amongItsCandidates(const PhotoReading& one, const PhotoReading& of)
{
    if (of.candidates.empty())
        return true;
    if (one.candidates.empty())
        return false;
    const std::optional<ExactValue> value = valueOf(one.candidates.front());
    return std::any_of(of.candidates.begin(), of.candidates.end(),
                       [&](const PhotoCandidate& c) { return valueOf(c) == value; });
}

// The candidates of two readings the colours cannot choose between, each
// reading taken as likely as the other: one for each value, as either lists it
// likelier.
void mergeCandidates(const PhotoReading& other, PhotoReading& reading)
{
    std::vector<PhotoCandidate>& merged = reading.candidates;
    for (PhotoCandidate& c : merged)
        c.probability /= 2;
    for (const PhotoCandidate& c : other.candidates) {
        const auto same = std::find_if(merged.begin(), merged.end(),
                                       [&](const PhotoCandidate& m) { return valueOf(m) == valueOf(c); });
        if (same == merged.end()) {
            merged.push_back(c);
            merged.back().probability /= 2;
            continue;
        }
        const double both = same->probability + c.probability / 2;
        if (c.probability / 2 > same->probability)
            *same = c;
        same->probability = both;
    }
    std::stable_sort(merged.begin(), merged.end(),
                     [](const PhotoCandidate& a, const PhotoCandidate& b) { return a.probability > b.probability; });
}

// The bands of this body, and the readings they allow.
PhotoReading readBody(const Body& body)
{
    if (lengthInPixels(body) < fewestBodyPixels)
        return unreadable(body, "El resistor se ve demasiado pequeño en la foto: acérquese o use más resolución.");
    const cv::Scalar mean = cv::mean(body.strip, body.stripMask);
    const cv::Vec3f meanRgb(static_cast<float>(mean[0]), static_cast<float>(mean[1]), static_cast<float>(mean[2]));
    if (rgbToLab(meanRgb * (1.F / 255.F))[0] < darkestBody)
        return unreadable(body, "La foto está demasiado oscura: ilumine más el resistor.");

    BandsRead usual = readBands(body, Highlights::GreyishAsTheLight);
    // A tan or a yellow body passes for the usual beige as a warm camera shows it, and
    // a grey one for beige a cool light greyed; made that beige, a gold band on it
    // turns silver, or a silver one gold. Where a grey backdrop balanced the colours,
    // the bands as they are may fit their colours far better. Where they fit
    // better, but not far better, and give another value, the colours cannot tell
    // the two apart: a camera that renders hues its own way turns brown bands
    // toward red, or red ones toward orange, and each balance reads one of them.
    if (usual.profile.mayBeItsOwnColour && !usual.reading.candidates.empty()) {
        BandsRead own = readBands(body, Highlights::GreyishAsTheLight, BeigeBody::ItsOwnColour);
        if (own.reading.sure && readsAsManyBands(own.reading, usual.reading)) {
            if (own.fit > usual.fit + farBetterFit)
                return std::move(own.reading);
            if (usual.reading.sure && own.fit > usual.fit
                && valueOf(own.reading.candidates.front()) != valueOf(usual.reading.candidates.front())) {
                usual.reading.sure = false;
                usual.reading.reason = "No hay certeza sobre los colores de las franjas.";
                // Its candidates name the bands it found: where the other balance cut
                // them otherwise, they would be marked on the wrong ones.
                if (own.reading.bands.size() == usual.reading.bands.size())
                    mergeCandidates(own.reading, usual.reading);
            }
        }
    }
    // A blue body's highlights close up shine blue, of the body or of a cool light.
    // Where the reading is left between a few, the one of its two likeliest that
    // all of the highlights' colour, taken as the light's, makes sure is taken.
    const std::vector<PhotoCandidate>& candidates = usual.reading.candidates;
    const bool undecided = !candidates.empty() && !likelyEnough(candidates.front().probability);
    if (usual.profile.blueBody && !body.backdrop && undecided) {
        PhotoReading lit = readBands(body, Highlights::WhollyTheLight).reading;
        if (lit.sure && amongTheTwoLikeliest(lit.candidates.front(), usual.reading))
            return lit;
    }
    return std::move(usual.reading);
}

} // namespace

PhotoReading readPhoto(const Picture& picture)
{
    PhotoReading reading;
    if (picture.rgb == nullptr || picture.width < 16 || picture.height < 16) {
        reading.reason = "La imagen es demasiado pequeña para ver un resistor.";
        return reading;
    }
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-const-cast): read only, cv::Mat has no const view
    const cv::Mat rgb =
        quietened(exposedEnough(cv::Mat(picture.height, picture.width, CV_8UC3, const_cast<unsigned char*>(picture.rgb),
                                        static_cast<std::size_t>(picture.stride))));
    const BodySearch search = findBody(rgb);
    if (!search.body) {
        reading.reason = search.reason;
        return reading;
    }
    // Looked for where the resistor lies first, where a photo in colour shows it at once.
    const std::vector<cv::Point2f> corners(std::begin(search.body->corners), std::end(search.body->corners));
    const cv::Rect around = cv::boundingRect(corners) & cv::Rect(0, 0, rgb.cols, rgb.rows);
    if (!showsColour(rgb(around)) && !showsColour(rgb)) {
        reading.outline = outlineOf(*search.body);
        reading.reason = "La foto está en blanco y negro: fotografíe el resistor en color.";
        return reading;
    }
    reading = readBody(*search.body);
    // Close up, wide dark bands can cut the body into pieces, and a piece pass for
    // the body: a picture long enough to be all body is read whole as well, and the
    // surer reading kept.
    if (search.mayBeAllBody) {
        if (PhotoReading whole = readBody(wholePicture(rgb)); readsBetter(whole, reading))
            reading = std::move(whole);
    }
    // A close crop turned in the picture may leave its first or last band across a
    // corner, beyond the strip along its middle: unsure, it is read leaning toward them.
    if (!reading.sure && (search.mayBeAllBody || search.allBody)) {
        if (const std::optional<Body> leaning = leaningToTheCorners(rgb)) {
            if (PhotoReading leaned = readBody(*leaning);
                readsBetter(leaned, reading) && amongItsCandidates(leaned, reading))
                reading = std::move(leaned);
        }
    }
    return reading;
}

} // namespace cromohm::photo
