#include "drawn_resistor.h"
#include "photo_reader.h"

#include <opencv2/imgproc.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

namespace {

using cromohm::Colour;
using namespace cromohm::photo;

PhotoReading read(const cv::Mat& rgb)
{
    return readPhoto({rgb.cols, rgb.rows, static_cast<std::ptrdiff_t>(rgb.step), rgb.data});
}

const std::vector<Colour> yellowVioletRedGold{Colour::Yellow, Colour::Violet, Colour::Red, Colour::Gold};

struct Case {
    const char* what;
    Scene scene;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.what; }

std::string described(const PhotoReading& reading)
{
    std::string text = reading.reason;
    for (const PhotoCandidate& c : reading.candidates) {
        text += "\n ";
        for (const Colour colour : c.colours)
            text += std::string(cromohm::colourName(colour)) + " ";
        text += std::to_string(c.probability);
    }
    return text;
}

class DrawnResistor : public testing::TestWithParam<Case> { };

// Read in the code's own order whatever way the resistor lies: the tolerance
// band's end is the far end.
TEST_P(DrawnResistor, IsReadSurelyInReadingOrder)
{
    const Scene& scene = GetParam().scene;
    const PhotoReading reading = read(drawResistor(scene));
    EXPECT_TRUE(reading.sure) << described(reading);
    ASSERT_FALSE(reading.candidates.empty()) << reading.reason;
    EXPECT_EQ(reading.candidates.front().colours, scene.bands);
    EXPECT_EQ(reading.candidates.front().toleranceBand, scene.bands.size() >= 4);
    EXPECT_EQ(reading.bands.size(), scene.bands.size());
    EXPECT_EQ(reading.outline.size(), 4U);
}

Scene with(std::vector<Colour> bands, auto change)
{
    Scene scene;
    scene.bands = std::move(bands);
    change(scene);
    return scene;
}

// A five-band metal-film part on its usual blue body.
Scene fiveBandsOnBlue(auto change)
{
    return with({Colour::Brown, Colour::Black, Colour::Black, Colour::Red, Colour::Brown}, [&](Scene& s) {
        s.body = {80, 150, 210};
        change(s);
    });
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, DrawnResistor,
    testing::Values(Case{"level", with(yellowVioletRedGold, [](Scene&) {})},
                    Case{"turned30", with(yellowVioletRedGold, [](Scene& s) { s.angle = 30; })},
                    Case{"upright", with(yellowVioletRedGold, [](Scene& s) { s.angle = 90; })},
                    Case{"reversed", with(yellowVioletRedGold, [](Scene& s) { s.angle = 180; })},
                    Case{"turned135", with(yellowVioletRedGold, [](Scene& s) { s.angle = 135; })},
                    Case{"small", with(yellowVioletRedGold, [](Scene& s) { s.bodyLength = 120; })},
                    Case{"large", with(yellowVioletRedGold,
                                       [](Scene& s) {
                                           s.bodyLength = 560;
                                           s.size = {1920, 1080};
                                       })},
                    Case{"brownBlackOrange",
                         with({Colour::Brown, Colour::Black, Colour::Orange, Colour::Gold}, [](Scene&) {})},
                    Case{"fiveBandsOnBlue", fiveBandsOnBlue([](Scene&) {})},
                    Case{"fiveBandsOnBlueCroppedInDimLight", fiveBandsOnBlue([](Scene& s) {
                             s.closeCrop = true;
                             s.cast = {0.5, 0.5, 0.5};
                         })},
                    Case{"fiveBandsOnBlueOnADarkDesk", fiveBandsOnBlue([](Scene& s) {
                             s.backdrop = {90, 90, 90};
                         })},
                    Case{"fiveBandsOnBlueInShadeAndLight", fiveBandsOnBlue([](Scene& s) { s.bodyShade = true; })},
                    Case{"inDimLight", with(yellowVioletRedGold,
                                            [](Scene& s) {
                                                s.cast = {0.3, 0.3, 0.3};
                                            })},
                    Case{"fiveBandsOnBlueInDimLight", fiveBandsOnBlue([](Scene& s) {
                             s.cast = {0.25, 0.25, 0.25};
                         })},
                    Case{"warmCast", with(yellowVioletRedGold,
                                          [](Scene& s) {
                                              s.cast = {1.0, 0.9, 0.75};
                                          })},
                    Case{"coolCast", with(yellowVioletRedGold,
                                          [](Scene& s) {
                                              s.cast = {0.8, 0.92, 1.0};
                                          })},
                    // Bodies of their own colour, which a warm camera's beige looks like.
                    Case{"tanBody", with(yellowVioletRedGold,
                                         [](Scene& s) {
                                             s.body = {205, 165, 115};
                                         })},
                    Case{"pinkBody", with({Colour::Brown, Colour::Black, Colour::Orange, Colour::Gold},
                                          [](Scene& s) {
                                              s.body = {235, 185, 180};
                                          })},
                    Case{"greyBody", with({Colour::Blue, Colour::Grey, Colour::Black, Colour::Silver},
                                          [](Scene& s) {
                                              s.body = {185, 185, 185};
                                          })},
                    Case{"yellowBodyTurned", with({Colour::Brown, Colour::Black, Colour::Orange, Colour::Gold},
                                                  [](Scene& s) {
                                                      s.body = {230, 210, 120};
                                                      s.angle = 25;
                                                  })},
                    // A camera that renders colours its own way turns their hues.
                    Case{"huesTurned",
                         with({Colour::Red, Colour::Red, Colour::Red, Colour::Gold}, [](Scene& s) { s.hueTurn = 12; })},
                    Case{"huesTurnedFurther", with({Colour::Brown, Colour::Black, Colour::Red, Colour::Silver},
                                                   [](Scene& s) { s.hueTurn = 14; })},
                    Case{"paleBodyUnderWarmLight", with(yellowVioletRedGold,
                                                        [](Scene& s) {
                                                            s.body = {242, 232, 200};
                                                            s.backdrop = {252, 252, 250};
                                                            s.cast = {1.0, 0.9, 0.75};
                                                        })},
                    Case{"closeCropWithShineOnItsEnds", with(yellowVioletRedGold,
                                                             [](Scene& s) {
                                                                 s.closeCrop = true;
                                                                 s.endShine = true;
                                                             })},
                    Case{"lampSpotsBetweenTheBands", with(yellowVioletRedGold, [](Scene& s) { s.lampSpots = true; })},
                    Case{"dustAndShadedBands", with({Colour::Orange, Colour::White, Colour::Silver, Colour::Gold},
                                                    [](Scene& s) { s.dust = true; })},
                    Case{"blurred", with(yellowVioletRedGold, [](Scene& s) { s.blur = 2.0; })},
                    // Small and blurred, a band printed narrower takes in more of the body, paler.
                    Case{"smallBlurredWithANarrowerBand", with({Colour::Red, Colour::Red, Colour::Red, Colour::Gold},
                                                               [](Scene& s) {
                                                                   s.bodyLength = 120;
                                                                   s.blur = 2.0;
                                                                   s.narrowBand = 2;
                                                               })},
                    Case{"noisy", with(yellowVioletRedGold, [](Scene& s) { s.noise = 6; })},
                    // A small camera's photo in dim light, its grain as strong as a band's contrast.
                    Case{"grainy", with(yellowVioletRedGold,
                                        [](Scene& s) {
                                            s.noise = 22;
                                            s.size = {640, 480};
                                        })},
                    Case{"glare", with(yellowVioletRedGold, [](Scene& s) { s.glare = true; })},
                    // Its shine is a fifth of the body and more, which a lamp's reflection ringed by its halo also is.
                    Case{"broadShineOnADarkDesk", with(yellowVioletRedGold,
                                                       [](Scene& s) {
                                                           s.broadShine = true;
                                                           s.backdrop = {45, 45, 50};
                                                           s.size = {960, 720}; // too wide to be all body
                                                       })},
                    Case{"greenMat", with(yellowVioletRedGold,
                                          [](Scene& s) {
                                              s.backdrop = {60, 120, 80};
                                          })},
                    Case{"greyDesk", with({Colour::Green, Colour::Blue, Colour::Brown, Colour::Gold},
                                          [](Scene& s) {
                                              s.backdrop = {120, 118, 115};
                                          })}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.what); });

