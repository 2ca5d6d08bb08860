#include "band_decoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <map>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using cromohm::Colour;
using namespace cromohm::photo;

// A band twenty columns wide under this many tables, where every colour is far from likely.
BandEvidence unlikelyBand(float begin, const cv::Vec3f& lab, std::size_t tables)
{
    BandEvidence evidence{begin, begin + 20.F, std::vector<ColourLikelihoods>(tables), lab};
    for (ColourLikelihoods& table : evidence.likelihood)
        table.fill(-40.0);
    return evidence;
}

// A band likely one of a few colours (log-likelihoods); any other colour is far less likely.
BandEvidence band(float begin, const cv::Vec3f& lab, std::initializer_list<std::pair<Colour, double>> likely)
{
    BandEvidence evidence = unlikelyBand(begin, lab, 1);
    for (const auto& [colour, logLikelihood] : likely)
        evidence.likelihood[0][bandIndexOf(colour)] = logLikelihood;
    return evidence;
}

const cv::Vec3f redLab(45.F, 50.F, 35.F);
const cv::Vec3f brownLab(32.F, 20.F, 20.F);
const cv::Vec3f blackLab(20.F, 0.F, 0.F);
const cv::Vec3f orangeLab(65.F, 30.F, 55.F);
const cv::Vec3f violetLab(30.F, 25.F, -30.F);
const cv::Vec3f brownOrRed(25.F, 25.F, 14.F); // between the two

// 100 kilohms one way, 130 ohms the other: the same colours either way.
const std::vector<Colour> hundredKilohms{Colour::Brown, Colour::Black, Colour::Black, Colour::Orange, Colour::Brown};

// Bands of these colours from the left, at these places, each likely its own colour only.
std::vector<BandEvidence> bandsOf(const std::vector<Colour>& colours, const std::vector<float>& begins)
{
    const std::map<Colour, cv::Vec3f> looks{
        {Colour::Brown, brownLab}, {Colour::Black, blackLab}, {Colour::Orange, orangeLab}};
    std::vector<BandEvidence> bands;
    for (std::size_t i = 0; i < colours.size(); ++i)
        bands.push_back(band(begins[i], looks.at(colours[i]), {{colours[i], -1}}));
    return bands;
}

// Three value bands and a gold band beyond a wider gap; the third band's
// colour is told by how it looks beside the first.
std::vector<DecodedBands> readings(const cv::Vec3f& thirdLab, double thirdRed, double thirdBrown,
                                   const std::optional<cv::Vec3f>& blurredInto = std::nullopt)
{
    const std::vector<BandEvidence> bands = {
        band(80, redLab, {{Colour::Red, -1}, {Colour::Brown, -3}}),
        band(140, violetLab, {{Colour::Violet, -1}}),
        band(200, thirdLab, {{Colour::Red, thirdRed}, {Colour::Brown, thirdBrown}}),
        band(330, {60.F, 5.F, 40.F}, {{Colour::Gold, -1}}),
    };
    return decodeBands(bands, 40, 440, {}, blurredInto);
}

std::vector<Colour> likeliestColours(const cv::Vec3f& thirdLab, double thirdRed, double thirdBrown,
                                     const std::optional<cv::Vec3f>& blurredInto = std::nullopt)
{
    const std::vector<DecodedBands> found = readings(thirdLab, thirdRed, thirdBrown, blurredInto);
    EXPECT_FALSE(found.empty());
    return found.empty() ? std::vector<Colour>{} : found.front().colours;
}

// The probability of the reading of these colours among those found, 0 where it is not one.
double probabilityOf(const std::vector<DecodedBands>& found, const std::vector<Colour>& colours)
{
    const auto reading =
        std::find_if(found.begin(), found.end(), [&](const DecodedBands& d) { return d.colours == colours; });
    return reading == found.end() ? 0.0 : reading->probability;
}

