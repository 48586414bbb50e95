// The circles' costs. Rendering the three looks of the board's six circles
// happens once, at start-up (and again on a screen of another density),
// next to its floor: the same ring over the same pixels in the plainest
// loop, in double precision without the stored single-precision steps. A
// circle's later paint is one block copy.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "gui/graphics/bitmap.h"
#include "setupctrls/boardhighlight.h"
#include "setupctrls/ringrenderer.h"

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

// One circle's three looks, each over its own copy of the background, at
// the screen's device pixels, as the circle makes them at its first paint.
struct TCircleLooks {
    int Width, Height; // device pixels
    TColor Color;
    std::vector<std::unique_ptr<TBitmap>> Images;
    std::vector<TRingLook> Looks;
    std::vector<std::uint8_t> Background;

    TCircleLooks(const TBoardCircle& circle, double scale) : Color(TKindMenus::Kind(circle.Kind)->Color)
    {
        TBoardHighlight sample(nullptr);
        sample.SetHighlightType(circle.Kind);
        const TRingLook levels[] = {{nullptr, sample.IdleLevel(), false},
                                    {nullptr, sample.GlintLevel(), true},
                                    {nullptr, sample.LitLevel(), false}};
        for (const auto& look : levels) {
            Images.push_back(std::make_unique<TBitmap>());
            Images.back()->SetSize(circle.Width, circle.Height, scale);
            Looks.push_back({Images.back().get(), look.Level, look.Glint});
        }
        Width = Images[0]->DeviceWidth();
        Height = Images[0]->DeviceHeight();
        Background.resize(static_cast<std::size_t>(Width) * Height * 4);
        for (std::size_t i = 0; i < Background.size(); ++i) Background[i] = static_cast<std::uint8_t>(i * 7);
    }
    // Puts the background back, as each look starts from the picture.
    void Restore()
    {
        const auto rowBytes = static_cast<std::size_t>(Width) * 4;
        for (auto& image : Images)
            for (int r = 0; r < Height; ++r)
                std::memcpy(image->ScanLine(r), Background.data() + r * rowBytes, rowBytes);
    }
};

template <class Render> void RenderBoard(benchmark::State& state, double scale, Render render)
{
    std::vector<TCircleLooks> circles;
    for (const auto& circle : kBoardCircles) circles.emplace_back(circle, scale);
    for (auto _ : state)
        for (auto& circle : circles) {
            circle.Restore();
            render(circle.Width, circle.Height, circle.Color, circle.Looks);
            benchmark::DoNotOptimize(circle.Images[0]->ScanLine(0));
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
                pixel[i] =
                    static_cast<std::uint8_t>(std::nearbyint((white ? 255 : pixel[i]) * (1 - a) + channels[i] * a));
        }
}

// The circle's own way: the ring's shape worked out once for its three looks.
void RendererLooks(int width, int height, TColor color, const std::vector<TRingLook>& looks)
{
    TRingRenderer(width, height, color).Render(looks);
}

void PlainLooks(int width, int height, TColor color, const std::vector<TRingLook>& looks)
{
    for (const auto& look : looks) PlainRing(*look.Image, width, height, color, look.Level, look.Glint);
}

void BoardLooks(benchmark::State& state) { RenderBoard(state, 1.0, RendererLooks); }
BENCHMARK(BoardLooks)->Unit(benchmark::kMicrosecond);

void BoardLooksPlainLoopFloor(benchmark::State& state) { RenderBoard(state, 1.0, PlainLooks); }
BENCHMARK(BoardLooksPlainLoopFloor)->Unit(benchmark::kMicrosecond);

// On a screen of twice the density: four times the pixels.
void BoardLooksAtScale2(benchmark::State& state) { RenderBoard(state, 2.0, RendererLooks); }
BENCHMARK(BoardLooksAtScale2)->Unit(benchmark::kMicrosecond);

void BoardLooksPlainLoopFloorAtScale2(benchmark::State& state) { RenderBoard(state, 2.0, PlainLooks); }
BENCHMARK(BoardLooksPlainLoopFloorAtScale2)->Unit(benchmark::kMicrosecond);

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
    paint(); // the first paint renders the looks
    for (auto _ : state) {
        paint();
        benchmark::DoNotOptimize(target.bits());
    }
}
BENCHMARK(CirclePaint)->Unit(benchmark::kMicrosecond);

} // namespace
