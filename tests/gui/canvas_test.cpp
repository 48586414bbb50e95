/*
 * Checks that a canvas draws shapes, sets and reads pixels, and copies blocks on bitmaps, first at
 * one device pixel per logical pixel and then at denser device pixel ratios. Each test paints a
 * white ground, draws with a red or black pen and a blue or grey brush, and finds the result by
 * colour with BoxOf or DeviceBoxOf. Table-driven cases run in one loop, and SCOPED_TRACE names the
 * failing case. TDenseSurface attaches a canvas to a painter that is translated to a control's
 * area on a 1.5-ratio image, as a window does while a control paints.
 */
#include <gtest/gtest.h>

#include <optional>

#include <QImage>
#include <QPainter>

#include "gui/graphics/bitmap.h"

namespace {

// The smallest box holding every pixel of the given colour.
TRect BoxOf(const TBitmap& bitmap, TColor color)
{
    // The canvas is reached by casting away the bitmap's constness; the loop only reads pixels
    // through it.
    auto& canvas = const_cast<TBitmap&>(bitmap).Canvas();
    // The box starts inverted (left at the width, right at 0) so the first match sets all four
    // edges; with no match it stays inverted, e.g. {40, 20, 0, 0} for a 40 x 20 bitmap.
    TRect box{bitmap.Width(), bitmap.Height(), 0, 0};
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x)
            if (canvas.Pixel(x, y) == color)
                box = {std::min(box.Left, x), std::min(box.Top, y), std::max(box.Right, x + 1),
                       std::max(box.Bottom, y + 1)};
    // Right and Bottom are exclusive: a single match at (3, 4) gives {3, 4, 4, 5}.
    return box;
}

struct TShapeCase {
    const char* what;
    void (*draw)(TCanvas&);
    TRect fillBox;    // where the brush colour shows
    TRect outlineBox; // where the pen colour shows
};

// The outline fills the shape's whole box and the fill sits one pixel inside it: Rectangle(2, 3,
// 12, 9) has red out to {2, 3, 12, 9} and blue in {3, 4, 11, 8}. With a clear pen the fill takes
// the whole box and red is never found, so BoxOf returns its inverted start.
const TShapeCase kShapes[] = {
    {"rectangle", [](TCanvas& c) { c.Rectangle(2, 3, 12, 9); }, {3, 4, 11, 8}, {2, 3, 12, 9}},
    {"ellipse", [](TCanvas& c) { c.Ellipse(4, 4, 10, 10); }, {5, 5, 9, 9}, {4, 4, 10, 10}},
    {"rounded rectangle", [](TCanvas& c) { c.RoundRect(1, 1, 33, 17, 8, 8); }, {2, 2, 32, 16}, {1, 1, 33, 17}},
    {"clear pen",
     [](TCanvas& c) {
         c.Pen.Style = psClear;
         c.Ellipse(8, 6, 14, 12);
     },
     {8, 6, 14, 12},
     {40, 20, 0, 0}},
};