TEST(BandDecoder, BandsThatLookUnlikeAreNotGivenOneColour)
{
    // Alone, the third band would rather be red, as the first is; beside it, it looks another colour.
    EXPECT_EQ(likeliestColours(brownLab, -1, -2),
              (std::vector{Colour::Red, Colour::Violet, Colour::Brown, Colour::Gold}));
}

TEST(BandDecoder, ANarrowBandPalerForTheBodyBlurredIntoItMayBeTheColourOfAnother)
{
    // The first band's red with three tenths of a beige body blurred in: far from it,
    // and alone a little likelier red than brown.
    const cv::Vec3f beige(88.F, -4.F, 21.F);
    const cv::Vec3f paler = redLab * 0.7F + beige * 0.3F;
    const std::vector<Colour> red{Colour::Red, Colour::Violet, Colour::Red, Colour::Gold};
    EXPECT_NE(likeliestColours(paler, -1, -1.5), red);
    EXPECT_EQ(likeliestColours(paler, -1, -1.5, beige), red);
}

// The third band, this wide, as the first band's red with three tenths of a
// beige body blurred in, alone a little likelier red than brown; the body's
// colour given, or not.
std::vector<Colour> likeliestOfAPalerThird(float width, const std::optional<cv::Vec3f>& body)
{
    const cv::Vec3f beige(88.F, -4.F, 21.F);
    std::vector<BandEvidence> bands = {
        band(80, redLab, {{Colour::Red, -1}, {Colour::Brown, -3}}),
        band(140, violetLab, {{Colour::Violet, -1}}),
        band(200, redLab * 0.7F + beige * 0.3F, {{Colour::Red, -1}, {Colour::Brown, -1.5}}),
        band(330, {60.F, 5.F, 40.F}, {{Colour::Gold, -1}}),
    };
    bands[2].end = bands[2].begin + width;
    const std::vector<DecodedBands> found = decodeBands(bands, 40, 440, {}, std::nullopt, body);
    return found.empty() ? std::vector<Colour>{} : found.front().colours;
}

// Wherever a photo blurs, a band much narrower than another takes in more of
// the body: paler, it may still be the other's colour. One as wide is not.
TEST(BandDecoder, ANarrowerBandPalerForTheBodyMayBeTheColourOfAWiderOne)
{
    const cv::Vec3f beige(88.F, -4.F, 21.F);
    const std::vector<Colour> red{Colour::Red, Colour::Violet, Colour::Red, Colour::Gold};
    EXPECT_EQ(likeliestOfAPalerThird(12, beige), red);
    EXPECT_NE(likeliestOfAPalerThird(20, beige), red);
    EXPECT_NE(likeliestOfAPalerThird(12, std::nullopt), red);
}

// A silver band that took on a beige body's yellow lies near a blend of a gold
// band with the body, narrower or not: it is no paler gold.
TEST(BandDecoder, ANarrowerMetalBandPalerForTheBodyIsNotTakenForTheOthersMetal)
{
    const cv::Vec3f beige(88.F, -4.F, 21.F);
    const cv::Vec3f goldLab(57.F, 1.F, 21.F);
    std::vector<BandEvidence> bands = {
        band(80, orangeLab, {{Colour::Orange, -1}}),
        band(140, {99.F, 0.F, 0.F}, {{Colour::White, -1}}),
        band(200, goldLab * 0.6F + beige * 0.4F, {{Colour::Gold, -1}, {Colour::Silver, -1.5}}),
        band(330, goldLab, {{Colour::Gold, -1}}),
    };
    bands[2].end = bands[2].begin + 8;
    const std::vector<DecodedBands> found = decodeBands(bands, 40, 440, {}, std::nullopt, beige);
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(found.front().colours, (std::vector{Colour::Orange, Colour::White, Colour::Silver, Colour::Gold}));
}

TEST(BandDecoder, BandsThatLookAlikeAreGivenOneColour)
{
    // Alone, the third band would rather be brown; it looks just like the red first band.
    EXPECT_EQ(likeliestColours(redLab, -2, -1), (std::vector{Colour::Red, Colour::Violet, Colour::Red, Colour::Gold}));
}