// Close up on a dark desk, five bands on a blue body, cropped to the body's length.
cv::Mat closeUpOnADarkDesk(const std::vector<Colour>& bands)
{
    const Scene scene = fiveBandsOnBlue([&](Scene& s) {
        s.bands = bands;
        s.backdrop = {28, 28, 32};
        s.bodyLength = 1100;
        s.size = {1280, 720};
    });
    return drawResistor(scene)(cv::Rect(90, 360 - 290, 1100, 580)).clone();
}

// Wide black bands cut the body in pieces that the desk shows between: a
// picture that may be all body is read whole as well.
TEST(PhotoReader, ABodyCutApartByBlackBandsCloseUpIsReadWhole)
{
    const std::vector<Colour> bands{Colour::Brown, Colour::Black, Colour::Black, Colour::Red, Colour::Brown};
    const PhotoReading reading = read(closeUpOnADarkDesk(bands));
    EXPECT_TRUE(reading.sure) << described(reading);
    ASSERT_FALSE(reading.candidates.empty());
    EXPECT_EQ(reading.candidates.front().colours, bands);
}

// 50 kilohms at 1 %, a value outside its series: read whole it is unsure, with
// candidates to choose from, where the piece the desk cuts out shows no bands
// at all. The candidates are offered.
TEST(PhotoReader, AnUnsureCloseUpCutApartOffersTheWholeBodysCandidates)
{
    const std::vector<Colour> bands{Colour::Green, Colour::Black, Colour::Black, Colour::Red, Colour::Brown};
    const PhotoReading reading = read(closeUpOnADarkDesk(bands));
    EXPECT_FALSE(reading.sure) << described(reading);
    ASSERT_FALSE(reading.candidates.empty()) << reading.reason;
    EXPECT_EQ(reading.candidates.front().colours, bands) << described(reading);
}

