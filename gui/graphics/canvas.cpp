/*
 * Draws shapes, fills, pixels, bitmaps and text onto a bitmap's QImage or, between Attach and
 * Detach, onto a control's painter. FillShape tests each device pixel's centre against a shape
 * predicate and passes row spans to FillDeviceSpan. FillDeviceSpan writes into the image directly
 * when no painter is attached, and otherwise fills one-pixel-high rectangles through a
 * device-pixel painter. DeviceRect maps logical rectangles to device pixels for every fill, copy
 * and read. The painter and surface are raw pointers, held only until Detach.
 */
#include "gui/graphics/canvas.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cstring>
#include <vector>

#include "gui/graphics/bitmap.h"
#include "gui/graphics/graphic.h"
#include "gui/graphics/qtcolor.h"

namespace {

// Builds an RGB32 word 0xAARRGGBB with alpha forced to 255. For example, red 255, green 0 and blue
// 0 gives 0xFFFF0000.
std::uint32_t ToPixel(TColor color)
{
    const auto rgb = ColorToRGB(color);
    return 0xFF000000u | (GetRValue(rgb) << 16) | (GetGValue(rgb) << 8) | GetBValue(rgb);
}

// Whether a pixel's centre (x, y) lies inside the ellipse inscribed in a box
// given by its left, top, width and height (all possibly fractional).
bool InsideEllipse(double left, double top, double width, double height, double x, double y)
{
    const double rx = width / 2, ry = height / 2;
    // A box with no width or height holds no pixel, and this test also avoids dividing by zero.
    if (rx <= 0 || ry <= 0) return false;
    // The point is scaled onto the unit circle, so it is inside when its scaled distance from the
    // centre is at most 1.
    const double dx = (x - (left + rx)) / rx, dy = (y - (top + ry)) / ry;
    return dx * dx + dy * dy <= 1.0;
}

// A half-open run of device columns in one row. From >= To means the row holds no pixel of the
// shape.
struct TSpan {
    int From = 0;
    int To = 0; // exclusive
    bool Empty() const { return To <= From; }
    bool Holds(int x) const { return x >= From && x < To; }
};

} // namespace

// Every shape is convex, so each row holds one span of pixels. The pen's
// outline is the set of shape pixels that lie within its width of the
// outside, counted in steps along rows and columns.
template <class Inside> void TCanvas::FillShape(const TRect& box, Inside inside)
{
    if (box.IsEmpty()) return;
    const QRect device = DeviceRect(box);
    const double ratio = PixelRatio();
    const TPoint offset = Offset();
    // The outline thickness in device pixels is at least 1 (ratio 2 gives 2, and ratio 1.5 rounds
    // to 2). It is 0 when the pen is clear.
    const int width = Pen.Style == psClear ? 0 : std::max(1, qRound(ratio));
    const int rows = device.height();
    // Each row's span, with width empty rows above and below.
    std::vector<TSpan> spans(static_cast<std::size_t>(rows + 2 * width));
    // The padding rows stay empty, so the outline test can look width rows up and down without
    // bounds checks, and the shape's first and last rows see an empty neighbour.
    for (int r = 0; r < rows; ++r) {
        const int y = device.top() + r;
        // Device pixel centres are turned back into this canvas's logical coordinates, with the
        // control offset removed, before the predicate is asked.
        const double centreY = (y + 0.5) / ratio - offset.Y;
        const auto in = [&](int x) { return inside((x + 0.5) / ratio - offset.X, centreY); };
        // Scans inward from both ends, and convexity makes the first and last inside pixels bound
        // the row. When no pixel is inside, from passes right and to ends equal to from, which is
        // an empty span.
        int from = device.left();
        while (from <= device.right() && !in(from)) ++from;
        int to = device.right() + 1;
        while (to > from && !in(to - 1)) --to;
        spans[static_cast<std::size_t>(r + width)] = {from, to};
    }
    FillDeviceRows([&](QPainter* painter) {
        for (int r = 0; r < rows; ++r) {
            const auto& row = spans[static_cast<std::size_t>(r + width)];
            if (row.Empty()) continue;
            const int y = device.top() + r;
            if (width == 0) {
                if (Brush.Style != bsClear) FillDeviceSpan(painter, y, row.From, row.To, Brush.Color);
                continue;
            }
            // The row's span is shrunk by width at each side and then narrowed to every span
            // within width rows above and below. What remains lies at least width steps from the
            // outside.
            TSpan inner{row.From + width, row.To - width};
            bool nearTopOrBottom = false;
            for (int k = 1; k <= width; ++k) {
                for (const auto& near :
                     {spans[static_cast<std::size_t>(r + width - k)], spans[static_cast<std::size_t>(r + width + k)]}) {
                    nearTopOrBottom = nearTopOrBottom || near.Empty();
                    inner = {std::max(inner.From, near.From), std::min(inner.To, near.To)};
                }
            }
            // Rows near the top or bottom, or too narrow to keep an interior, are all pen. At
            // width 1, a 5-pixel row between two full rows gets one pen pixel, three brush pixels
            // and one pen pixel.
            if (inner.Empty() || nearTopOrBottom) {
                FillDeviceSpan(painter, y, row.From, row.To, Pen.Color);
                continue;
            }
            FillDeviceSpan(painter, y, row.From, inner.From, Pen.Color);
            if (Brush.Style != bsClear) FillDeviceSpan(painter, y, inner.From, inner.To, Brush.Color);
            FillDeviceSpan(painter, y, inner.To, row.To, Pen.Color);
        }
    });
}