TEST(BandDecoder, ReadingsSayHowWellTheirColoursFit)
{
    // Red, violet, brown and gold: log-likelihoods -1, -1, -2 and -1.
    const std::vector<DecodedBands> found = readings(brownLab, -1, -2);
    ASSERT_FALSE(found.empty());
    EXPECT_DOUBLE_EQ(found.front().fit, -1.25);
}

TEST(BandDecoder, TheFirstBandIsTheOneNearerItsEnd)
{
    // Evenly spaced, and a reading either way: 130 ohms from the left, 100 kilohms from the right.
    const std::vector<Colour> fromLeft(hundredKilohms.rbegin(), hundredKilohms.rend());
    const std::vector<DecodedBands> found = decodeBands(bandsOf(fromLeft, {120, 180, 240, 300, 360}), 40, 400);
    ASSERT_FALSE(found.empty());
    EXPECT_TRUE(found.front().fromRight);
    EXPECT_EQ(found.front().colours, hundredKilohms);
}

TEST(BandDecoder, AWiderGapBeforeTheToleranceBandOutweighsTheEnds)
{
    // As a five-band part's photo measured them: the last gap half as wide again as the
    // first, and the first band further from its end than the last from the other.
    // 100 kilohms from the left, 130 ohms from the right.
    const std::vector<DecodedBands> found = decodeBands(bandsOf(hundredKilohms, {110, 160, 212, 256, 325}), 0, 405);
    ASSERT_FALSE(found.empty());
    EXPECT_FALSE(found.front().fromRight);
    EXPECT_EQ(found.front().colours, hundredKilohms);
    EXPECT_GT(found.front().probability, 0.6); // likely enough to be read
}

// Each band's log-likelihoods under two tables, as two cameras' colours would give them.
BandEvidence underTwoTables(float begin, const cv::Vec3f& lab,
                            std::initializer_list<std::pair<Colour, std::pair<double, double>>> likely)
{
    BandEvidence evidence = unlikelyBand(begin, lab, 2);
    for (const auto& [colour, logLikelihoods] : likely) {
        evidence.likelihood[0][bandIndexOf(colour)] = logLikelihoods.first;
        evidence.likelihood[1][bandIndexOf(colour)] = logLikelihoods.second;
    }
    return evidence;
}

TEST(BandDecoder, AllTheBandsAreWeighedUnderOneTable)
{
    // Taken alone, the third band is likelier red (under the first table) than brown
    // (under the second); but the other bands show the photo's light to be the second's.
    const std::vector<BandEvidence> bands = {
        underTwoTables(80, brownLab, {{Colour::Brown, {-6, -1}}}),
        underTwoTables(140, {20.F, 0.F, 0.F}, {{Colour::Black, {-6, -1}}}),
        underTwoTables(200, {36.F, 28.F, 24.F}, {{Colour::Red, {-1, -5}}, {Colour::Brown, {-3, -1.5}}}),
        underTwoTables(330, {60.F, 5.F, 40.F}, {{Colour::Gold, {-6, -1}}}),
    };
    const std::vector<DecodedBands> found = decodeBands(bands, 40, 440);
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(found.front().colours, (std::vector{Colour::Brown, Colour::Black, Colour::Brown, Colour::Gold}));
}

TEST(BandDecoder, AHundredMegohmsIsRareWhateverTheBandCount)
{
    // The fourth band is blue or black alike: 123 megohms or 123 ohms.
    const std::vector<BandEvidence> bands = {
        band(100, brownLab, {{Colour::Brown, -1}}),
        band(160, redLab, {{Colour::Red, -1}}),
        band(220, orangeLab, {{Colour::Orange, -1}}),
        band(280, {30.F, 10.F, -40.F}, {{Colour::Blue, -1}, {Colour::Black, -1}}),
        band(340, {40.F, 15.F, 18.F}, {{Colour::Brown, -1}}),
    };
    const std::vector<DecodedBands> found = decodeBands(bands, 40, 400);
    const auto probabilityWith = [&](Colour fourth) {
        return probabilityOf(found, std::vector{Colour::Brown, Colour::Red, Colour::Orange, fourth, Colour::Brown});
    };
    EXPECT_GT(probabilityWith(Colour::Black), 3 * probabilityWith(Colour::Blue));
    EXPECT_GT(probabilityWith(Colour::Blue), 0.0);
}

