#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>

#include "gui/graphics/graphic.h"

class QImage;

// The JPEG kind of graphic, "TJPEGImage": decodes baseline and progressive
// streams with libjpeg when loaded, and keeps the decoded picture alone.
class TJPEGImage : public TGraphic {
public:
    TJPEGImage();
    ~TJPEGImage() override;

    // Makes pictures able to hold this kind.
    static void Register();

    int Width() const override;
    int Height() const override;
    bool Progressive() const { return FProgressive; }
    const QImage& Image() const { return *FImage; }

    void LoadFromStream(const std::uint8_t* data, std::size_t size) override;
    void Draw(TCanvas& canvas, const TRect& rect) const override;
    std::unique_ptr<TGraphic> Clone() const override;

private:
    std::unique_ptr<QImage> FImage;
    bool FProgressive = false;
};