// A phone's close crop of a body that lies aslant in it, with the lamp's shine
// along the middle of the body as a close-up shows it, bands and all: the bands
// are read across enough of the body's width that the shine is not all they show.
TEST(PhotoReader, ATurnedCloseCropIsReadPastTheShineAlongItsMiddle)
{
    const Scene scene = with(yellowVioletRedGold, [](Scene& s) {
        s.closeCrop = true;
        s.bodyLength = 900;
    });
    cv::Mat level = drawResistor(scene);
    const int middle = level.rows / 2;
    cv::rectangle(level, cv::Rect(0, middle, level.cols, level.rows / 10), cv::Scalar(252, 252, 252), cv::FILLED);
    const cv::Mat turning = cv::getRotationMatrix2D(
        cv::Point2f(static_cast<float>(level.cols) * 0.5F, static_cast<float>(middle)), -15.0, 1.0);
    cv::Mat turned;
    cv::warpAffine(level, turned, turning, level.size(), cv::INTER_LINEAR, cv::BORDER_REPLICATE);
    const PhotoReading reading = read(turned);
    EXPECT_TRUE(reading.sure) << described(reading);
    ASSERT_FALSE(reading.candidates.empty()) << reading.reason;
    EXPECT_EQ(reading.candidates.front().colours, scene.bands);
}