void TCanvas::FillDeviceRows(const std::function<void(QPainter*)>& fill)
{
    // A null painter tells FillDeviceSpan to write into the image directly.
    if (FPainter) WithDevicePainter([&](QPainter& painter) { fill(&painter); });
    else fill(nullptr);
}

void TCanvas::FillDeviceSpan(QPainter* painter, int y, int x0, int x1, TColor color)
{
    if (x1 <= x0) return;
    if (painter) {
        painter->fillRect(QRect(x0, y, x1 - x0, 1), ToQColor(color));
        return;
    }
    // Direct writes drop rows outside the image and clamp columns. Taking the max with x0 keeps a
    // span that lies wholly off the image empty.
    if (!FImage || y < 0 || y >= FImage->height()) return;
    x0 = std::max(x0, 0);
    x1 = std::min(x1, FImage->width());
    auto* row = reinterpret_cast<std::uint32_t*>(FImage->scanLine(y));
    std::fill(row + x0, row + std::max(x0, x1), ToPixel(color));
}

void TCanvas::Rectangle(int left, int top, int right, int bottom)
{
    // Every pixel of the box is inside, so only the pen width decides whether a pixel is outline
    // or fill.
    FillShape({left, top, right, bottom}, [](double, double) { return true; });
}

void TCanvas::RoundRect(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight)
{
    // Corners are capped at the box's size, so oversized corners give an ellipse-ended shape.
    const double cw = std::min(cornerWidth, right - left), ch = std::min(cornerHeight, bottom - top);
    FillShape({left, top, right, bottom}, [=](double x, double y) {
        const bool nearLeft = x<left + cw / 2, nearRight = x> right - cw / 2;
        const bool nearTop = y<top + ch / 2, nearBottom = y> bottom - ch / 2;
        // Points outside the corner quadrants are inside. A point in a corner must lie within that
        // corner's cw×ch ellipse, whose box touches the nearest edges.
        if (!(nearLeft || nearRight) || !(nearTop || nearBottom)) return true;
        const double ex = nearLeft ? left : right - cw, ey = nearTop ? top : bottom - ch;
        return InsideEllipse(ex, ey, cw, ch, x, y);
    });
}

void TCanvas::Ellipse(int left, int top, int right, int bottom)
{
    FillShape({left, top, right, bottom},
              [=](double x, double y) { return InsideEllipse(left, top, right - left, bottom - top, x, y); });
}

void TCanvas::FillRect(const TRect& rect)
{
    // Unlike the shapes, this ignores the pen, and a clear brush draws nothing.
    if (Brush.Style == bsClear || rect.IsEmpty()) return;
    const QRect device = DeviceRect(rect);
    FillDeviceRows([&](QPainter* painter) {
        for (int y = device.top(); y <= device.bottom(); ++y)
            FillDeviceSpan(painter, y, device.left(), device.right() + 1, Brush.Color);
    });
}

void TCanvas::Attach(QPainter& painter, const QImage& surface, const TRect& area, TPoint origin)
{
    // The two-argument Attach clears the surface and origin, so they are set after it.
    Attach(painter, area);
    FSurface = &surface;
    FSurfaceOrigin = origin;
}

void TCanvas::Attach(QPainter& painter, const TRect& area)
{
    FPainter = &painter;
    FSurface = nullptr;
    FArea = area;
    FSurfaceOrigin = {};
}

