#include <gtest/gtest.h>

#include <optional>

#include "gui/graphics/bitmap.h"

namespace {

// The smallest box holding every pixel of the given colour.
TRect BoxOf(const TBitmap& bitmap, TColor color)
{
    auto& canvas = const_cast<TBitmap&>(bitmap).Canvas();
    TRect box{bitmap.Width(), bitmap.Height(), 0, 0};
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x)
            if (canvas.Pixel(x, y) == color) box = {std::min(box.Left, x), std::min(box.Top, y), std::max(box.Right, x + 1), std::max(box.Bottom, y + 1)};
    return box;
}

struct TShapeCase {
    const char* what;
    void (*draw)(TCanvas&);
    TRect fillBox;     // where the brush colour shows
    TRect outlineBox;  // where the pen colour shows
};

const TShapeCase kShapes[] = {
    {"rectangle", [](TCanvas& c) { c.Rectangle(2, 3, 12, 9); }, {3, 4, 11, 8}, {2, 3, 12, 9}},
    {"ellipse", [](TCanvas& c) { c.Ellipse(4, 4, 10, 10); }, {5, 5, 9, 9}, {4, 4, 10, 10}},
    {"rounded rectangle", [](TCanvas& c) { c.RoundRect(1, 1, 33, 17, 8, 8); }, {2, 2, 32, 16}, {1, 1, 33, 17}},
    {"clear pen", [](TCanvas& c) { c.Pen.Style = psClear; c.Ellipse(8, 6, 14, 12); }, {8, 6, 14, 12}, {40, 20, 0, 0}},
};

TEST(Canvas, ShapesFillTheirBoxWithTheOutlineInside)
{
    for (const auto& c : kShapes) {
        SCOPED_TRACE(c.what);
        TBitmap bitmap;
        bitmap.SetSize(40, 20);
        auto& canvas = bitmap.Canvas();
        canvas.Brush = {clWhite, bsSolid};
        canvas.FillRect({0, 0, 40, 20});
        canvas.Pen = {clRed, psSolid};
        canvas.Brush = {clBlue, bsSolid};
        c.draw(canvas);
        EXPECT_EQ(BoxOf(bitmap, clBlue), c.fillBox);
        EXPECT_EQ(BoxOf(bitmap, clRed), c.outlineBox);
    }
}

TEST(Canvas, RoundedCornersLeaveTheCornerPixelsOut)
{
    TBitmap bitmap;
    bitmap.SetSize(34, 18);
    auto& canvas = bitmap.Canvas();
    canvas.Brush = {clWhite, bsSolid};
    canvas.FillRect({0, 0, 34, 18});
    canvas.Pen = {clBlack, psSolid};
    canvas.Brush = {clGray, bsSolid};
    canvas.RoundRect(1, 1, 33, 17, 9, 9);
    EXPECT_EQ(canvas.Pixel(1, 1), clWhite);
    EXPECT_EQ(canvas.Pixel(32, 16), clWhite);
    EXPECT_EQ(canvas.Pixel(17, 1), clBlack);  // the straight top edge
    EXPECT_EQ(canvas.Pixel(1, 9), clBlack);   // the straight left edge
    EXPECT_EQ(canvas.Pixel(17, 9), clGray);
}

TEST(Canvas, PixelsAndBlockCopiesWorkOnRowsDirectly)
{
    TBitmap source, target;
    source.SetSize(3, 2);
    source.Canvas().SetPixel(2, 1, RGB(10, 20, 30));
    const auto* row = source.ScanLine(1);
    EXPECT_EQ(row[8], 30);  // blue, green, red, unused
    EXPECT_EQ(row[9], 20);
    EXPECT_EQ(row[10], 10);
    target.SetSize(4, 4);
    target.Canvas().Draw(2, 3, source);  // partly outside: clipped
    EXPECT_EQ(target.Canvas().Pixel(3, 3), RGB(0, 0, 0));
    target.Canvas().Draw(1, 2, source);
    EXPECT_EQ(target.Canvas().Pixel(3, 3), RGB(10, 20, 30));
    EXPECT_EQ(target.Canvas().Pixel(9, 9), clNone);
}

struct TCopyCase {
    const char* what;
    TRect dest, sourceRect;
    // The source pixel a target pixel shows, or none where it keeps its own.
    std::optional<TPoint> (*from)(int x, int y);
};

const TCopyCase kCopies[] = {
    {"block copy", {1, 1, 3, 3}, {2, 1, 4, 3},
     [](int x, int y) -> std::optional<TPoint> {
         if (x < 1 || x >= 3 || y < 1 || y >= 3) return {};
         return TPoint{x + 1, y};
     }},
    {"source partly outside: only what it has is copied", {0, 0, 3, 2}, {2, 0, 5, 2},
     [](int x, int y) -> std::optional<TPoint> {
         if (x >= 2 || y >= 2) return {};
         return TPoint{x + 2, y};
     }},
    {"stretched twice as large", {0, 0, 4, 2}, {0, 1, 2, 2},
     [](int x, int y) -> std::optional<TPoint> {
         if (y >= 2) return {};
         return TPoint{x / 2, 1};
     }},
};

TEST(Canvas, CopyRectTakesWhatTheSourceShows)
{
    TBitmap source;
    source.SetSize(4, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) source.Canvas().SetPixel(x, y, RGB(x * 10, y * 10, 50));
    for (const auto& c : kCopies) {
        SCOPED_TRACE(c.what);
        TBitmap target;
        target.SetSize(4, 4);
        target.Canvas().Brush = {clWhite, bsSolid};
        target.Canvas().FillRect({0, 0, 4, 4});
        target.Canvas().CopyRect(c.dest, source.Canvas(), c.sourceRect);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) {
                const auto from = c.from(x, y);
                EXPECT_EQ(target.Canvas().Pixel(x, y), from ? source.Canvas().Pixel(from->X, from->Y) : clWhite)
                    << "at " << x << "," << y;
            }
    }
}

} // namespace
