/*
 * Keeps an off-screen QImage that the bitmap owns and points its canvas at that image from the
 * start, so drawing on Canvas() writes the same pixels that ScanLine exposes. SetSize rebuilds the
 * image at device size and records a logical size only if the image was allocated.
 */
#include "gui/graphics/bitmap.h"

#include <QImage>

TBitmap::TBitmap() : FImage(std::make_unique<QImage>()) { FCanvas.SetImage(FImage.get()); }

TBitmap::~TBitmap() = default;

int TBitmap::DeviceWidth() const { return FImage->width(); }
int TBitmap::DeviceHeight() const { return FImage->height(); }

void TBitmap::SetSize(int width, int height, double pixelRatio)
{
    // An unchanged size keeps the current pixels, and any real change clears them.
    if (width == Width() && height == Height() && pixelRatio == PixelRatio()) return;
    FPixelRatio = pixelRatio;
    if (width <= 0 || height <= 0) {
        FWidth = FHeight = 0;
        *FImage = QImage();
        return;
    }
    *FImage = QImage(qRound(width * pixelRatio), qRound(height * pixelRatio), QImage::Format_RGB32);
    // Memory for it may be lacking: then it stays empty, as Qt leaves it.
    const bool made = !FImage->isNull();
    // The stored size stays logical. For example, width 10, height 5 and ratio 1.5 give a 15×8
    // image, because 7.5 rounds to 8, while Width() stays 10.
    FWidth = made ? width : 0;
    FHeight = made ? height : 0;
    if (!made) return;
    FImage->setDevicePixelRatio(pixelRatio);
    // The pixels are opaque black with the top byte set.
    FImage->fill(0xFF000000u);
}

std::uint8_t* TBitmap::ScanLine(int row) { return FImage->scanLine(row); }
const std::uint8_t* TBitmap::ScanLine(int row) const { return FImage->constScanLine(row); }