TEST(BandDecoder, OverTenMegohmsIsUncommonEitherWayRound)
{
    // Three bands in the middle of the body: 680 ohms one way, 18 megohms the other.
    const std::vector<BandEvidence> bands = {
        band(150, {30.F, 10.F, -40.F}, {{Colour::Blue, -1}}),
        band(190, {50.F, 0.F, -5.F}, {{Colour::Grey, -1}}),
        band(230, brownLab, {{Colour::Brown, -1}}),
    };
    const std::vector<DecodedBands> found = decodeBands(bands, 40, 400);
    const double sixHundredEighty = probabilityOf(found, {Colour::Blue, Colour::Grey, Colour::Brown});
    const double eighteenMegohms = probabilityOf(found, {Colour::Brown, Colour::Grey, Colour::Blue});
    EXPECT_GT(sixHundredEighty, 3 * eighteenMegohms);
    EXPECT_GT(eighteenMegohms, 0.0);
}

TEST(BandDecoder, FiveBandsAreMostlyOnePercentParts)
{
    // Three alike bands that are brown or red alike: 1 kilohm at 1 %, or 20 kilohms at 2 %.
    const std::vector<BandEvidence> bands = {
        band(80, brownOrRed, {{Colour::Brown, -1}, {Colour::Red, -1}}),
        band(130, blackLab, {{Colour::Black, -1}}),
        band(180, blackLab, {{Colour::Black, -1}}),
        band(230, brownOrRed, {{Colour::Brown, -1}, {Colour::Red, -1}}),
        band(330, brownOrRed, {{Colour::Brown, -1}, {Colour::Red, -1}}),
    };
    const std::vector<DecodedBands> found = decodeBands(bands, 40, 400);
    const double oneKilohm =
        probabilityOf(found, {Colour::Brown, Colour::Black, Colour::Black, Colour::Brown, Colour::Brown});
    const double twentyKilohms =
        probabilityOf(found, {Colour::Red, Colour::Black, Colour::Black, Colour::Red, Colour::Red});
    EXPECT_GT(oneKilohm, 3 * twentyKilohms);
    EXPECT_GT(twentyKilohms, 0.0);
}

TEST(BandDecoder, TwoValueBandsWithoutAToleranceBandGiveAValueOfTheE24Series)
{
    // The second band is red or orange alike: 320 ohms, or 330 ohms of the E24 series.
    const std::vector<BandEvidence> bands = {
        band(100, orangeLab, {{Colour::Orange, -1}}),
        band(160, {58.F, 38.F, 50.F}, {{Colour::Red, -1}, {Colour::Orange, -1}}),
        band(220, brownLab, {{Colour::Brown, -1}}),
    };
    const std::vector<DecodedBands> found = decodeBands(bands, 40, 400);
    const auto probabilityWith = [&](Colour second) {
        return probabilityOf(found, std::vector{Colour::Orange, second, Colour::Brown});
    };
    EXPECT_GT(probabilityWith(Colour::Orange), 3 * probabilityWith(Colour::Red));
    EXPECT_GT(probabilityWith(Colour::Red), 0.0);
}