void TCanvas::Detach()
{
    FPainter = nullptr;
    FSurface = nullptr;
    FArea = {};
    FSurfaceOrigin = {};
}

double TCanvas::PixelRatio() const
{
    // The ratio comes from the attached painter's device, otherwise from the bitmap's image, and
    // is 1 when there is neither.
    if (FPainter) return FPainter->device()->devicePixelRatio();
    if (FImage && !FImage->isNull()) return FImage->devicePixelRatio();
    return 1.0;
}

TPoint TCanvas::Offset() const { return FPainter ? TPoint{FArea.Left, FArea.Top} : TPoint{}; }

QRect TCanvas::DeviceRect(const TRect& rect) const
{
    const double ratio = PixelRatio();
    const TPoint offset = Offset();
    // For example, at ratio 2 with the control at (10, 5), the logical box (1,1)-(3,3) maps to
    // device (22,12) with size 4×4, and then the surface origin is subtracted.
    const QTransform toDevice(ratio, 0, 0, ratio, offset.X * ratio, offset.Y * ratio);
    return toDevice.mapRect(QRect(rect.Left, rect.Top, rect.Width(), rect.Height()))
        .translated(-FSurfaceOrigin.X, -FSurfaceOrigin.Y);
}

void TCanvas::WithDevicePainter(const std::function<void(QPainter&)>& draw)
{
    // The inverse scale lets the painter, which otherwise works in logical pixels, address device
    // pixels one to one.
    const auto toDevicePixels = QTransform::fromScale(1 / PixelRatio(), 1 / PixelRatio());
    if (FPainter) {
        // save and restore keep the transform from reaching the control's later painting.
        FPainter->save();
        FPainter->setWorldTransform(toDevicePixels);
        draw(*FPainter);
        FPainter->restore();
        return;
    }
    if (!FImage || FImage->isNull()) return;
    QPainter painter(FImage);
    painter.setWorldTransform(toDevicePixels);
    draw(painter);
}

TCanvas::TReadView TCanvas::ReadView() const
{
    if (FSurface) {
        // A control reads only its own device rectangle, cut to the surface's bounds.
        const QRect own = DeviceRect({0, 0, FArea.Width(), FArea.Height()}).intersected(FSurface->rect());
        return {FSurface, {own.left(), own.top(), own.right() + 1, own.bottom() + 1}};
    }
    if (FImage) return {FImage, {0, 0, FImage->width(), FImage->height()}};
    return {};
}

TColor TCanvas::Pixel(int x, int y) const
{
    const auto view = ReadView();
    const QPoint at = DeviceRect({x, y, x + 1, y + 1}).topLeft();
    // When there is nothing to read, or the point lies outside the readable area, the result is
    // clNone.
    if (!view.Image || !view.Area.Contains({at.x(), at.y()})) return clNone;
    const auto pixel = reinterpret_cast<const std::uint32_t*>(view.Image->constScanLine(at.y()))[at.x()];
    return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
}

void TCanvas::SetPixel(int x, int y, TColor color)
{
    // Going through FillRect covers all device pixels of the logical pixel, and the caller's brush
    // is restored afterwards.
    const auto saved = Brush;
    Brush = {color, bsSolid};
    FillRect({x, y, x + 1, y + 1});
    Brush = saved;
}

void TCanvas::Draw(int x, int y, const TBitmap& bitmap)
{
    if (bitmap.Empty()) return;
    const QRect target = DeviceRect({x, y, x + bitmap.Width(), y + bitmap.Height()});
    const QImage& image = bitmap.Image();
    // The row copy applies only to a bitmap canvas with a matching size and format; otherwise the
    // painter draws and scales.
    if (CopyPixelsAt(target, image, image.rect())) return;
    WithDevicePainter([&](QPainter& painter) { painter.drawImage(target, image, image.rect()); });
}