// A phone's close-up of a body that lies aslant across it, the desk in the
// corners: along the middle of the picture the body runs out of it before its
// first and last bands, which lie across the corners; they are read there.
TEST(PhotoReader, ATurnedCloseUpIsReadToTheBandsInItsCorners)
{
    for (const double clockwise : {30.0, -30.0}) {
        const Scene scene = with({Colour::Yellow, Colour::Violet, Colour::Red, Colour::Brown}, [](Scene& s) {
            s.closeCrop = true;
            s.bodyLength = 900;
        });
        const cv::Mat level = drawResistor(scene);
        const cv::Mat turning = cv::getRotationMatrix2D(
            cv::Point2f(static_cast<float>(level.cols) * 0.5F, static_cast<float>(level.rows) * 0.5F), -clockwise, 1.0);
        cv::Mat turned;
        cv::warpAffine(level, turned, turning, level.size(), cv::INTER_LINEAR, cv::BORDER_CONSTANT,
                       cv::Scalar(120, 110, 100));
        const PhotoReading reading = read(turned);
        EXPECT_TRUE(reading.sure) << clockwise << described(reading);
        ASSERT_FALSE(reading.candidates.empty()) << reading.reason;
        EXPECT_EQ(reading.candidates.front().colours, scene.bands) << clockwise;
    }
}

// The outline's side from this corner to the next: across the body from the
// first, along it from the second.
double outlineSide(const PhotoReading& reading, std::size_t from)
{
    const Point& a = reading.outline[from];
    const Point& b = reading.outline[from + 1];
    return std::hypot(b.x - a.x, b.y - a.y);
}

void expectReadSurely(const PhotoReading& reading, const std::vector<Colour>& bands)
{
    EXPECT_TRUE(reading.sure) << described(reading);
    ASSERT_FALSE(reading.candidates.empty());
    EXPECT_EQ(reading.candidates.front().colours, bands);
}

// The outline is the body's, without the stubs of lead, and the bands are read
// along it. Taken in, the stubs stretch the strip by a third; in a compressed
// photo the body's rounded ends, seen against the backdrop within it, pass for bands.
TEST(PhotoReader, OutlinesTheBodyWithoutStubsOfLead)
{
    for (const double angle : {0.0, 30.0}) {
        const Scene scene = with(yellowVioletRedGold, [&](Scene& s) {
            s.leadStubs = true;
            s.angle = angle;
        });
        const PhotoReading reading = read(drawResistor(scene));
        ASSERT_EQ(reading.outline.size(), 4U) << reading.reason;
        EXPECT_NEAR(outlineSide(reading, 1), scene.bodyLength, 0.1 * scene.bodyLength) << "turned " << angle;
        expectReadSurely(reading, scene.bands);
    }
}

// A lamp to one side casts the body's shadow beside it, which stands out from the
// backdrop as the body does: the body is outlined, and read, without it.
TEST(PhotoReader, OutlinesTheBodyWithoutTheShadowBesideIt)
{
    for (const double angle : {0.0, 40.0}) {
        const Scene scene = with({Colour::Brown, Colour::Grey, Colour::Red}, [&](Scene& s) {
            s.castShadow = true;
            s.angle = angle;
        });
        const PhotoReading reading = read(drawResistor(scene));
        ASSERT_EQ(reading.outline.size(), 4U) << reading.reason;
        const double width = scene.bodyLength / 3.2;
        EXPECT_NEAR(outlineSide(reading, 0), width, 0.15 * width) << "turned " << angle;
        expectReadSurely(reading, scene.bands);
    }
}

// A lamp low to one side casts a dark shadow a body's width or more beside it:
// taken in with the body, it makes a shape too stubby to be one, and the body was
// missed. It is outlined, and read, without the shadow.
TEST(PhotoReader, FindsTheBodyBesideADarkShadowAsWideAsIt)
{
    for (const double across : {1.0, 1.2}) {
        for (const double angle : {0.0, 40.0}) {
            const Scene scene = with({Colour::Brown, Colour::Grey, Colour::Red}, [&](Scene& s) {
                s.castShadow = true;
                s.shadowAcross = across;
                s.shadowLight = 0.3;
                s.angle = angle;
            });
            const PhotoReading reading = read(drawResistor(scene));
            ASSERT_EQ(reading.outline.size(), 4U) << reading.reason;
            EXPECT_NEAR(outlineSide(reading, 1), scene.bodyLength, 0.1 * scene.bodyLength)
                << across << " widths across, turned " << angle;
            expectReadSurely(reading, scene.bands);
        }
    }
}

