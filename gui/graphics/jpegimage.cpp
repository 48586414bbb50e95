/*
 * Wraps a decoded JPEG as a graphic that TPicture creates under the name passed to
 * RegisterGraphicClass. Loading decodes into a temporary first, so a decode that throws leaves the
 * current pixels and progressive flag unchanged. Draw scales the pixels into the canvas's device
 * rectangle.
 */
#include "gui/graphics/jpegimage.h"

#include <QImage>
#include <QPainter>

#include "gui/graphics/canvas.h"
#include "gui/graphics/jpegdecoder.h"
#include "gui/graphics/picture.h"

TJPEGImage::TJPEGImage() : FImage(std::make_unique<QImage>()) {}

TJPEGImage::~TJPEGImage() = default;

void TJPEGImage::Register()
{
    TPicture::RegisterGraphicClass("TJPEGImage", [] { return std::make_unique<TJPEGImage>(); });
}

int TJPEGImage::Width() const { return FImage->width(); }
int TJPEGImage::Height() const { return FImage->height(); }

void TJPEGImage::LoadFromStream(const std::uint8_t* data, std::size_t size)
{
    QImage decoded;
    bool progressive = false;
    TJPEGDecoder::Decode(data, size, decoded, progressive);
    *FImage = std::move(decoded);
    FProgressive = progressive;
    // Listeners are notified only after the pixels and the progressive flag are both updated.
    Changed();
}

void TJPEGImage::Draw(TCanvas& canvas, const TRect& rect) const
{
    if (FImage->isNull() || rect.IsEmpty()) return;
    // Straight from the decoded stream to the screen's own pixels, in one
    // smooth resampling, and onto whole device pixels.
    const QRect target = canvas.DeviceRect(rect);
    canvas.WithDevicePainter([&](QPainter& painter) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, *FImage);
    });
}

std::unique_ptr<TGraphic> TJPEGImage::Clone() const
{
    auto copy = std::make_unique<TJPEGImage>();
    *copy->FImage = *FImage;
    // The clone copies the pixels, the progressive flag and transparency, but not OnChange.
    copy->FProgressive = FProgressive;
    copy->SetTransparent(Transparent());
    return copy;
}