TEST(Canvas, ShapesFillTheirBoxWithTheOutlineInside)
{
    for (const auto& c : kShapes) {
        SCOPED_TRACE(c.what);
        TBitmap bitmap;
        bitmap.SetSize(40, 20);
        auto& canvas = bitmap.Canvas();
        // A white ground first, so no pixel outside the shape is blue or red.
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
    // With 9 x 9 corners the corner pixels stay ground, while the middles of the edges carry the
    // pen.
    EXPECT_EQ(canvas.Pixel(1, 1), clWhite);
    EXPECT_EQ(canvas.Pixel(32, 16), clWhite);
    EXPECT_EQ(canvas.Pixel(17, 1), clBlack); // the straight top edge
    EXPECT_EQ(canvas.Pixel(1, 9), clBlack);  // the straight left edge
    EXPECT_EQ(canvas.Pixel(17, 9), clGray);
}

TEST(Canvas, PixelsAndBlockCopiesWorkOnRowsDirectly)
{
    TBitmap source, target;
    source.SetSize(3, 2);
    source.Canvas().SetPixel(2, 1, RGB(10, 20, 30));
    const auto* row = source.ScanLine(1);
    // Row 1 holds four bytes per pixel, so pixel 2 starts at byte 2 * 4 = 8.
    EXPECT_EQ(row[8], 30); // blue, green, red, unused
    EXPECT_EQ(row[9], 20);
    EXPECT_EQ(row[10], 10);
    target.SetSize(4, 4);
    // At (2, 3) the only set source pixel, (2, 1), would land at (4, 4), outside the 4 x 4 target;
    // (3, 3) gets the unset source pixel (1, 0).
    target.Canvas().Draw(2, 3, source); // partly outside: clipped
    EXPECT_EQ(target.Canvas().Pixel(3, 3), RGB(0, 0, 0));
    // Now source (2, 1) lands at (1 + 2, 2 + 1) = (3, 3).
    target.Canvas().Draw(1, 2, source);
    EXPECT_EQ(target.Canvas().Pixel(3, 3), RGB(10, 20, 30));
    // Reading outside the bitmap gives clNone.
    EXPECT_EQ(target.Canvas().Pixel(9, 9), clNone);
}

struct TCopyCase {
    const char* what;
    TRect dest, sourceRect;
    // The source pixel a target pixel shows, or none where it keeps its own.
    std::optional<TPoint> (*from)(int x, int y);
};

// Each case maps a target pixel to the source pixel it should show. Block copy: target (2, 2)
// shows source (3, 2). Partly outside: the 4-wide source has no column 4, so target column 2 keeps
// white. Stretched: the 2 x 1 source row 1 covers 4 x 2 target pixels, so target (3, 1) shows
// source (1, 1).
const TCopyCase kCopies[] = {
    {"block copy",
     {1, 1, 3, 3},
     {2, 1, 4, 3},
     [](int x, int y) -> std::optional<TPoint> {
         if (x < 1 || x >= 3 || y < 1 || y >= 3) return {};
         return TPoint{x + 1, y};
     }},
    {"source partly outside: only what it has is copied",
     {0, 0, 3, 2},
     {2, 0, 5, 2},
     [](int x, int y) -> std::optional<TPoint> {
         if (x >= 2 || y >= 2) return {};
         return TPoint{x + 2, y};
     }},
    {"stretched twice as large",
     {0, 0, 4, 2},
     {0, 1, 2, 2},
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

// Canvases on denser pixels: shapes are worked out at each device pixel,
// and bitmaps and read-backs land on whole device pixels.
namespace {

// Format_RGB32 keeps an unused top byte; masking it off leaves 0xRRGGBB for comparison.
std::uint32_t DevicePixel(const QImage& image, int x, int y)
{
    return reinterpret_cast<const std::uint32_t*>(image.constScanLine(y))[x] & 0xFFFFFFu;
}

// The smallest box of device pixels holding every pixel of the given colour.
TRect DeviceBoxOf(const TBitmap& bitmap, TColor color)
{
    // TColor's parts are repacked into the same 0xRRGGBB order that DevicePixel returns.
    const auto wanted =
        static_cast<std::uint32_t>((GetRValue(color) << 16) | (GetGValue(color) << 8) | GetBValue(color));
    TRect box{bitmap.DeviceWidth(), bitmap.DeviceHeight(), 0, 0};
    for (int y = 0; y < bitmap.DeviceHeight(); ++y)
        for (int x = 0; x < bitmap.DeviceWidth(); ++x)
            if (DevicePixel(bitmap.Image(), x, y) == wanted)
                box = {std::min(box.Left, x), std::min(box.Top, y), std::max(box.Right, x + 1),
                       std::max(box.Bottom, y + 1)};
    return box;
}

void Whiten(TBitmap& bitmap)
{
    bitmap.Canvas().Brush = {clWhite, bsSolid};
    bitmap.Canvas().FillRect({0, 0, bitmap.Width(), bitmap.Height()});
}

struct TDenseShapeCase {
    const char* what;
    double ratio;
    void (*draw)(TCanvas&);       // on a 20 x 12 bitmap at the ratio
    void (*drawScaled)(TCanvas&); // the same shape times the ratio, at a ratio of 1
};

// The scaled shape is the dense one's coordinates times the ratio: at 1.5, Ellipse(2, 2, 18, 10)
// becomes Ellipse(3, 3, 27, 15).
const TDenseShapeCase kDenseShapes[] = {
    {"ellipse at 2", 2.0, [](TCanvas& c) { c.Ellipse(1, 1, 19, 11); }, [](TCanvas& c) { c.Ellipse(2, 2, 38, 22); }},
    {"rounded rectangle at 2", 2.0, [](TCanvas& c) { c.RoundRect(1, 1, 19, 11, 9, 9); },
     [](TCanvas& c) { c.RoundRect(2, 2, 38, 22, 18, 18); }},
    {"ellipse at 1.5", 1.5, [](TCanvas& c) { c.Ellipse(2, 2, 18, 10); }, [](TCanvas& c) { c.Ellipse(3, 3, 27, 15); }},
    {"rounded rectangle at 1.5", 1.5, [](TCanvas& c) { c.RoundRect(0, 2, 20, 12, 8, 8); },
     [](TCanvas& c) { c.RoundRect(0, 3, 30, 18, 12, 12); }},
};

TEST(DenseCanvas, AShapeIsTheShapeScaledToTheDevicePixelsNotABlownUpOne)
{
    for (const auto& c : kDenseShapes) {
        SCOPED_TRACE(c.what);
        TBitmap dense, plain;
        dense.SetSize(20, 12, c.ratio);
        // The plain bitmap, at ratio 1, has the dense one's device size, e.g. 40 x 24 for 20 x 12
        // at 2, so the images compare pixel for pixel.
        plain.SetSize(dense.DeviceWidth(), dense.DeviceHeight());
        for (auto* bitmap : {&dense, &plain}) {
            Whiten(*bitmap);
            // With a clear pen only the fill is compared.
            bitmap->Canvas().Pen.Style = psClear;
            bitmap->Canvas().Brush = {clBlue, bsSolid};
        }
        c.draw(dense.Canvas());
        c.drawScaled(plain.Canvas());
        int different = 0;
        for (int y = 0; y < plain.DeviceHeight(); ++y)
            for (int x = 0; x < plain.DeviceWidth(); ++x)
                different += DevicePixel(dense.Image(), x, y) != DevicePixel(plain.Image(), x, y);
        EXPECT_EQ(different, 0);
    }
}

struct TOutlineCase {
    double ratio;
    TRect outlineBox, fillBox; // in device pixels
};

TEST(DenseCanvas, TheOutlineIsALogicalPixelWideInWholeDevicePixels)
{
    // At 1.5, Rectangle(2, 3, 12, 9) spans 3, 4.5, 18, 13.5 device pixels, rounded to {3, 5, 18,
    // 14}; a 2-pixel outline leaves {5, 7, 16, 12} for the fill.
    const TOutlineCase cases[] = {
        {2.0, {4, 6, 24, 18}, {6, 8, 22, 16}},
        {1.5, {3, 5, 18, 14}, {5, 7, 16, 12}},  // 1.5 pixels make 2
        {1.25, {3, 4, 16, 12}, {4, 5, 15, 11}}, // 1.25 pixels make 1
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ratio);
        TBitmap bitmap;
        bitmap.SetSize(20, 12, c.ratio);
        Whiten(bitmap);
        bitmap.Canvas().Pen = {clRed, psSolid};
        bitmap.Canvas().Brush = {clBlue, bsSolid};
        bitmap.Canvas().Rectangle(2, 3, 12, 9);
        EXPECT_EQ(DeviceBoxOf(bitmap, clRed), c.outlineBox);
        EXPECT_EQ(DeviceBoxOf(bitmap, clBlue), c.fillBox);
    }
}

// A window's surface at 1.5 with a painter on it, moved to a control's
// place as the window does while the control paints.
struct TDenseSurface {
    QImage Image{30, 30, QImage::Format_RGB32};
    QPainter Painter;
    TCanvas Canvas;
    static constexpr TRect Area{3, 1, 13, 11}; // the control's rectangle on it

    TDenseSurface()
    {
        // The pixels are set before the ratio is given, so each device pixel gets its own colour
        // from its device position.
        for (int y = 0; y < Image.height(); ++y)
            for (int x = 0; x < Image.width(); ++x) Image.setPixel(x, y, qRgb(x * 8, y * 8, 99));
        Image.setDevicePixelRatio(1.5);
        Painter.begin(&Image);
        // The painter works in logical pixels once the ratio is set, so the translation moves it
        // to the area's logical top-left.
        Painter.translate(Area.Left, Area.Top);
        Canvas.Attach(Painter, Image, Area);
    }
    ~TDenseSurface() { Canvas.Detach(); }
};

TEST(DenseCanvas, ABitmapLandsOnWholeDevicePixelsPixelForPixel)
{
    TBitmap source;
    source.SetSize(3, 2, 1.5);
    ASSERT_EQ(source.DeviceWidth(), 5); // 4.5 rounded as a painter rounds
    for (int y = 0; y < source.DeviceHeight(); ++y)
        for (int x = 0; x < source.DeviceWidth(); ++x) source.Image().setPixel(x, y, qRgb(200, x * 40, y * 40));
    TBitmap bitmap;
    bitmap.SetSize(10, 10, 1.5);
    Whiten(bitmap);
    TDenseSurface surface;
    const struct {
        const char* what;
        TCanvas& canvas;
        const QImage& pixels;
        QPoint at; // where (1, 1) of the canvas lies in device pixels
    } targets[] = {{"on a bitmap", bitmap.Canvas(), bitmap.Image(), {2, 2}},
                   {"on a control's place on a surface", surface.Canvas, surface.Image, {6, 3}}};
    for (const auto& target : targets) {
        SCOPED_TRACE(target.what);
        target.canvas.Draw(1, 1, source);
        // Only the surface's painter is ended, after its own draw, before its image is read; the
        // bitmap target comes first in the list.
        if (&target.pixels == &surface.Image) surface.Painter.end();
        for (int y = 0; y < source.DeviceHeight(); ++y)
            for (int x = 0; x < source.DeviceWidth(); ++x)
                ASSERT_EQ(DevicePixel(target.pixels, target.at.x() + x, target.at.y() + y),
                          DevicePixel(source.Image(), x, y))
                    << "at " << x << "," << y;
        // Not a pixel more: the column and the row after it keep theirs.
        EXPECT_NE(DevicePixel(target.pixels, target.at.x() + 5, target.at.y()), DevicePixel(source.Image(), 4, 0));
        // At 1.5 the 2 rows of the source make 3 device rows, so device row 3 is the first one
        // past it.
        EXPECT_NE(DevicePixel(target.pixels, target.at.x(), target.at.y() + 3), DevicePixel(source.Image(), 0, 2));
    }
}

TEST(DenseCanvas, AControlReadsBackTheDevicePixelsUnderIt)
{
    TDenseSurface surface;
    TBitmap background;
    // 10 x 10 logical at 1.5 gives a 15 x 15 device bitmap, the size of the area on the surface.
    background.SetSize(TDenseSurface::Area.Width(), TDenseSurface::Area.Height(), 1.5);
    const TRect whole{0, 0, background.Width(), background.Height()};
    background.Canvas().CopyRect(whole, surface.Canvas, whole);
    // The control's place (3, 1) starts at the device pixel (5, 2) [4.5 and
    // 1.5 rounded up], and 10 logical pixels make 15 device pixels.
    ASSERT_EQ(background.DeviceWidth(), 15);
    for (int y = 0; y < background.DeviceHeight(); ++y)
        for (int x = 0; x < background.DeviceWidth(); ++x)
            ASSERT_EQ(DevicePixel(background.Image(), x, y), DevicePixel(surface.Image, 5 + x, 2 + y))
                << "at " << x << "," << y;
    // A logical pixel reads the device pixel at its top-left: (2, 2) is at (5 + 3, 2 + 3).
    const QRgb under = surface.Image.pixel(8, 5);
    // Logical (2, 2) is 3 device pixels in, so it reads surface (5 + 3, 2 + 3) = (8, 5).
    EXPECT_EQ(surface.Canvas.Pixel(2, 2), RGB(qRed(under), qGreen(under), qBlue(under)));
}

} // namespace
