#include "band_profile.h"

#include <opencv2/imgproc.hpp>

#include <gtest/gtest.h>

namespace {

using namespace cromohm::photo;

// A straightened body as the finder gives it, lit evenly on a light backdrop:
// beige, with bands of these RGB colours over these columns.
struct Stripe {
    int begin;
    int end;
    cv::Scalar rgb;
};

Body straightened(const std::vector<Stripe>& stripes)
{
    Body body;
    body.strip = cv::Mat(150, 480, CV_8UC3, cv::Scalar(229, 222, 181));
    for (const Stripe& s : stripes)
        cv::rectangle(body.strip, cv::Point(s.begin, 0), cv::Point(s.end - 1, body.strip.rows - 1), s.rgb, cv::FILLED);
    body.stripMask = cv::Mat(body.strip.size(), CV_8U, cv::Scalar(255));
    body.backdrop = cv::Vec3f(238, 238, 236);
    return body;
}

// The same as a close crop shows it: all body, no backdrop.
Body closeCrop(const std::vector<Stripe>& stripes)
{
    Body body = straightened(stripes);
    body.backdrop.reset();
    return body;
}

const cv::Scalar green(57, 123, 109);
const cv::Scalar blue(40, 70, 160);
const cv::Scalar brown(133, 82, 69);
const cv::Scalar red(191, 78, 72);
const cv::Scalar black(49, 48, 49);
const cv::Scalar yellow(233, 232, 104);
const cv::Scalar violet(89, 81, 171);
const cv::Scalar silver(204, 217, 220);
const cv::Scalar faintGold(216, 206, 160);
const cv::Scalar orange(242, 149, 78);
const cv::Scalar gold(190, 170, 110);
const cv::Scalar white(244, 244, 240);
// A metal-film part's blue body close up, and its bands as they look on it.
const cv::Scalar metalFilmBlue(51, 125, 173);
const cv::Scalar blackOnBlue(15, 16, 26);
const cv::Scalar brownOnBlue(54, 22, 21);

// A lead thickened with solder where it leaves the body is taken in with it:
// it is no band, and the body starts after it.
TEST(BandProfile, ALeadTakenInWithTheBodyIsNoBand)
{
    const Stripe lead{0, 140, {170, 172, 178}};
    const BandProfile profile =
        findBands(straightened({lead, {190, 215, green}, {260, 280, brown}, {305, 323, gold}, {390, 402, gold}}));
    ASSERT_EQ(profile.bands.size(), 4U);
    EXPECT_GE(profile.bodyBegin, lead.end);
    EXPECT_NEAR(profile.bands.front().begin, 190, 2);
}

// A lamp's reflection beside the body, taken in with it, clips to white: neither
// the body's colour nor a band, and the body ends before it.
TEST(BandProfile, ALampsReflectionTakenInWithTheBodyIsLeftOut)
{
    const Stripe reflection{200, 480, {255, 255, 255}};
    const BandProfile profile =
        findBands(straightened({{20, 35, brown}, {60, 75, green}, {100, 115, brown}, {160, 170, gold}, reflection}));
    EXPECT_NEAR(profile.bodyLab[0], 88, 4); // the beige, balanced on the backdrop
    EXPECT_EQ(profile.bands.size(), 4U);
    EXPECT_LE(profile.bodyEnd, reflection.begin);
}

// A camera set for daylight in the shade turns a white backdrop blue enough to be
// taken for a coloured mat; balanced on it, the body is beige again, and a red
// band red.
TEST(BandProfile, AWhiteBackdropUnderAStrongCastStillBalances)
{
    Body body = straightened({{100, 130, red}, {170, 200, red}, {240, 270, brown}, {360, 380, gold}});
    const cv::Vec3f cast(0.6F, 0.82F, 1.F);
    cv::multiply(body.strip, cv::Scalar(cast[0], cast[1], cast[2]), body.strip);
    body.backdrop = body.backdrop->mul(cast);
    const BandProfile profile = findBands(body);
    EXPECT_NEAR(profile.bodyLab[0], 88, 4);
    EXPECT_NEAR(profile.bodyLab[1], -4, 4);
    EXPECT_NEAR(profile.bodyLab[2], 21, 4);
    ASSERT_EQ(profile.bands.size(), 4U);
    EXPECT_GT(profile.bands.front().lab[1], 35.F); // red, as under white light
    EXPECT_FALSE(profile.blueBody);
}

// A beige body balanced on a grey backdrop tells how vivid the camera's colours
// are; overexposed, it clips with the backdrop and tells nothing.
TEST(BandProfile, ABodyClippedWithTheBackdropTellsNothingOfTheCamera)
{
    const std::vector<Stripe> bands{{100, 130, red}, {170, 200, red}, {240, 270, brown}, {360, 380, gold}};
    EXPECT_TRUE(findBands(straightened(bands)).beigeChroma.has_value());
    Body overexposed = straightened(bands);
    overexposed.strip.convertTo(overexposed.strip, CV_8UC3, 1.3);
    overexposed.backdrop = cv::Vec3f(255, 255, 255);
    EXPECT_FALSE(findBands(overexposed).beigeChroma.has_value());
}

// A tone curve that lifts the highlights washes a body out nearly to white
// without clipping it: its beige tells as little of the camera.
TEST(BandProfile, ABodyWashedOutTellsNothingOfTheCamera)
{
    Body washedOut = straightened({{100, 130, red}, {170, 200, red}, {240, 270, brown}, {360, 380, gold}});
    washedOut.strip.convertTo(washedOut.strip, CV_8UC3, 0.3, 170);
    washedOut.backdrop = cv::Vec3f(255, 255, 255);
    const BandProfile profile = findBands(washedOut);
    ASSERT_GE(profile.bands.size(), 3U); // its red bands still stand out
    EXPECT_FALSE(profile.beigeChroma.has_value());
}

// Under a cool light a white backdrop clips in green and blue but not in red: the
// light's blue is lost, the body keeps some of it after balancing, and its chroma
// tells nothing of the camera. Clipped in all three, the light was white.
TEST(BandProfile, ABackdropClippedInSomeChannelsTellsNothingOfTheCamera)
{
    const std::vector<Stripe> bands{{100, 130, red}, {170, 200, red}, {240, 270, brown}, {360, 380, gold}};
    Body white = straightened(bands);
    white.backdrop = cv::Vec3f(255, 255, 255);
    EXPECT_TRUE(findBands(white).beigeChroma.has_value());
    Body cool = straightened(bands);
    cv::multiply(cool.strip, cv::Scalar(0.88, 1.0, 1.15), cool.strip);
    cool.backdrop = cv::Vec3f(224, 255, 255);
    EXPECT_FALSE(findBands(cool).beigeChroma.has_value());
}

// Near an end, the shade of a rounded cap, tinted a little by a lamp or by a
// compression, is no band; a gold band there lies further from the body's hue.
TEST(BandProfile, NearAnEndATintedShadeIsNoBandButAGoldOneIs)
{
    const cv::Scalar tintedShade(226, 196, 152);
    const cv::Scalar darkGold(179, 151, 102);
    for (const auto& [colour, isBand] : {std::pair{tintedShade, false}, std::pair{darkGold, true}}) {
        const BandProfile profile = findBands(
            straightened({{100, 130, red}, {170, 200, red}, {240, 270, brown}, {360, 380, gold}, {440, 462, colour}}));
        EXPECT_EQ(profile.bands.size(), isBand ? 5U : 4U) << colour;
    }
}

// A band that runs into the shade of a rounded end is as wide, but keeps its colour.
TEST(BandProfile, ABandRunIntoTheShadeOfAnEndStays)
{
    const BandProfile profile =
        findBands(straightened({{0, 90, red}, {150, 180, brown}, {230, 260, brown}, {380, 400, gold}}));
    ASSERT_EQ(profile.bands.size(), 4U);
    EXPECT_EQ(profile.bodyBegin, 0);
}

// The first band beside a rounded end in shade makes one run with the shade, half
// as wide again as the other bands or more, though not as the second widest, a dark
// band that blurred wider: the band is cut from the shade, and its colour is the band's.
TEST(BandProfile, TheFirstBandIsCutFromTheShadeOfTheEndBesideIt)
{
    const cv::Scalar endInShade(160, 155, 127); // the beige, darker
    for (const int shadeEnds : {45, 20}) {      // runs of 85 and 55 columns; the usual band is 30
        const BandProfile profile = findBands(straightened({{0, shadeEnds, endInShade},
                                                            {shadeEnds, shadeEnds + 35, red},
                                                            {140, 185, violet},
                                                            {230, 260, red},
                                                            {330, 350, gold}}));
        ASSERT_EQ(profile.bands.size(), 4U) << shadeEnds;
        EXPECT_NEAR(profile.bands.front().begin, shadeEnds, 3);
        const cv::Vec3f d = profile.bands.front().lab - profile.bands[2].lab;
        EXPECT_LT(std::sqrt(d.dot(d)), 2.F) << shadeEnds; // as red as the other red band
    }
}

// Under a lamp, a rounded end in shade loses the body's yellow to the grey light
// around it; it is no band, though pale grey like a silver one.
TEST(BandProfile, AnEndGreyedInShadeIsNoBand)
{
    const cv::Scalar greyedEnd(178, 182, 186);
    const BandProfile profile = findBands(
        straightened({{100, 127, gold}, {170, 205, red}, {245, 280, red}, {330, 357, brown}, {445, 480, greyedEnd}}));
    ASSERT_EQ(profile.bands.size(), 4U);
    EXPECT_NEAR(profile.bands.back().begin, 330, 2);
}

// Beside a band a small photo's colours bleed, and a compressed one's ring: the
// body there looks a little yellower, in a sliver half as wide as a band or less.
TEST(BandProfile, AFaintSliverBesideABandIsNoBand)
{
    const cv::Scalar yellowerBody(232, 222, 160);
    struct Case {
        const char* where;
        std::vector<Stripe> stripes;
    };
    const Case cases[] = {
        {"between two close bands",
         {{100, 126, brown}, {132, 140, yellowerBody}, {146, 172, black}, {230, 256, orange}, {360, 380, gold}}},
        {"a band's width and a third from one band, far from the other",
         {{100, 126, brown}, {140, 166, black}, {222, 228, yellowerBody}, {262, 288, silver}, {380, 400, gold}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        EXPECT_EQ(findBands(straightened(c.stripes)).bands.size(), 4U);
    }
}

// A compressed photo rings after a band: the body beside it rises a little off
// its colour, and falls back only further on. That is the band's edge, not the
// faint tolerance band sought beyond it, which falls away on both sides.
TEST(BandProfile, RingingAfterTheLastBandIsNoFaintBand)
{
    const cv::Scalar ringing(232, 222, 168);
    const cv::Scalar moreRinging(233, 222, 163);
    const BandProfile profile = findBands(straightened({{73, 119, brown},
                                                        {149, 196, black},
                                                        {223, 271, red},
                                                        {271, 283, ringing},
                                                        {283, 292, moreRinging},
                                                        {374, 390, faintGold}}));
    ASSERT_EQ(profile.bands.size(), 4U);
    EXPECT_NEAR(profile.bands.back().begin, 374, 3);
}

// Where a body narrows beside a band, the band's side of the neck is in shade:
// taken in with the band, the run is twice a band's width, but the shade is
// narrower than any band, and no band of its own. A compressed photo's slivers
// of ringing, narrower still, leave the usual width of a band as it was.
TEST(BandProfile, TheShadeBesideABandIsNoBandOfItsOwn)
{
    const cv::Scalar shade(120, 120, 128);
    const cv::Scalar yellowerBody(232, 222, 160);
    const std::vector<Stripe> bands = {{50, 95, brown},   {95, 115, shade}, {150, 180, black},
                                       {220, 250, black}, {290, 320, red},  {390, 420, brown}};
    std::vector<Stripe> ringing = bands;
    for (const int sliver : {125, 195, 265, 335, 360, 440})
        ringing.push_back({sliver, sliver + 7, yellowerBody});
    for (const std::vector<Stripe>& stripes : {bands, ringing}) {
        SCOPED_TRACE(stripes.size() == bands.size() ? "alone" : "among slivers of ringing");
        const BandProfile profile = findBands(straightened(stripes));
        ASSERT_EQ(profile.bands.size(), 5U);
        EXPECT_NEAR(profile.bands.front().begin, 50, 2);
    }
}

// On a close crop a faint gold band can sit right by the end, where the body's
// rounded end would be in shade: a bump that falls away again on both sides is
// the band.
TEST(BandProfile, AFaintBandByTheEndOfACloseCropIsFound)
{
    Body crop = closeCrop({{55, 104, yellow}, {130, 167, violet}, {223, 235, silver}, {404, 429, faintGold}});
    const BandProfile profile = findBands(crop);
    ASSERT_EQ(profile.bands.size(), 4U);
    EXPECT_NEAR(profile.bands.back().begin, 404, 3);
}

// Below an ohm a faint silver multiplier comes before the faint gold tolerance
// band: both are sought.
TEST(BandProfile, BothFaintMetalBandsOfAPartBelowAnOhmAreFound)
{
    const cv::Scalar faintSilver(214, 210, 180);
    Body crop = closeCrop({{55, 85, orange}, {148, 166, white}, {222, 240, faintSilver}, {396, 414, faintGold}});
    const BandProfile profile = findBands(crop);
    ASSERT_EQ(profile.bands.size(), 4U);
    EXPECT_NEAR(profile.bands[2].begin, 222, 3);
    EXPECT_NEAR(profile.bands[3].begin, 396, 3);
}

// A gold tolerance band that stands out leaves no room beyond the outer bands
// to seek a faint one in: a faint silver multiplier before it is sought where
// the bands' uneven pitch leaves room for one.
TEST(BandProfile, AFaintBandWhereThePitchLeavesRoomForOneIsFound)
{
    const cv::Scalar faintSilver(214, 210, 180);
    const std::vector<Stripe> stripes{{55, 85, orange}, {148, 166, white}, {222, 240, faintSilver}, {396, 414, gold}};
    for (const Body& body : {closeCrop(stripes), straightened(stripes)}) {
        const BandProfile profile = findBands(body);
        ASSERT_EQ(profile.bands.size(), 4U) << (body.backdrop ? "on a backdrop" : "close up");
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_NEAR(profile.bands[i].begin, stripes[i].begin, 3) << i;
        EXPECT_TRUE(profile.bands[2].faint);
        EXPECT_FALSE(profile.bands[3].faint);
    }
}

// Close up, wide black bands can fill more columns than any one shade of a
// blue body lit unevenly between them; the body is still the blue. So it is
// where a cool light tints the black bands blue.
TEST(BandProfile, WideBlackBandsCloseUpAreNoBody)
{
    const cv::Scalar shaded(50, 110, 210);
    const cv::Scalar lit(70, 140, 235);
    for (const cv::Scalar& black : {cv::Scalar(18, 18, 20), cv::Scalar(12, 16, 36)}) {
        Body crop = closeCrop({{0, 100, shaded},
                               {100, 160, black},
                               {160, 200, lit},
                               {200, 260, black},
                               {260, 300, shaded},
                               {300, 360, black},
                               {360, 480, lit}});
        const BandProfile profile = findBands(crop);
        EXPECT_LT(profile.bodyLab[2], -20.F) << black;
        EXPECT_EQ(profile.bands.size(), 3U) << black;
    }
}

// A cool light turns a blue body toward violet; lit more between two bands, it is
// still the body there, and no band.
TEST(BandProfile, ABlueBodyTurnedTowardVioletIsBlueStill)
{
    const cv::Scalar shaded(60, 70, 170); // hue -63 degrees
    const cv::Scalar lit(90, 120, 230);
    const cv::Scalar deepBlack(18, 18, 20);
    Body crop = closeCrop({{0, 480, shaded}, {100, 140, deepBlack}, {140, 200, lit}, {200, 240, deepBlack}});
    const BandProfile profile = findBands(crop);
    EXPECT_TRUE(profile.blueBody);
    EXPECT_EQ(profile.bands.size(), 2U);
}

// Close up, where the light's shine along a blue body is half grey and half
// blue, two photos that differ by a shade there (as one and its recompressed
// copy do) balance alike: the bands keep their colour.
TEST(BandProfile, AShineNearlyAsBlueAsTheBodyBalancesAlike)
{
    const cv::Scalar blueBody(50, 90, 140);
    std::vector<cv::Vec3f> redBands;
    for (const cv::Scalar& shine : {cv::Scalar(96, 149, 186), cv::Scalar(90, 149, 186)}) {
        Body crop = closeCrop({{0, 480, blueBody}, {100, 140, black}, {200, 240, red}, {300, 340, black}});
        cv::rectangle(crop.strip, cv::Point(0, 0), cv::Point(479, 7), shine, cv::FILLED);
        const BandProfile profile = findBands(crop);
        ASSERT_EQ(profile.bands.size(), 3U);
        redBands.push_back(profile.bands[1].lab);
    }
    EXPECT_LT(cv::norm(redBands[0] - redBands[1]), 5.0);
}

// A lamp's shine along the middle of the body, with its glow reaching the body
// a little below it, is no band: the body shows above it just as elsewhere.
TEST(BandProfile, AShineWhoseGlowReachesOneSideIsNoBand)
{
    Body body = straightened({{60, 95, blue}, {170, 190, black}, {270, 285, silver}, {385, 395, gold}});
    const int rows = body.strip.rows;
    cv::rectangle(body.strip, cv::Point(103, rows * 3 / 10), cv::Point(123, rows * 7 / 10), cv::Scalar(250, 250, 246),
                  cv::FILLED);
    cv::rectangle(body.strip, cv::Point(103, rows * 7 / 10 + 1), cv::Point(123, rows * 9 / 10),
                  cv::Scalar(236, 226, 196), cv::FILLED);
    const BandProfile profile = findBands(body);
    ASSERT_EQ(profile.bands.size(), 4U);
    EXPECT_NEAR(profile.bands[1].begin, 170, 2);
}

// Around a lamp's glints a compressed photo smears the light's white into the
// body's colour, across the body beside a band: paler in colour, not in
// lightness. A silver band that took on the body's yellow is as pale in colour,
// but lighter.
TEST(BandProfile, TheBodyPaledByGlintsIsNoBand)
{
    const cv::Scalar paled(226, 224, 200);
    const cv::Scalar yellowishSilver(250, 248, 228);
    const BandProfile glints = findBands(
        straightened({{90, 125, brown}, {175, 210, green}, {255, 290, brown}, {318, 345, paled}, {355, 380, gold}}));
    ASSERT_EQ(glints.bands.size(), 4U);
    EXPECT_NEAR(glints.bands[3].begin, 355, 2);
    const BandProfile silvered =
        findBands(straightened({{90, 125, green}, {175, 210, blue}, {255, 275, yellowishSilver}, {355, 380, gold}}));
    ASSERT_EQ(silvered.bands.size(), 4U);
    EXPECT_NEAR(silvered.bands[2].begin, 255, 2);
}

// A glint between two bands, smeared by a strong compression, makes a run lighter
// than the body and greyer, too far from its colour to pass for a glint; ringing
// beside a green band makes one as light as the body and yellower; a violet and a
// yellow band's colours, bled into the gap between them, make it grey and a little
// darker. Squeezed into the gap, nearer either band than any two others lie, none
// is a band. Glare wider than the bands, in as little room, hides one: that run
// stays, to be read.
TEST(BandProfile, ALightRunSqueezedBetweenTwoBandsIsNoBand)
{
    struct Case {
        const char* what;
        std::vector<Stripe> stripes;
        int lastBegin;
    };
    const cv::Scalar smearedGlint(226, 236, 214);
    const cv::Scalar ringing(220, 224, 165);
    const cv::Scalar bled(207, 207, 207);
    const Case cases[] = {
        {"a smeared glint",
         {{128, 165, brown}, {201, 235, black}, {266, 304, brown}, {316, 349, smearedGlint}, {357, 376, gold}},
         357},
        {"ringing beside a green band",
         {{119, 155, brown}, {194, 236, green}, {244, 271, ringing}, {278, 329, orange}, {369, 395, gold}},
         369},
        {"colours bled between a violet and a yellow band",
         {{102, 131, gold}, {181, 221, yellow}, {249, 293, violet}, {299, 331, bled}, {337, 372, yellow}},
         337},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const BandProfile squeezed = findBands(straightened(c.stripes));
        ASSERT_EQ(squeezed.bands.size(), 4U);
        EXPECT_NEAR(squeezed.bands[3].begin, c.lastBegin, 2);
    }
    const cv::Scalar glare(200, 235, 230);
    const BandProfile hidden = findBands(closeCrop({{0, 480, metalFilmBlue},
                                                    {60, 96, brownOnBlue},
                                                    {101, 177, glare},
                                                    {184, 220, blackOnBlue},
                                                    {242, 283, orange},
                                                    {331, 372, brownOnBlue}}));
    EXPECT_EQ(hidden.bands.size(), 5U);
}

// Beside a band on a blue body, where the body narrows, lies a rim of it in shade,
// dark and a little warm: taken in with a black band, the run is the band's colour.
TEST(BandProfile, ABlackBandThatTookInADarkRimIsBlack)
{
    const cv::Scalar rim(79, 68, 65);
    Body crop = closeCrop({{0, 480, metalFilmBlue},
                           {80, 110, brownOnBlue},
                           {118, 148, rim},
                           {148, 185, blackOnBlue},
                           {215, 248, blackOnBlue},
                           {279, 316, brownOnBlue},
                           {358, 405, brownOnBlue}});
    const BandProfile profile = findBands(crop);
    ASSERT_EQ(profile.bands.size(), 5U);
    EXPECT_LT(cv::norm(profile.bands[1].lab - profile.bands[2].lab), 3.0); // as black as the other
    EXPECT_TRUE(profile.blueBody);
}

// Close up, a lamp's narrow shine across a blue body clips toward cyan, its hue
// turned far from the body's: still no band, for no band lighter than a blue body
// and half as colourful comes near its hue (gold, yellow: the other side of grey).
TEST(BandProfile, ACyanShineAcrossABlueBodyIsNoBand)
{
    const cv::Scalar cyanShine(140, 225, 240);
    Body crop = closeCrop({{0, 480, metalFilmBlue},
                           {36, 44, cyanShine},
                           {54, 96, brownOnBlue},
                           {116, 155, blackOnBlue},
                           {187, 223, blackOnBlue},
                           {242, 289, orange},
                           {320, 328, cyanShine},
                           {341, 382, brownOnBlue}});
    // The lamp's own white, along the body's edge.
    cv::rectangle(crop.strip, cv::Point(0, 0), cv::Point(479, 7), cv::Scalar(250, 250, 250), cv::FILLED);
    const BandProfile profile = findBands(crop);
    ASSERT_TRUE(profile.blueBody);
    ASSERT_EQ(profile.bands.size(), 5U);
    EXPECT_NEAR(profile.bands.front().begin, 54, 3);
    EXPECT_NEAR(profile.bands.back().begin, 341, 3);
}

// Close up, a band casts its shadow on the body beside it, as wide as a band:
// the body's colour darker, as pale in colour as in lightness. The run the two
// make is the band, and not two; a gold band is more coloured than that.
TEST(BandProfile, TheShadowABandCastsCloseUpIsPartOfIt)
{
    const cv::Scalar bodyInShade(165, 160, 130);
    const Stripe violetBand{143, 165, violet};
    const Stripe silverBand{230, 252, silver};
    const Stripe goldBand{412, 435, gold};
    const BandProfile shaded =
        findBands(closeCrop({{65, 91, yellow}, {91, 116, bodyInShade}, violetBand, silverBand, goldBand}));
    const BandProfile touching =
        findBands(closeCrop({{65, 91, yellow}, {91, 116, gold}, violetBand, silverBand, goldBand}));
    ASSERT_EQ(shaded.bands.size(), 4U);
    EXPECT_NEAR(shaded.bands.front().end, 116, 3);
    EXPECT_GT(shaded.bands.front().lab[2], 40.F); // its colour is the band's
    EXPECT_EQ(touching.bands.size(), 5U);
}

// Close up, the lamp's shine along the middle of the body, where it runs on from
// a band, is no part of the band: the body shows above and below it. Taken in, it
// stretched the band's run and paled its colour.
TEST(BandProfile, AShineRunningOnFromABandCloseUpIsNoPartOfIt)
{
    Body crop = closeCrop({{80, 100, blue}, {170, 190, black}, {267, 288, silver}, {382, 399, gold}});
    const int rows = crop.strip.rows;
    // Beside two of the bands, as a lamp along the body leaves it: with half the
    // runs stretched so, none is much wider than the others.
    for (const int after : {100, 190}) {
        cv::rectangle(crop.strip, cv::Point(after, rows * 35 / 100), cv::Point(after + 39, rows * 65 / 100),
                      cv::Scalar(250, 250, 246), cv::FILLED);
    }
    const BandProfile profile = findBands(crop);
    ASSERT_EQ(profile.bands.size(), 4U);
    EXPECT_NEAR(profile.bands.front().end, 100, 3);
    EXPECT_LT(profile.bands.front().lab[2], -30.F); // as blue as the band
}

// A camera set for lamplight, used by day, casts blue over a close crop: the lamp's
// shine comes out so blue that it is taken only in part for the light's colour.
// The beige body, left neither beige nor blue, is beige on the shine balanced
// whole, and balances the bands: its silver band is grey, not blue.
TEST(BandProfile, ACloseCropUnderAStrongBlueCastIsBalancedOnItsShine)
{
    Body crop = closeCrop({{55, 85, red}, {148, 166, violet}, {222, 240, silver}, {396, 414, gold}});
    const int rows = crop.strip.rows;
    cv::rectangle(crop.strip, cv::Point(0, 0), cv::Point(479, rows / 10), cv::Scalar(250, 250, 250), cv::FILLED);
    cv::Mat cast;
    crop.strip.convertTo(cast, CV_32FC3);
    cast = cast.mul(cv::Scalar(0.7, 0.95, 1.2) * 0.6); // a dim close-up, too
    cast.convertTo(crop.strip, CV_8UC3);
    const BandProfile profile = findBands(crop);
    ASSERT_EQ(profile.bands.size(), 4U);
    // The usual beige again, and a grey silver.
    EXPECT_NEAR(profile.bodyLab[1], -4.F, 2.F);
    EXPECT_NEAR(profile.bodyLab[2], 21.F, 2.F);
    EXPECT_GT(profile.bands[2].lab[2], -6.F);
}

// Made small and compressed, a photo blurs a band's edges into the body and rings
// beside it, a little greener and redder than the body, and the run takes them in:
// twice as wide as the band, it has the band's own colour still.
TEST(BandProfile, ABandRunOnIntoItsBlurredEdgesHasItsOwnColour)
{
    const cv::Scalar greenerBody(200, 226, 165);
    const cv::Scalar halfway(210, 150, 126);
    const cv::Scalar redderBody(232, 205, 178);
    const std::vector<Stripe> alone = {{70, 115, yellow}, {150, 195, violet}, {240, 265, red}, {343, 376, gold}};
    std::vector<Stripe> blurred = alone;
    blurred.insert(blurred.end(),
                   {{201, 228, greenerBody}, {228, 240, halfway}, {265, 272, halfway}, {272, 284, redderBody}});
    const BandProfile sharp = findBands(straightened(alone));
    const BandProfile run = findBands(straightened(blurred));
    ASSERT_EQ(sharp.bands.size(), 4U);
    ASSERT_EQ(run.bands.size(), 4U);
    EXPECT_LT(run.bands[2].begin, 210); // the run took the ringing in
    EXPECT_LT(cv::norm(run.bands[2].lab - sharp.bands[2].lab), 3.0);
}

} // namespace
