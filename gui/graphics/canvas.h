#pragma once
#include <functional>
#include <string>

#include "gui/core/geometry.h"
#include "gui/graphics/brush.h"
#include "gui/graphics/font.h"
#include "gui/graphics/pen.h"

class QImage;
class QPainter;
class QRect;
class TBitmap;
class TGraphic;

enum TAlignment : unsigned char { taLeftJustify, taRightJustify, taCenter };

// A drawing surface: a bitmap's pixels, or a control's place on its window's
// surface while it paints. Shapes take boxes whose right and bottom edges
// are exclusive; the pen's outline is one pixel wide and lies inside the box.
//
// Coordinates are logical pixels. Where the pixels underneath are denser
// (PixelRatio() above 1), shapes are worked out at each device pixel, the
// outline is as many device pixels wide as a logical pixel is, and bitmaps
// and read-back pixels land on whole device pixels.
class TCanvas {
public:
    TCanvas() = default;
    explicit TCanvas(QImage* image) : FImage(image) {}
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    TBrush Brush;
    TPen Pen;
    TFont Font;

    void Rectangle(int left, int top, int right, int bottom);
    void RoundRect(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight);
    void Ellipse(int left, int top, int right, int bottom);
    void FillRect(const TRect& rect);

    // A bitmap's canvas reads its pixels; a control's canvas, while the
    // control paints, reads what has been painted on its area so far (the
    // parent's drawing and every earlier sibling). Elsewhere clNone. On
    // denser pixels it reads the top-left device pixel of the logical one.
    TColor Pixel(int x, int y) const;
    void SetPixel(int x, int y, TColor color);

    // Block copy of a whole bitmap with its top-left corner at (x, y),
    // pixel for pixel when the bitmap was made for this canvas's density.
    void Draw(int x, int y, const TBitmap& bitmap);
    // Copies what source shows in sourceRect onto dest, stretched when the
    // two differ in device pixels. Only what source can read is copied: with
    // a control's canvas as source, a bitmap takes the background under the
    // control this way.
    void CopyRect(const TRect& dest, const TCanvas& source, const TRect& sourceRect);
    void StretchDraw(const TRect& rect, const TGraphic& graphic);
    void TextOut(int x, int y, const std::string& text);
    void TextRect(const TRect& rect, const std::string& text, TAlignment alignment);
    int TextWidth(const std::string& text) const;
    int TextHeight(const std::string& text) const;

    // The layer points a control's canvas at a paint in progress, and takes
    // it away afterwards. The painter draws on the control's window, already
    // moved to the control's place and clipped to it; area is the control's
    // rectangle in the window. Where the window paints onto a surface kept
    // for reading back, surface is that surface and the canvas reads it;
    // painting straight onto the screen, it reads nothing. A surface may
    // hold a part of the window only: origin is the window's device pixel
    // at its top-left corner, and the painter's device pixels are the
    // surface's.
    void Attach(QPainter& painter, const QImage& surface, const TRect& area, TPoint origin = {});
    void Attach(QPainter& painter, const TRect& area);
    void Detach();
    void SetImage(QImage* image) { FImage = image; }

    // Runs draw with a QPainter on this canvas's surface, set up for this
    // canvas's font; nothing happens when there is no surface.
    void WithPainter(const std::function<void(QPainter&)>& draw);

    // Device pixels to a logical pixel in the pixels this canvas draws on.
    double PixelRatio() const;
    // The device pixels a rectangle of this canvas covers, in the
    // coordinates of WithDevicePainter: position and size each rounded to
    // whole pixels, as a painter rounds a rectangle it fills or clips to.
    QRect DeviceRect(const TRect& rect) const;
    // Runs draw with a QPainter whose coordinates are device pixels, for
    // drawing that must land on whole pixels.
    void WithDevicePainter(const std::function<void(QPainter&)>& draw);

private:
    // The pixels a canvas reads, and the device rectangle of them that is
    // its own.
    struct TReadView {
        const QImage* Image = nullptr;
        TRect Area;
    };

    template <class Inside> void FillShape(const TRect& box, Inside inside);
    // Fills device rows with fill(painter or null, y, from, to, color).
    void FillDeviceRows(const std::function<void(QPainter*)>& fill);
    void FillDeviceSpan(QPainter* painter, int y, int x0, int x1, TColor color);
    TReadView ReadView() const;
    bool CopyPixelsAt(const QRect& target, const QImage& source, const QRect& from);
    // Where this canvas's (0, 0) lies on the pixels it draws on, in logical
    // pixels: a control's place in its window.
    TPoint Offset() const;

    QPainter* FPainter = nullptr;
    QImage* FImage = nullptr;         // a bitmap's own pixels
    const QImage* FSurface = nullptr; // a window's surface to read back, while a control paints
    TRect FArea;                      // the control's rectangle in its window, while it paints
    TPoint FSurfaceOrigin;            // the window's device pixel at the surface's top-left corner
};