TEST(BandDecoder, FivePercentPartsAreMostlyOfTheE12Series)
{
    // The first band is brown or red alike: 10 kilohms of E12, or 20 kilohms that only E24 holds.
    const std::vector<BandEvidence> bands = {
        band(80, brownOrRed, {{Colour::Brown, -1}, {Colour::Red, -1}}),
        band(140, blackLab, {{Colour::Black, -1}}),
        band(200, orangeLab, {{Colour::Orange, -1}}),
        band(330, {60.F, 5.F, 40.F}, {{Colour::Gold, -1}}),
    };
    const std::vector<DecodedBands> found = decodeBands(bands, 40, 440);
    const auto probabilityWith = [&](Colour first) {
        return probabilityOf(found, std::vector{first, Colour::Black, Colour::Orange, Colour::Gold});
    };
    EXPECT_GT(probabilityWith(Colour::Brown), 2 * probabilityWith(Colour::Red));
    EXPECT_GT(probabilityWith(Colour::Red), 0.0);
}

TEST(BandDecoder, TheFinestTolerancesAreAllButNeverBanded)
{
    // Evenly spaced bands, either end as likely the first: read from the left, 10 kilohms
    // with a violet (0,1 %) or a yellow (0,02 %) tolerance band; from the right, 720 or 420
    // ohms at 1 %, values that series does not hold.
    for (const auto& [end, fromRight] : {std::pair{Colour::Violet, false}, std::pair{Colour::Yellow, true}}) {
        const std::vector<BandEvidence> bands = {
            band(80, brownLab, {{Colour::Brown, -1}}),  band(140, blackLab, {{Colour::Black, -1}}),
            band(200, blackLab, {{Colour::Black, -1}}), band(260, redLab, {{Colour::Red, -1}}),
            band(320, violetLab, {{end, -1}}),
        };
        const std::vector<DecodedBands> found = decodeBands(bands, 40, 380);
        ASSERT_FALSE(found.empty());
        EXPECT_EQ(found.front().fromRight, fromRight) << cromohm::colourName(end);
    }
}

TEST(BandDecoder, ACameraLessLikelyThanTheOthersCountsForLess)
{
    // Under the first table the bands are 1 kilohm, under the second 4,7 kilohms, as well.
    const std::vector<BandEvidence> bands = {
        underTwoTables(80, brownLab, {{Colour::Brown, {-1, -9}}, {Colour::Yellow, {-9, -1}}}),
        underTwoTables(140, blackLab, {{Colour::Black, {-1, -9}}, {Colour::Violet, {-9, -1}}}),
        underTwoTables(200, redLab, {{Colour::Red, {-1, -1}}}),
        underTwoTables(330, {60.F, 5.F, 40.F}, {{Colour::Gold, {-1, -1}}}),
    };
    const std::vector<Colour> oneKilohm{Colour::Brown, Colour::Black, Colour::Red, Colour::Gold};
    const std::vector<Colour> fourKilohmsSeven{Colour::Yellow, Colour::Violet, Colour::Red, Colour::Gold};
    for (const auto& [priors, likeliest, other] : {std::tuple{std::vector{1.0, 0.1}, oneKilohm, fourKilohmsSeven},
                                                   std::tuple{std::vector{0.1, 1.0}, fourKilohmsSeven, oneKilohm}}) {
        const std::vector<DecodedBands> found = decodeBands(bands, 40, 440, priors);
        ASSERT_GE(found.size(), 2U);
        EXPECT_EQ(found[0].colours, likeliest);
        EXPECT_EQ(found[1].colours, other);
        EXPECT_GT(found[0].probability, 2 * found[1].probability);
    }
    // Where the cameras are alike, so are the readings.
    const std::vector<DecodedBands> even = decodeBands(bands, 40, 440);
    ASSERT_GE(even.size(), 2U);
    EXPECT_NEAR(even[0].probability, even[1].probability, 0.01);
}

