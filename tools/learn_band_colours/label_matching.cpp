#include "label_matching.h"

using cromohm::Colour;
using namespace cromohm::photo;

namespace {

constexpr double strayBandCost = 12.0;

// The colour a band is learnt as: the label's, or where it names none (a
// tolerance band the source did not give), the metal the band looks more
// like, as the collections that leave it out show gold or silver there.
std::size_t colourOf(const std::optional<Colour>& known, const std::array<double, bandColours.size()>& likelihoods)
{
    if (known)
        return bandIndexOf(*known);
    const std::size_t gold = bandIndexOf(Colour::Gold);
    const std::size_t silver = bandIndexOf(Colour::Silver);
    return likelihoods[gold] >= likelihoods[silver] ? gold : silver;
}

} // namespace

std::vector<MatchedBand> matchedToLabel(std::span<const cv::Vec3f> bands, std::span<const std::optional<Colour>> known,
                                        std::span<const ColourStatistics, bandColours.size()> table)
{
    double best = -1e300;
    std::vector<MatchedBand> result;
    const std::size_t n = known.size();
    std::vector<std::array<double, bandColours.size()>> likelihoods;
    for (const cv::Vec3f& band : bands)
        likelihoods.push_back(colourLikelihoods(band, table));
    for (std::size_t offset = 0; offset + n <= bands.size(); ++offset) {
        for (const bool reversed : {false, true}) {
            double score = -strayBandCost * static_cast<double>(bands.size() - n);
            std::vector<MatchedBand> pairs;
            for (std::size_t i = 0; i < n; ++i) {
                const std::size_t place = reversed ? bands.size() - 1 - (offset + i) : offset + i;
                const std::size_t colour = colourOf(known[i], likelihoods[place]);
                score += likelihoods[place][colour];
                pairs.emplace_back(bands[place], colour);
            }
            if (score > best) {
                best = score;
                result = std::move(pairs);
            }
        }
    }
    return result;
}