// Close up, a lamp beyond one end of the body leaves the other end in shade,
// darker than any band's colour allows for: the bands are read against the
// body's own colour where each lies.
TEST(PhotoReader, ReadsABodyLitFromOneEnd)
{
    const std::vector<std::vector<Colour>> markings = {yellowVioletRedGold,
                                                       {Colour::Brown, Colour::Grey, Colour::Red, Colour::Gold},
                                                       {Colour::Orange, Colour::White, Colour::Silver, Colour::Gold}};
    for (const std::vector<Colour>& bands : markings) {
        const Scene scene = with(bands, [](Scene& s) {
            s.closeCrop = true;
            s.lightFalloff = 0.6;
        });
        expectReadSurely(read(drawResistor(scene)), scene.bands);
    }
}

// A lamp beyond one side of a light box leaves the box half as bright at its
// far side, and the desk about the box cuts that side off from the picture's
// edges: the body is found on the box as on one lit evenly, and the box's
// darker side is no shape of its own.
TEST(PhotoReader, FindsABodyOnABackdropLitFromOneSide)
{
    for (const double angle : {0.0, 30.0, 90.0}) {
        const Scene scene = with(yellowVioletRedGold, [&](Scene& s) {
            s.angle = angle;
            s.lightFalloff = 0.5;
            s.size = {640, 480};
            s.bodyLength = 200;
        });
        cv::Mat photo = drawResistor(scene);
        const cv::Scalar desk(120, 110, 95);
        cv::rectangle(photo, cv::Rect({}, photo.size()), desk, 40);
        SCOPED_TRACE(angle);
        expectReadSurely(read(photo), scene.bands);
    }
}

// Cut off the stubs, the body is the same resistor, however the wider opening
// shows a dark blotch beside it: crossed by a thick line, the blotch is no
// resistor's shape until that opening takes the line away.
TEST(PhotoReader, ABodyOutlinedWithoutItsStubsIsStillTheOnlyResistor)
{
    const Scene scene = with(yellowVioletRedGold, [](Scene& s) {
        s.leadStubs = true;
        s.bodyLength = 150;
        s.size = {480, 270};
    });
    cv::Mat photo = drawResistor(scene);
    const cv::Scalar blotch(90, 90, 90);
    cv::ellipse(photo, cv::Point(110, 215), cv::Size(60, 18), 0, 0, 360, blotch, cv::FILLED, cv::LINE_AA);
    cv::line(photo, cv::Point(110, 170), cv::Point(110, 260), blotch, 12, cv::LINE_AA);
    const PhotoReading reading = read(photo);
    EXPECT_TRUE(reading.sure) << described(reading);
    ASSERT_FALSE(reading.candidates.empty()) << reading.reason;
    EXPECT_EQ(reading.candidates.front().colours, scene.bands);
}

// A warm lamp's reflection, clipped in red and green, is cream rather than
// white: a tube's, as long as the body beside it, is no second resistor.
TEST(PhotoReader, AWarmLampsReflectionIsNoSecondResistor)
{
    const Scene scene = with(yellowVioletRedGold, [](Scene& s) { s.backdrop = {115, 122, 128}; });
    cv::Mat photo = drawResistor(scene);
    const cv::Point centre(scene.size.width / 2, scene.size.height / 2 + 150);
    cv::ellipse(photo, centre, cv::Size(scene.bodyLength / 2, scene.bodyLength / 8), 0, 0, 360,
                cv::Scalar(255, 246, 207), cv::FILLED, cv::LINE_AA);
    const PhotoReading reading = read(photo);
    EXPECT_TRUE(reading.sure) << described(reading);
    ASSERT_FALSE(reading.candidates.empty()) << reading.reason;
    EXPECT_EQ(reading.candidates.front().colours, scene.bands);
}

