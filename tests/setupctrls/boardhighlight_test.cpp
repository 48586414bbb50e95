#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "circleboard.h"
#include "gui/graphics/bitmap.h"
#include "setupctrls/boardhighlight.h"
#include "support/jpegfixture.h"
#include "support/ringblend.h"

namespace {

// A 65 × 65 image filled with one background colour, the size of a new circle.
void Fill(TBitmap& image, std::uint8_t grey, int width = 65, int height = 65)
{
    image.SetSize(width, height);
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width * 4; ++c) image.ScanLine(r)[c] = grey;
}

struct TRgb {
    int R, G, B;
    bool operator==(const TRgb&) const = default;
};

TRgb At(const TBitmap& image, int column, int row)
{
    const std::uint8_t* p = image.ScanLine(row) + 4 * column;
    return {p[2], p[1], p[0]};
}

struct TLevel {
    const char* name;
    float level;
    bool glint;
};
const TLevel kSettingsIdle{"idle", 0.5f, false}, kSettingsLit{"lit", 0.75f, false}, kSettingsGlint{"glint", 1.0f, true};

struct TRingCase {
    const char* name;
    TColor color;
    TLevel look;
    std::uint8_t background;
    int column, row;
    TRgb expected;
};

const TColor kYellow = RGB(255, 255, 0), kBlue = RGB(0, 0, 255);

const TRingCase kRingCases[] = {
    {"CentreFaintFillIdle", kYellow, kSettingsIdle, 0, 32, 32, {20, 20, 0}},
    {"CentreFaintFillLit", kYellow, kSettingsLit, 0, 32, 32, {31, 31, 0}},
    {"CentreFillNotDoubledByTheGlint", kYellow, kSettingsGlint, 0, 32, 32, {41, 41, 0}},
    {"RingPeakIdleRoundsAHalfToEven", kYellow, kSettingsIdle, 0, 60, 32, {128, 128, 0}},
    {"RingPeakLit", kYellow, kSettingsLit, 0, 60, 32, {191, 191, 0}},
    {"RingPeakWhiteCore", kYellow, kSettingsGlint, 0, 60, 32, {255, 255, 255}},
    {"InsideBesideTheCore", kYellow, kSettingsGlint, 0, 58, 32, {255, 255, 0}},
    {"OutsideBesideTheCore", kYellow, kSettingsGlint, 0, 62, 32, {255, 255, 0}},
    {"EdgeOfTheEllipseKeepsTheBackground", kYellow, kSettingsGlint, 0, 64, 32, {0, 0, 0}},
    {"CornerKeepsTheBackground", kYellow, kSettingsGlint, 255, 0, 0, {255, 255, 255}},
    {"CentreOverWhite", kYellow, kSettingsIdle, 255, 32, 32, {255, 255, 235}},
    {"OptionsCentre", kBlue, {"idle", 0.25f, false}, 0, 32, 32, {0, 0, 10}},
    {"OptionsRingPeak", kBlue, {"idle", 0.25f, false}, 0, 60, 32, {0, 0, 64}},
};

class HighlightRingPixel : public ::testing::TestWithParam<TRingCase> {};

TEST_P(HighlightRingPixel, BlendsTheRingIntoTheBackgroundExactly)
{
    const TRingCase& c = GetParam();
    SCOPED_TRACE(std::string(c.look.name) + " at " + std::to_string(c.column) + "," + std::to_string(c.row));
    TBitmap image;
    Fill(image, c.background);
    BlendRing(image, 65, 65, c.color, c.look.level, c.look.glint);
    EXPECT_EQ(At(image, c.column, c.row), c.expected);
}

