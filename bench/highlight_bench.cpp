// The circles' costs. Rendering the three looks of the board's six circles
// happens once, at start-up, next to its floor: the same ring over the same
// pixels in the plainest loop, in double precision without the stored
// single-precision steps. A circle's later paint is one block copy.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "gui/graphics/bitmap.h"
#include "setupctrls/boardhighlight.h"

namespace {

struct TBoardCircle {
    int Width, Height;
    THighlightType Kind;
};

// The six circles of the board, as its description sizes them.
const TBoardCircle kBoardCircles[] = {
    {31, 84, htSettings}, {31, 152, htSettings}, {19, 111, htSettings},
    {323, 71, htOptions}, {337, 71, htOptions},  {33, 70, htOptions},
};

struct TLook {
    float Level;
    bool Glint;
};

// Images holding a background, one per circle, and their pristine copies.
struct TBackgrounds {
    std::vector<std::unique_ptr<TBitmap>> Images;
    std::vector<std::vector<std::uint8_t>> Pixels;

    TBackgrounds()
    {
        for (const auto& circle : kBoardCircles) {
            auto image = std::make_unique<TBitmap>();
            image->SetSize(circle.Width, circle.Height);
            std::vector<std::uint8_t> pixels(static_cast<std::size_t>(circle.Width) * circle.Height * 4);
            for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<std::uint8_t>(i * 7);
            Images.push_back(std::move(image));
            Pixels.push_back(std::move(pixels));
        }
    }
    // Puts the background back, as each look starts from the picture.
    TBitmap& Restored(std::size_t i)
    {
        TBitmap& image = *Images[i];
        const auto rowBytes = static_cast<std::size_t>(image.Width()) * 4;
        for (int r = 0; r < image.Height(); ++r)
            std::memcpy(image.ScanLine(r), Pixels[i].data() + r * rowBytes, rowBytes);
        return image;
    }
};

std::vector<TLook> LooksOf(THighlightType kind)
{
    TBoardHighlight circle(nullptr);
    circle.SetHighlightType(kind);
    return {{circle.IdleLevel(), false}, {circle.GlintLevel(), true}, {circle.LitLevel(), false}};
}

template <class Render> void RenderBoard(benchmark::State& state, Render render)
{
    TBackgrounds backgrounds;
    const std::vector<TLook> looks[] = {LooksOf(htOptions), LooksOf(htSettings)};
    for (auto _ : state)
        for (std::size_t i = 0; i < std::size(kBoardCircles); ++i) {
            const auto& circle = kBoardCircles[i];
            const TColor color = circle.Kind == htSettings ? RGB(255, 255, 0) : RGB(0, 0, 255);
            for (const auto& look : looks[circle.Kind]) {
                TBitmap& image = backgrounds.Restored(i);
                render(image, circle.Width, circle.Height, color, look.Level, look.Glint);
                benchmark::DoNotOptimize(image.ScanLine(0));
            }
        }
}

void PlainRing(TBitmap& image, int width, int height, TColor color, float level, bool glint)
{
    const double channels[3] = {double(GetBValue(color)), double(GetGValue(color)), double(GetRValue(color))};
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c) {
            const double x = c * 2.0 / (width - 1) - 1, y = r * 2.0 / (height - 1) - 1, d = x * x + y * y;
            if (d >= 1) continue;
            double w = d < 0.5929 ? 0.16 : 1 - std::fabs(std::sqrt(d) - 0.875) * 8;
            bool white = false;
            if (glint && d >= 0.5929 && (w *= 2) > 1) {
                white = true;
                w = 2 - w;
            }
            const double a = w * level;
            std::uint8_t* pixel = image.ScanLine(r) + 4 * c;
            for (int i = 0; i < 3; ++i)
                pixel[i] = static_cast<std::uint8_t>(std::nearbyint((white ? 255 : pixel[i]) * (1 - a) + channels[i] * a));
        }
}

void BoardLooks(benchmark::State& state) { RenderBoard(state, TBoardHighlight::RenderRing); }
BENCHMARK(BoardLooks)->Unit(benchmark::kMicrosecond);

void BoardLooksPlainLoopFloor(benchmark::State& state) { RenderBoard(state, PlainRing); }
BENCHMARK(BoardLooksPlainLoopFloor)->Unit(benchmark::kMicrosecond);

// A circle painted again after its first paint, onto a surface of its size.
void CirclePaint(benchmark::State& state)
{
    TBoardHighlight circle(nullptr);
    QImage target(circle.Width(), circle.Height(), QImage::Format_RGB32);
    target.fill(Qt::darkGreen);
    const auto paint = [&] {
        QPainter painter(&target);
        circle.Canvas().Attach(painter, target, {0, 0, target.width(), target.height()});
        circle.PaintWithCanvas();
        circle.Canvas().Detach();
    };
    paint();  // the first paint renders the looks
    for (auto _ : state) {
        paint();
        benchmark::DoNotOptimize(target.bits());
    }
}
BENCHMARK(CirclePaint)->Unit(benchmark::kMicrosecond);

} // namespace