// 4,4 kilohms at 5 %: no such part is made (the E24 series goes 4,3 then 4,7), so
// the colours are taken to be misread, however clearly they show.
TEST(PhotoReader, IsNeverSureOfAValueOutsideItsSeries)
{
    const std::vector<Colour> outside{Colour::Yellow, Colour::Yellow, Colour::Red, Colour::Gold};
    const PhotoReading reading = read(drawResistor(with(outside, [](Scene&) {})));
    EXPECT_FALSE(reading.sure) << described(reading);
    ASSERT_FALSE(reading.candidates.empty()) << reading.reason;
    EXPECT_EQ(reading.candidates.front().colours, outside) << described(reading);
    EXPECT_EQ(reading.reason, "El valor leído no es de ninguna serie normalizada: algún color estará mal leído.");
}

// On a blue body a run of its own hue is left out as the body in light or in
// shade; a violet band looks so too. Where such a run as wide as a band lies
// between two bands, the bands left may read as another value backwards.
TEST(PhotoReader, IsNeverSureWhereABandOfABlueBodysHueMayHaveBeenLeftOut)
{
    const PhotoReading reading = read(drawResistor(with(yellowVioletRedGold, [](Scene& s) {
        s.body = {80, 150, 210};
        s.closeCrop = true;
    })));
    EXPECT_FALSE(reading.sure) << described(reading);
    EXPECT_EQ(reading.reason, "Parece faltar una franja entre las que se ven.");
}

// A camera that renders hues its own way turns brown toward red. Made the usual
// beige, the body reads brown bands; taken as its own colour, red ones, which fit
// a little better. The colours cannot tell the two apart: the reading is not
// sure, and offers both.
TEST(PhotoReader, IsNeverSureWhereTheBodyTakenAsItsOwnColourReadsAnotherValue)
{
    const std::vector<Colour> brown{Colour::Brown, Colour::Brown, Colour::Brown, Colour::Gold};
    const std::vector<Colour> red{Colour::Red, Colour::Red, Colour::Red, Colour::Gold};
    const PhotoReading reading = read(drawResistor(with(brown, [](Scene& s) { s.hueTurn = -4; })));
    EXPECT_FALSE(reading.sure) << described(reading);
    EXPECT_EQ(reading.reason, "No hay certeza sobre los colores de las franjas.");
    ASSERT_GE(reading.candidates.size(), 2U) << described(reading);
    const std::vector<Colour>& first = reading.candidates[0].colours;
    const std::vector<Colour>& second = reading.candidates[1].colours;
    EXPECT_TRUE((first == brown && second == red) || (first == red && second == brown)) << described(reading);
}

// Below ten ohms a part carries a tolerance band. Three bands ending in gold
// may be a silver multiplier taking on the body's yellow, with the tolerance
// band missed: a tenfold error. Gold is all but never taken for silver, so
// three bands ending in silver are read.
TEST(PhotoReader, IsNeverSureOfThreeBandsEndingInGold)
{
    const struct {
        std::vector<Colour> bands;
        bool sure;
        std::string reason;
    } cases[] = {
        {{Colour::Orange, Colour::White, Colour::Gold},
         false,
         "No se ve la franja de tolerancia, y la dorada podría ser plateada."},
        {{Colour::Orange, Colour::White, Colour::Silver}, true, ""},
    };
    for (const auto& c : cases) {
        const PhotoReading reading = read(drawResistor(with(c.bands, [](Scene&) {})));
        EXPECT_EQ(reading.sure, c.sure) << described(reading);
        EXPECT_EQ(reading.reason, c.reason);
        ASSERT_FALSE(reading.candidates.empty()) << reading.reason;
        EXPECT_EQ(reading.candidates.front().colours, c.bands) << described(reading);
    }
}