void TCanvas::CopyRect(const TRect& dest, const TCanvas& source, const TRect& sourceRect)
{
    const auto view = source.ReadView();
    if (!view.Image || dest.IsEmpty() || sourceRect.IsEmpty()) return;
    const QRect whole = source.DeviceRect(sourceRect);
    const QRect from = whole.intersected(QRect(view.Area.Left, view.Area.Top, view.Area.Width(), view.Area.Height()));
    if (from.isEmpty()) return;
    // Where the readable part of sourceRect lands inside dest.
    const QRect target = DeviceRect(dest);
    // The readable part is placed proportionally. With a source 10 wide, a destination 20 wide and
    // a part starting 2 pixels in, the part lands 4 pixels into dest.
    const double sx = static_cast<double>(target.width()) / whole.width();
    const double sy = static_cast<double>(target.height()) / whole.height();
    const QRectF place(target.left() + (from.left() - whole.left()) * sx,
                       target.top() + (from.top() - whole.top()) * sy, from.width() * sx, from.height() * sy);
    // The row copy is used only when the placement falls exactly on whole pixels.
    if (const QRect exact = place.toRect(); QRectF(exact) == place && CopyPixelsAt(exact, *view.Image, from)) return;
    // Taken out first: source may read the very surface this canvas draws on.
    const QImage pixels = view.Image->copy(from);
    WithDevicePainter([&](QPainter& painter) {
        // Source composition replaces destination pixels instead of blending with them.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(place, pixels, QRectF(pixels.rect()));
    });
}

// Copies from onto target of a bitmap's own pixels row by row, where the two
// are of a size and hold pixels alike: what drawing it would give, faster.
bool TCanvas::CopyPixelsAt(const QRect& target, const QImage& source, const QRect& from)
{
    // Copying rows needs no attached painter, equal sizes, the same 32-bit format and two distinct
    // images.
    if (FPainter || !FImage || target.size() != from.size() || FImage->format() != source.format() ||
        FImage->depth() != 32 || &source == FImage)
        return false;
    // Only the part inside this image is written, and the source column is shifted by however far
    // the target was clipped.
    const QRect inside = target.intersected(FImage->rect());
    for (int row = inside.top(); row <= inside.bottom(); ++row) {
        const auto* line =
            reinterpret_cast<const std::uint32_t*>(source.constScanLine(from.top() + row - target.top()));
        std::memcpy(reinterpret_cast<std::uint32_t*>(FImage->scanLine(row)) + inside.left(),
                    line + from.left() + inside.left() - target.left(), static_cast<std::size_t>(inside.width()) * 4);
    }
    return true;
}

void TCanvas::StretchDraw(const TRect& rect, const TGraphic& graphic) { graphic.Draw(*this, rect); }

void TCanvas::WithPainter(const std::function<void(QPainter&)>& draw)
{
    if (FPainter) {
        FPainter->save();
        // The font is set inside save and restore, so the control's painter gets its own font back
        // afterwards.
        FPainter->setFont(Font.ToQFont());
        draw(*FPainter);
        FPainter->restore();
        return;
    }
    if (!FImage || FImage->isNull()) return;
    QPainter painter(FImage);
    painter.setFont(Font.ToQFont());
    draw(painter);
}

void TCanvas::TextOut(int x, int y, const std::string& text)
{
    WithPainter([&](QPainter& painter) {
        // The 10000-pixel box anchors the text at (x, y). TextShowMnemonic underlines the
        // character after an ampersand instead of printing the ampersand.
        painter.setPen(ToQColor(Font.Color()));
        painter.drawText(QRect(x, y, 10000, 10000), Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic,
                         QString::fromStdString(text));
    });
}

void TCanvas::TextRect(const TRect& rect, const std::string& text, TAlignment alignment)
{
    // Every alignment other than center and right justify maps to left.
    const Qt::Alignment horizontal = alignment == taCenter         ? Qt::AlignHCenter
                                     : alignment == taRightJustify ? Qt::AlignRight
                                                                   : Qt::AlignLeft;
    WithPainter([&](QPainter& painter) {
        painter.setPen(ToQColor(Font.Color()));
        // Clipping keeps wrapped text that overflows from drawing outside rect.
        painter.setClipRect(QRect(rect.Left, rect.Top, rect.Width(), rect.Height()), Qt::IntersectClip);
        painter.drawText(QRect(rect.Left, rect.Top, rect.Width(), rect.Height()),
                         static_cast<int>(horizontal | Qt::AlignTop | Qt::TextWordWrap), QString::fromStdString(text));
    });
}

int TCanvas::TextWidth(const std::string& text) const
{
    return QFontMetrics(Font.ToQFont()).horizontalAdvance(QString::fromStdString(text));
}

int TCanvas::TextHeight(const std::string& text) const
{
    // Uses the height of this text's own bounding box, so the result can vary from string to
    // string.
    return QFontMetrics(Font.ToQFont()).boundingRect(QString::fromStdString(text)).height();
}