// A faint band beside a 100 kilohm, 5 % part's brown end, likeliest white alone: one
// that stands out from the body is a white first band (9.1 megohms), one found only
// where a gold or silver band was sought again is no digit.
TEST(BandDecoder, AFaintBandIsOnlyEverAMetalOne)
{
    const auto likeliest = [](bool faint) {
        std::vector<BandEvidence> bands = {
            band(60, {90.F, -2.F, 20.F}, {{Colour::White, -1}, {Colour::Gold, -6}}),
            band(100, brownLab, {{Colour::Brown, -1}}),
            band(140, blackLab, {{Colour::Black, -1}}),
            band(180, {85.F, -15.F, 65.F}, {{Colour::Yellow, -1}}),
            band(260, {60.F, 5.F, 40.F}, {{Colour::Gold, -1}}),
        };
        bands.front().metalOnly = faint;
        const std::vector<DecodedBands> found = decodeBands(bands, 40, 400);
        return found.empty() ? std::vector<Colour>{} : found.front().colours;
    };
    EXPECT_EQ(likeliest(false),
              (std::vector{Colour::White, Colour::Brown, Colour::Black, Colour::Yellow, Colour::Gold}));
    EXPECT_EQ(likeliest(true), (std::vector{Colour::Brown, Colour::Black, Colour::Yellow, Colour::Gold}));
}

TEST(BandDecoder, AToleranceBandNearlyAsLikelyAsNoneIsShown)
{
    // Red, violet and silver near one end, and a band beyond them that fits gold this
    // well: left out, it costs 13 and the three bands gain 2 for the room they leave, the
    // tolerance band's, but lose 1 as a part below an ohm without one; read, the far
    // end's room is worth 1.37. So the three bands alone score -15, and with the gold
    // band -1.63 plus its fit; scores apart by d are exp(-d / 1.5) as likely, and a
    // tolerance band a third as likely is shown.
    const std::vector<Colour> threeBands{Colour::Red, Colour::Violet, Colour::Silver};
    const std::vector<Colour> withGold{Colour::Red, Colour::Violet, Colour::Silver, Colour::Gold};
    const std::vector<std::tuple<double, std::vector<Colour>>> cases = {
        {-12.0, withGold},   // 1.37 above: likelier
        {-14.4, withGold},   // 1.03 below: half as likely
        {-14.9, withGold},   // 1.53 below: 0.36 as likely
        {-15.2, threeBands}, // 1.83 below: 0.30 as likely
        {-17.0, threeBands}, // 3.63 below: a tenth
    };
    for (const auto& [goldFit, shown] : cases) {
        const std::vector<BandEvidence> bands = {
            band(80, redLab, {{Colour::Red, -1}}),
            band(140, violetLab, {{Colour::Violet, -1}}),
            band(200, {80.F, -2.F, 0.F}, {{Colour::Silver, -1}}),
            band(260, {60.F, 5.F, 40.F}, {{Colour::Gold, goldFit}}),
        };
        const std::vector<DecodedBands> found = decodeBands(bands, 40, 440);
        ASSERT_FALSE(found.empty());
        EXPECT_EQ(found.front().colours, shown) << goldFit;
        EXPECT_EQ(found.front().toleranceBand, shown.size() == 4) << goldFit;
        // Either way the value holds the probability of both readings, the only two,
        // and fits as well as the better fitting: red, violet and silver fit at -1 each.
        EXPECT_NEAR(found.front().probability, 1.0, 1e-3) << goldFit;
        EXPECT_DOUBLE_EQ(found.front().fit, -1.0) << goldFit;
    }
}

TEST(BandDecoder, ThreeBandsPitchedUnevenlyMissedOneBetween)
{
    // The second band's centre lies this far after the first's, and the third's after the second's.
    const std::vector<std::tuple<float, float, bool>> cases = {
        {60, 60, false}, {60, 100, false}, {100, 60, false}, {60, 120, true}, {130, 60, true}, {60, 200, true},
    };
    for (const auto& [first, second, missed] : cases) {
        const std::vector<BandEvidence> bands = {
            band(80, brownLab, {{Colour::Brown, -1}}),
            band(80 + first, blackLab, {{Colour::Black, -1}}),
            band(80 + first + second, redLab, {{Colour::Red, -1}}),
        };
        const std::vector<DecodedBands> found = decodeBands(bands, 40, 440);
        ASSERT_FALSE(found.empty());
        EXPECT_EQ(found.front().count, 3U);
        EXPECT_EQ(found.front().bandMissed, missed) << first << " then " << second;
    }
}