// A blue body marks a part of 1 or 2 % with five bands: three bands, or four
// ending in brown, are such a marking with a value band not found. Four ending
// in gold mark a part of 5 %, and are read.
TEST(PhotoReader, IsNeverSureOfABlueBodyReadWithoutItsFiveBands)
{
    const struct {
        std::vector<Colour> bands;
        bool sure;
    } cases[] = {
        {{Colour::Brown, Colour::Black, Colour::Red}, false},
        {{Colour::Brown, Colour::Black, Colour::Red, Colour::Brown}, false},
        {{Colour::Brown, Colour::Black, Colour::Red, Colour::Gold}, true},
    };
    for (const auto& c : cases) {
        const PhotoReading reading = read(drawResistor(with(c.bands, [](Scene& s) { s.body = {80, 150, 210}; })));
        EXPECT_EQ(reading.sure, c.sure) << described(reading);
        EXPECT_EQ(reading.reason, c.sure ? "" : "Parece faltar una franja entre las que se ven.");
        ASSERT_FALSE(reading.candidates.empty()) << reading.reason;
        EXPECT_EQ(reading.candidates.front().colours, c.bands) << described(reading);
    }
}

// A silver multiplier that took on most of the body's yellow, as a washed-out
// photo shows it, barely stands out and is paler in colour than the body; gold
// is more colourful than beige, so it is not read surely as gold, a tenfold error.
TEST(PhotoReader, IsNeverSureOfGoldInAFaintBandPalerThanTheBody)
{
    for (const double tint : {0.72, 0.76}) {
        for (const bool closeCrop : {false, true}) {
            const Scene scene = with({Colour::Yellow, Colour::Violet, Colour::Silver, Colour::Gold}, [&](Scene& s) {
                s.silverTint = tint;
                s.closeCrop = closeCrop;
            });
            const PhotoReading reading = read(drawResistor(scene));
            ASSERT_FALSE(reading.candidates.empty()) << reading.reason;
            if (reading.sure) {
                EXPECT_EQ(reading.candidates.front().colours, scene.bands) << tint << described(reading);
            }
            EXPECT_TRUE(std::any_of(reading.candidates.begin(), reading.candidates.end(),
                                    [&](const PhotoCandidate& c) { return c.colours == scene.bands; }))
                << tint << described(reading);
        }
    }
}

// The picture within a larger one: the commonest colour is then not what the body lies on.
TEST(PhotoReader, ReadsABodyOnAMatWithinALargerBackdrop)
{
    Scene scene;
    scene.bands = yellowVioletRedGold;
    scene.bodyLength = 200;
    scene.size = {640, 480};
    scene.backdrop = {200, 215, 235}; // a lit mat's pale blue
    const cv::Mat mat = drawResistor(scene);

    cv::Mat onADesk(1050, 1400, CV_8UC3, cv::Scalar(90, 74, 60));
    mat.copyTo(onADesk(cv::Rect({380, 285}, mat.size())));
    // Turned in an editor, which fills the corners it opens with white.
    cv::Mat turned;
    const cv::Point2f centre(static_cast<float>(mat.cols) / 2, static_cast<float>(mat.rows) / 2);
    cv::Mat turning = cv::getRotationMatrix2D(centre, 45, 1);
    turning.at<double>(0, 2) += 100;
    turning.at<double>(1, 2) += 180;
    cv::warpAffine(mat, turned, turning, {840, 840}, cv::INTER_LINEAR, cv::BORDER_CONSTANT, cv::Scalar::all(255));

    for (const cv::Mat& picture : {onADesk, turned}) {
        const PhotoReading reading = read(picture);
        EXPECT_TRUE(reading.sure) << described(reading);
        ASSERT_FALSE(reading.candidates.empty()) << reading.reason;
        EXPECT_EQ(reading.candidates.front().colours, scene.bands);
    }
}

// Small in a large photo, the body merges into the backdrop on a picture scaled
// down to the size a body is sought on, but is long enough to be read.
TEST(PhotoReader, FindsASmallBodyInALargePhoto)
{
    for (const int length : {100, 130, 160}) {
        SCOPED_TRACE(length);
        Scene scene;
        scene.bands = yellowVioletRedGold;
        scene.bodyLength = length;
        scene.size = {4000, 3000};
        const PhotoReading reading = read(drawResistor(scene));
        EXPECT_TRUE(reading.sure) << described(reading);
        ASSERT_FALSE(reading.candidates.empty()) << reading.reason;
        EXPECT_EQ(reading.candidates.front().colours, scene.bands);
    }
}