INSTANTIATE_TEST_SUITE_P(NewCircle, HighlightRingPixel, ::testing::ValuesIn(kRingCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Pixels that come out otherwise unless every stored step of the ring is
// rounded to single precision and the blend's halves go to the even
// neighbour; each row names the step that decides it. Besides 65 x 65 the
// sizes are those of the board's circles. At the kinds' own levels a single
// a = w x level is exact, and no circle up to 80 x 80 has a pixel that turns
// on k = 1 - a, hence the levels 0.4 and 0.1. The weight w needs no row:
// with the root of d a single from 0.77 to 1, each of its steps is exact.
// The values come from exact rational arithmetic with each step rounded to
// the nearest single.
struct TStepCase {
    const char* name;
    int width, height;
    TColor color;
    TLevel look;
    std::uint8_t background;
    int column, row;
    TRgb expected;
};

const TStepCase kStepCases[] = {
    {"StepAcrossIs2Over30", 31, 84, kYellow, kSettingsGlint, 41, 5, 11, {68, 68, 36}}, // sx = 2 / 30
    {"StepDownIs2Over69", 33, 70, kYellow, kSettingsIdle, 117, 3, 19, {157, 157, 84}}, // sy = 2 / 69
    {"X", 19, 111, kYellow, kSettingsLit, 36, 4, 20, {161, 161, 16}},
    {"Y", 33, 70, kYellow, kSettingsIdle, 25, 9, 57, {57, 57, 21}},
    {"D", 31, 84, kBlue, {"idle", 0.25f, false}, 41, 29, 42, {36, 36, 70}},
    {"SquareRootOfD", 65, 65, kYellow, kSettingsGlint, 51, 27, 7, {204, 204, 13}},
    {"RingPeakOverGrey2RoundsAHalfToEven", 65, 65, kYellow, kSettingsIdle, 2, 60, 32, {128, 128, 1}},
    {"AIsWTimesFourTenths", 65, 65, kYellow, {"level 0.4", 0.4f, false}, 100, 32, 3, {147, 147, 70}}, // a = w x 0.4
    {"KIsOneMinusA", 65, 65, kYellow, {"level 0.1", 0.1f, false}, 20, 32, 1, {26, 26, 20}},           // k = 1 - a
};

class HighlightRingStep : public ::testing::TestWithParam<TStepCase> {};

TEST_P(HighlightRingStep, RoundsEveryStepToSinglePrecisionAndTheBlendsHalvesToEven)
{
    const TStepCase& c = GetParam();
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height) + ", " + c.look.name + " at " +
                 std::to_string(c.column) + "," + std::to_string(c.row));
    TBitmap image;
    Fill(image, c.background, c.width, c.height);
    BlendRing(image, c.width, c.height, c.color, c.look.level, c.look.glint);
    EXPECT_EQ(At(image, c.column, c.row), c.expected);
}

INSTANTIATE_TEST_SUITE_P(SinglePrecision, HighlightRingStep, ::testing::ValuesIn(kStepCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HighlightRing, ACircleTooSmallForARingLeavesTheBackground)
{
    // One pixel wide or high has no ring: such a circle shows what lies under it.
    for (const auto& [width, height] : {std::pair{1, 65}, std::pair{65, 1}, std::pair{1, 1}}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        TBitmap image;
        Fill(image, 77, width, height);
        BlendRing(image, width, height, kYellow, 1.0f, true);
        for (int r = 0; r < height; ++r)
            for (int c = 0; c < width; ++c) ASSERT_EQ(At(image, c, r), (TRgb{77, 77, 77}));
    }
}

TEST(HighlightTitle, GivesThePlainTitleAndTheIdentifier)
{
    struct TCase {
        const char* title;
        const char* plain;
        const char* ident;
    };
    const TCase cases[] = {
        {"&Base Address", "Base Address", "BaseAddress"},
        {"PPI &0 Connector", "PPI 0 Connector", "PPI0Connector"},
        {"Counter/Timer Connector", "Counter/Timer Connector", "CounterTimerConnector"},
        {"_Already_An_Identifier9", "_Already_An_Identifier9", "_Already_An_Identifier9"},
        {"0 &1 2/3", "0 1 2/3", ""}, // digits and punctuation only
        {"12 Volt Rail", "12 Volt Rail", "VoltRail"},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        EXPECT_EQ(TBoardHighlight::StripAmpersands(c.title), c.plain);
        EXPECT_EQ(TBoardHighlight::MakeIdentifier(c.title), c.ident);
    }
}

// The ring worked out plainly in double precision. Beside each channel's
// value it says whether single precision may decide it differently: the
// value lies close to a rounding half, or the point close to where the
// ring's formula changes (the ellipse's edge, the fill's edge, the glint's
// white core).
struct TReferencePixel {
    double Channel[3]; // blue, green, red, before rounding
    bool OnABranch;
    bool Inside;
};

TReferencePixel ReferencePixel(int c, int r, std::uint8_t background, TColor color, double level, bool glint)
{
    const double x = c * 2.0 / 64 - 1, y = r * 2.0 / 64 - 1, d = x * x + y * y;
    const double near = 1e-5;
    const double b = background;
    TReferencePixel p{{b, b, b}, std::fabs(d - 1) < near, d < 1};
    if (!p.Inside) return p;
    double w = 0.16, base = background;
    p.OnABranch |= std::fabs(d - 0.5929) < near;
    if (d >= 0.5929) {
        w = 1 - std::fabs(std::sqrt(d) - 0.875) * 8;
        if (glint) {
            w *= 2;
            p.OnABranch |= std::fabs(w - 1) < near;
            if (w > 1) {
                base = 255;
                w = 2 - w;
            }
        }
    }
    const double a = w * level;
    const int channels[3] = {GetBValue(color), GetGValue(color), GetRValue(color)};
    for (int i = 0; i < 3; ++i) p.Channel[i] = base * (1 - a) + channels[i] * a;
    return p;
}

bool NearAHalf(double value) { return std::fabs(value - std::floor(value) - 0.5) < 1e-3; }

TEST(HighlightRing, MatchesAPlainDoublePrecisionRingExceptWhereSinglePrecisionDecides)
{
    const TLevel looks[] = {kSettingsIdle, kSettingsLit, kSettingsGlint, {"options idle", 0.25f, false}};
    for (const TColor color : {kYellow, kBlue, RGB(255, 0, 0)})
        for (const auto& look : looks)
            for (const std::uint8_t background : {0, 77, 255}) {
                SCOPED_TRACE(std::string(look.name) + " over " + std::to_string(background));
                TBitmap image;
                Fill(image, background);
                BlendRing(image, 65, 65, color, look.level, look.glint);
                for (int r = 0; r < 65; ++r)
                    for (int c = 0; c < 65; ++c) {
                        const auto ref = ReferencePixel(c, r, background, color, look.level, look.glint);
                        const std::uint8_t* got = image.ScanLine(r) + 4 * c;
                        for (int i = 0; i < 3; ++i) {
                            const double rounded = std::nearbyint(ref.Channel[i]);
                            if (got[i] == rounded) continue;
                            ASSERT_TRUE(ref.OnABranch ||
                                        (NearAHalf(ref.Channel[i]) && std::fabs(got[i] - rounded) == 1))
                                << "column " << c << ", row " << r << ", channel " << i << ": " << int(got[i])
                                << " against " << ref.Channel[i];
                        }
                    }
            }
}

// Centre pixels of a yellow circle over white in its three looks: the
// faint fill at the idle, lit and glint levels (the glint leaves the fill
// alone, so its centre is the glint level's plain blend).
const QRgb kIdleCentre = qRgb(255, 255, 235), kLitCentre = qRgb(255, 255, 224), kGlintCentre = qRgb(255, 255, 214);

TEST(HighlightLook, FollowsHoverAndPopupActivation)
{
    const struct {
        bool hovered, popupActive;
        QRgb centre;
    } cases[] = {
        {false, false, kIdleCentre},
        {true, false, kLitCentre},
        {false, true, kLitCentre},
        {true, true, kGlintCentre},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("hovered ") + (c.hovered ? "yes" : "no") + ", popup active " +
                     (c.popupActive ? "yes" : "no"));
        TCircleBoard board;
        auto* circle = board.AddCircle("&Base Address", htSettings, 10, 20);
        circle->SetCreatePopup(false); // the looks alone, without a popup window taking part
        board.Paint();
        if (c.hovered) circle->Perform(CM_MOUSEENTER, 0, 0);
        circle->SetPopupActive(c.popupActive, true);
        EXPECT_EQ(board.Paint().pixel(10 + 32, 20 + 32), c.centre);
    }
}

