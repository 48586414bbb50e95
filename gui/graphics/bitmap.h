#pragma once
#include <cstdint>
#include <memory>

#include "gui/graphics/canvas.h"

class QImage;

// An off-screen picture with 32 bits per pixel: each pixel is four bytes in
// memory order blue, green, red and a fourth byte that carries nothing.
//
// Its size is in logical pixels, as every position is. It holds PixelRatio()
// device pixels to a logical pixel each way, so that a bitmap made for a
// dense screen is as sharp as that screen: Width() × ratio by Height() ×
// ratio, each rounded to whole pixels as a painter rounds a rectangle. Its
// rows (ScanLine) are rows of device pixels, from top to bottom.
class TBitmap {
public:
    TBitmap();
    ~TBitmap();
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;

    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    double PixelRatio() const { return FPixelRatio; }
    int DeviceWidth() const;
    int DeviceHeight() const;
    bool Empty() const { return Width() == 0 || Height() == 0; }
    // Resizing keeps no pixels: the new contents are black.
    void SetSize(int width, int height, double pixelRatio = 1.0);
    void SetWidth(int width) { SetSize(width, Height(), PixelRatio()); }
    void SetHeight(int height) { SetSize(Width(), height, PixelRatio()); }

    std::uint8_t* ScanLine(int row);
    const std::uint8_t* ScanLine(int row) const;
    TCanvas& Canvas() { return FCanvas; }

    const QImage& Image() const { return *FImage; }
    QImage& Image() { return *FImage; }

private:
    std::unique_ptr<QImage> FImage;
    TCanvas FCanvas;
    int FWidth = 0;
    int FHeight = 0;
    double FPixelRatio = 1.0;
};
