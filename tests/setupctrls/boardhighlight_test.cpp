#include <gtest/gtest.h>

#include <cstdint>

#include "gui/graphics/bitmap.h"
#include "setupctrls/boardhighlight.h"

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
    const char* what;
    TColor color;
    TLevel look;
    std::uint8_t background;
    int column, row;
    TRgb expected;
};

const TColor kYellow = RGB(255, 255, 0), kBlue = RGB(0, 0, 255);

const TRingCase kRingCases[] = {
    {"centre, faint fill", kYellow, kSettingsIdle, 0, 32, 32, {20, 20, 0}},
    {"centre, faint fill", kYellow, kSettingsLit, 0, 32, 32, {31, 31, 0}},
    {"centre, fill not doubled by the glint", kYellow, kSettingsGlint, 0, 32, 32, {41, 41, 0}},
    {"ring peak, 127.5 rounds to even", kYellow, kSettingsIdle, 0, 60, 32, {128, 128, 0}},
    {"ring peak", kYellow, kSettingsLit, 0, 60, 32, {191, 191, 0}},
    {"ring peak, white core", kYellow, kSettingsGlint, 0, 60, 32, {255, 255, 255}},
    {"beside the core", kYellow, kSettingsGlint, 0, 58, 32, {255, 255, 0}},
    {"beside the core", kYellow, kSettingsGlint, 0, 62, 32, {255, 255, 0}},
    {"edge of the ellipse keeps the background", kYellow, kSettingsGlint, 0, 64, 32, {0, 0, 0}},
    {"corner keeps the background", kYellow, kSettingsGlint, 255, 0, 0, {255, 255, 255}},
    {"centre over white", kYellow, kSettingsIdle, 255, 32, 32, {255, 255, 235}},
    {"options centre", kBlue, {"idle", 0.25f, false}, 0, 32, 32, {0, 0, 10}},
    {"options ring peak", kBlue, {"idle", 0.25f, false}, 0, 60, 32, {0, 0, 64}},
};

TEST(HighlightRing, BlendsTheRingIntoTheBackgroundExactly)
{
    for (const auto& c : kRingCases) {
        SCOPED_TRACE(std::string(c.what) + ", " + c.look.name + " at " + std::to_string(c.column) + "," +
                     std::to_string(c.row));
        TBitmap image;
        Fill(image, c.background);
        TBoardHighlight::RenderRing(image, 65, 65, c.color, c.look.level, c.look.glint);
        EXPECT_EQ(At(image, c.column, c.row), c.expected);
    }
}

TEST(HighlightRing, ACircleTooSmallForARingLeavesTheBackground)
{
    // One pixel wide or high has no ring: such a circle shows what lies under it.
    for (const auto& [width, height] : {std::pair{1, 65}, std::pair{65, 1}, std::pair{1, 1}}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        TBitmap image;
        Fill(image, 77, width, height);
        TBoardHighlight::RenderRing(image, width, height, kYellow, 1.0f, true);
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
        {"0 &1 2/3", "0 1 2/3", ""},  // digits and punctuation only
        {"12 Volt Rail", "12 Volt Rail", "VoltRail"},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        EXPECT_EQ(TBoardHighlight::StripAmpersands(c.title), c.plain);
        EXPECT_EQ(TBoardHighlight::MakeIdentifier(c.title), c.ident);
    }
}

} // namespace