TEST(HighlightLook, ACircleWithoutRoomForARingShowsWhatLiesUnderIt)
{
    // Zero wide or high draws nothing; one pixel wide or high has no ring
    // and shows the picture under it, in every look. Two by two has only
    // corners, all on the ellipse's edge.
    const std::pair<int, int> sizes[] = {{0, 65}, {65, 0}, {1, 65}, {65, 1}, {1, 1}, {2, 2}, {3, 3}};
    for (const auto& [width, height] : sizes) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        TCircleBoard board;
        TPicture picture;
        picture.LoadFromData(fixture::PictureValue("TJPEGImage", fixture::MakeJpeg(300, 200, false)));
        board.image->SetPicture(picture);
        const QImage before = board.Paint();
        auto* circle = board.AddCircle("&Base Address", htSettings, 40, 30);
        circle->SetBounds(40, 30, width, height);
        circle->Perform(CM_MOUSEENTER, 0, 0);
        const QImage after = board.Paint();
        const QRect area(40, 30, std::max(width, 1), std::max(height, 1));
        if (width < 3 || height < 3) EXPECT_EQ(after.copy(area), before.copy(area));
        else EXPECT_NE(after.copy(area), before.copy(area)) << "three pixels have a centre inside the ellipse";
    }
}

TEST(HighlightLook, KeepsTheLooksOfItsFirstPaintWhenItsKindChanges)
{
    TCircleBoard board;
    auto* circle = board.AddCircle("&Base Address", htSettings, 10, 20);
    const int requests = circle->InvalidateCount();
    circle->SetHighlightType(htSettings);
    EXPECT_EQ(circle->InvalidateCount(), requests) << "the same kind asks for no repaint";
    board.Paint();
    circle->SetHighlightType(htOptions);
    EXPECT_EQ(circle->CircleColor(), RGB(0, 0, 255));
    EXPECT_GT(circle->InvalidateCount(), requests);
    EXPECT_EQ(board.Paint().pixel(10 + 32, 20 + 32), kIdleCentre) << "still the yellow of the first paint";
}

} // namespace