// Brown, black and red from the left (1 kilohm), red, black and brown from the right
// (200 ohms): either as likely, the room at the body's ends decides, but not where a
// band lies flush with an end, as where light washed the body's end into the backdrop.
TEST(BandDecoder, ABandFlushWithTheBodysEndLeavesTheRoomAtTheEndsUntold)
{
    const auto read = [](float first, float bodyBegin, float bodyEnd) {
        const std::vector<BandEvidence> bands = {
            band(first, brownLab, {{Colour::Brown, -1}}),
            band(first + 60, blackLab, {{Colour::Black, -1}}),
            band(first + 120, redLab, {{Colour::Red, -1}}),
        };
        const std::vector<DecodedBands> found = decodeBands(bands, bodyBegin, bodyEnd);
        EXPECT_FALSE(found.empty());
        return found.empty() ? DecodedBands{} : found.front();
    };
    const DecodedBands asMuchRoomEachEnd = read(100, 60, 280);
    const DecodedBands flush = read(300, 40, 440);
    EXPECT_FALSE(flush.fromRight);
    EXPECT_NEAR(flush.probability, asMuchRoomEachEnd.probability, 1e-9);
    EXPECT_TRUE(read(290, 40, 440).fromRight); // ten columns short of the end
}

// Four bands ending in brown, a five-band part's tolerance band, with the third
// twice as far from the second as the second from the first: a value band
// between them was not found. Evenly pitched, or ending in gold as a four-band
// part does, none was.
TEST(BandDecoder, FourBandsPitchedUnevenlyEndingInAColouredToleranceBandMissedOne)
{
    const cv::Vec3f goldLab(80.F, -3.F, 25.F);
    const struct {
        Colour tolerance;
        float second; // how far the third band's centre lies after the second's
        bool missed;
    } cases[] = {{Colour::Brown, 120, true}, {Colour::Brown, 60, false}, {Colour::Gold, 120, false}};
    for (const auto& c : cases) {
        const std::vector<BandEvidence> bands = {
            band(60, brownLab, {{Colour::Brown, -1}}),
            band(120, blackLab, {{Colour::Black, -1}}),
            band(120 + c.second, orangeLab, {{Colour::Orange, -1}}),
            band(220 + c.second, c.tolerance == Colour::Gold ? goldLab : brownLab, {{c.tolerance, -1}}),
        };
        const std::vector<DecodedBands> found = decodeBands(bands, 40, 440);
        ASSERT_FALSE(found.empty());
        const std::vector<Colour> expected{Colour::Brown, Colour::Black, Colour::Orange, c.tolerance};
        EXPECT_EQ(found.front().colours, expected) << c.second;
        EXPECT_EQ(found.front().bandMissed, c.missed) << colourName(c.tolerance) << ", " << c.second;
    }
}

// Brown, black, black and brown twenty columns wide from the left, the last band
// as wide as this: two and a half times as wide, it is two bands run together
// (the orange multiplier of 100 kilohms and its brown tolerance band), and the
// reading lacks one.
TEST(BandDecoder, ABandAsWideAsTwoIsTwoRunTogether)
{
    const std::vector<std::pair<float, bool>> cases = {{20, false}, {40, false}, {49, false}, {50, true}, {120, true}};
    for (const auto& [width, missed] : cases) {
        std::vector<BandEvidence> bands =
            bandsOf({Colour::Brown, Colour::Black, Colour::Black, Colour::Brown}, {60, 120, 180, 280});
        bands.back().end = bands.back().begin + width;
        const std::vector<DecodedBands> found = decodeBands(bands, 40, 440);
        ASSERT_FALSE(found.empty());
        EXPECT_EQ(found.front().bandMissed, missed) << width;
    }
}

} // namespace