TEST(PhotoReader, SaysWhenThereIsNoResistor)
{
    const cv::Mat blank(480, 640, CV_8UC3, cv::Scalar(238, 238, 236));
    const PhotoReading reading = read(blank);
    EXPECT_FALSE(reading.sure);
    EXPECT_TRUE(reading.candidates.empty());
    EXPECT_EQ(reading.reason, "No se encuentra ningún resistor en la foto.");
}

TEST(PhotoReader, SaysWhenThereAreSeveral)
{
    Scene scene;
    scene.bands = yellowVioletRedGold;
    scene.bodyLength = 200;
    const PhotoReading reading = read(drawTwoResistors(scene));
    EXPECT_FALSE(reading.sure);
    EXPECT_EQ(reading.reason, "Hay varios resistores en la foto; fotografíe uno solo.");
}

// Bands a few pixels wide blend into each other on a camera's picture: so
// small a resistor is not read, but one a little longer is.
TEST(PhotoReader, SaysWhenTheResistorIsTooSmallToRead)
{
    Scene scene;
    scene.bands = yellowVioletRedGold;
    scene.size = {320, 240};
    scene.bodyLength = 32;
    const PhotoReading tooSmall = read(drawResistor(scene));
    EXPECT_FALSE(tooSmall.sure);
    EXPECT_TRUE(tooSmall.candidates.empty());
    EXPECT_EQ(tooSmall.reason, "El resistor se ve demasiado pequeño en la foto: acérquese o use más resolución.");

    for (const int length : {36, 64}) {
        scene.bodyLength = length;
        const PhotoReading readable = read(drawResistor(scene));
        EXPECT_TRUE(readable.sure) << length << ": " << described(readable);
        ASSERT_FALSE(readable.candidates.empty()) << length;
        EXPECT_EQ(readable.candidates.front().colours, scene.bands) << length;
    }
}

// In light so dim that, brightened as far as it may be, each band is a few levels
// of each channel, the compression's noise would decide its colour: such a photo
// is not read.
TEST(PhotoReader, SaysWhenThePhotoIsTooDarkToRead)
{
    Scene scene;
    scene.bands = yellowVioletRedGold;
    scene.cast = {0.05, 0.05, 0.05};
    const PhotoReading tooDark = read(drawResistor(scene));
    EXPECT_FALSE(tooDark.sure);
    EXPECT_TRUE(tooDark.candidates.empty());
    EXPECT_EQ(tooDark.reason, "La foto está demasiado oscura: ilumine más el resistor.");
}

// A photo taken or saved in black and white has no colours to read its bands by.
TEST(PhotoReader, SaysWhenThePhotoIsInBlackAndWhite)
{
    Scene scene;
    scene.bands = yellowVioletRedGold;
    cv::Mat grey;
    cv::cvtColor(drawResistor(scene), grey, cv::COLOR_RGB2GRAY);
    cv::Mat picture;
    cv::cvtColor(grey, picture, cv::COLOR_GRAY2RGB);
    const PhotoReading reading = read(picture);
    EXPECT_FALSE(reading.sure);
    EXPECT_TRUE(reading.candidates.empty());
    EXPECT_EQ(reading.reason, "La foto está en blanco y negro: fotografíe el resistor en color.");
    EXPECT_EQ(reading.outline.size(), 4U); // where the resistor was found
}

TEST(PhotoReader, RefusesPicturesTooSmallToHoldOne)
{
    // Too small, and so narrow that scaled to be searched it would be no pixel wide.
    for (const cv::Size size : {cv::Size(8, 8), cv::Size(24, 196592), cv::Size(40000, 20)}) {
        const cv::Mat picture(size, CV_8UC3, cv::Scalar(120, 90, 60));
        const PhotoReading reading = read(picture);
        EXPECT_FALSE(reading.sure) << size;
        EXPECT_FALSE(reading.reason.empty()) << size;
    }
}

} // namespace
