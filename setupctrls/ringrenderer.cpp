#include "setupctrls/ringrenderer.h"

#include <algorithm>
#include <cmath>

#include "gui/core/rounding.h"
#include "gui/graphics/bitmap.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// The weight of the ring's colour at a point whose squared distance from
// the centre, in units of the inscribed ellipse, is d (d < 1).
struct TRingWeight {
    float Weight;
    bool White; // the glint's core: blend towards white instead of the background
};

TRingWeight RingWeight(float d, bool glint)
{
    // Inside the ring a faint fill that the glint leaves alone.
    if (static_cast<double>(d) < 0.5929) return {0.16f, false};
    const float root = static_cast<float>(std::sqrt(static_cast<double>(d)));
    float w = static_cast<float>(1.0 - std::fabs(static_cast<double>(root) - 0.875) * 8.0);
    if (!glint) return {w, false};
    w = static_cast<float>(static_cast<double>(w) * 2.0);
    if (w <= 1.0f) return {w, false};
    return {static_cast<float>(2.0 - static_cast<double>(w)), true};
}

// How one look mixes the ring's colour, by a, into the background, by k.
struct TMix {
    float A, K;
    bool White;
};

TMix MixAt(float d, const TRingLook& look)
{
    const auto [w, white] = RingWeight(d, look.Glint);
    const float a = static_cast<float>(static_cast<double>(w) * look.Level);
    return {a, static_cast<float>(1.0 - a), white};
}

std::uint8_t Blended(double base, const TMix& mix, double channel)
{
    return static_cast<std::uint8_t>(RoundHalfEven(base * mix.K + channel * mix.A));
}

} // namespace

TRingRenderer::TRingRenderer(int width, int height, TColor color)
{
    if (width < 2 || height < 2) return;
    FWidth = width;
    FHeight = height;
    const auto rgb = ColorToRGB(color);
    FChannels[0] = GetBValue(rgb);
    FChannels[1] = GetGValue(rgb);
    FChannels[2] = GetRValue(rgb);
    const float sx = static_cast<float>(2.0 / (width - 1));
    FStepY = static_cast<float>(2.0 / (height - 1));
    FColumnSquares.resize(static_cast<std::size_t>(width));
    for (int c = 0; c < width; ++c) {
        const float x = static_cast<float>(c * static_cast<double>(sx) - 1.0);
        FColumnSquares[static_cast<std::size_t>(c)] = static_cast<double>(x) * x;
    }
}

void TRingRenderer::Render(std::span<const TRingLook> looks) const { Run(looks, TWay::InBlocks); }

void TRingRenderer::RenderPlain(std::span<const TRingLook> looks) const { Run(looks, TWay::PixelByPixel); }

std::vector<TRingRenderer::TPass> TRingRenderer::Passes(std::span<const TRingLook> looks) const
{
    std::vector<TPass> passes;
    if (FWidth < 2) return passes;
    for (const auto& look : looks) {
        if (look.Image->DeviceWidth() < FWidth || look.Image->DeviceHeight() < FHeight) continue;
        auto& pass = passes.emplace_back(TPass{look, nullptr, {}});
        const TMix fill = MixAt(0.0f, look); // the centre lies in the fill
        for (int i = 0; i < 3; ++i)
            for (int base = 0; base < 256; ++base) pass.Fill[i][base] = Blended(base, fill, FChannels[i]);
    }
    return passes;
}

void TRingRenderer::Run(std::span<const TRingLook> looks, TWay way) const
{
    auto passes = Passes(looks);
    // The blocks' rounding takes blends within a byte's range, which levels
    // from 0 to 1 keep them in; any other level goes the plain way.
    const bool inBlocks = way == TWay::InBlocks && std::ranges::all_of(passes, [](const TPass& p) {
                              return p.Look.Level >= 0 && p.Look.Level <= 1;
                          });
    for (int r = 0; r < FHeight && !passes.empty(); ++r) {
        const float y = static_cast<float>(r * static_cast<double>(FStepY) - 1.0);
        const double rowSquare = static_cast<double>(y) * y;
        for (auto& pass : passes) pass.Row = pass.Look.Image->ScanLine(r);
        // What the blocks leave at the row's end goes one pixel at a time.
        for (int c = inBlocks ? BlendBlocks(passes, rowSquare) : 0; c < FWidth; ++c) {
            const float d = static_cast<float>(FColumnSquares[static_cast<std::size_t>(c)] + rowSquare);
            for (const auto& pass : passes) BlendPixel(pass.Row + 4 * c, d, pass.Look);
        }
    }
}

void TRingRenderer::BlendPixel(std::uint8_t* pixel, float d, const TRingLook& look) const
{
    if (d >= 1.0f) return;
    const TMix mix = MixAt(d, look);
    for (int i = 0; i < 3; ++i) // blue, green, red; the fourth byte stays
        pixel[i] = Blended(mix.White ? 255.0 : pixel[i], mix, FChannels[i]);
}

#if defined(__SSE2__)

// Four pixels side by side. Each step gives what the plain path gives, for
// these reasons: the float operations below are single-precision IEEE ones,
// so a single's square root, difference, product or sum is the double one
// rounded once to single; with the root of d from 0.77 to 1 every step of
// the weight is exact in single precision; and the squared distances and the
// blend stay in double, where rounding twice through single would differ.
namespace {

// The fill ends where d reaches 0.5929 (0.77²), which no single holds: a
// single d is below 0.5929 exactly when it is below the next single up.
constexpr float kFillEdge = 0x1.2f9098p-1f;
static_assert(kFillEdge > 0.5929 && kFillEdge - 0x1p-24f < 0.5929);

__m128 Select(__m128 mask, __m128 whereSet, __m128 elsewhere)
{
    return _mm_or_ps(_mm_and_ps(mask, whereSet), _mm_andnot_ps(mask, elsewhere));
}

// The ring's shape at four pixels, the same for every look.
struct TRingBlock {
    __m128 Inside; // all ones where d < 1
    __m128 Ring;   // all ones past the fill, where the weight follows the ring
    __m128 Weight; // without the glint
};

TRingBlock RingBlock(const double* columnSquares, __m128d rowSquare)
{
    const __m128 d = _mm_movelh_ps(_mm_cvtpd_ps(_mm_add_pd(_mm_loadu_pd(columnSquares), rowSquare)),
                                   _mm_cvtpd_ps(_mm_add_pd(_mm_loadu_pd(columnSquares + 2), rowSquare)));
    const __m128 ring = _mm_cmpge_ps(d, _mm_set1_ps(kFillEdge));
    const __m128 offPeak = _mm_andnot_ps(_mm_set1_ps(-0.0f), _mm_sub_ps(_mm_sqrt_ps(d), _mm_set1_ps(0.875f)));
    const __m128 w = _mm_sub_ps(_mm_set1_ps(1.0f), _mm_mul_ps(offPeak, _mm_set1_ps(8.0f)));
    return {_mm_cmplt_ps(d, _mm_set1_ps(1.0f)), ring, Select(ring, w, _mm_set1_ps(0.16f))};
}

// A look's weight, and where it blends towards white: the glint doubles the
// ring's weight and folds what passes 1 back below it, over a white core.
struct TLookWeight {
    __m128 Weight;
    __m128 White;
};

TLookWeight LookWeight(const TRingBlock& block, bool glint)
{
    if (!glint) return {block.Weight, _mm_setzero_ps()};
    const __m128 doubled = _mm_add_ps(block.Weight, _mm_and_ps(block.Ring, block.Weight));
    const __m128 white = _mm_cmpgt_ps(doubled, _mm_set1_ps(1.0f));
    return {Select(white, _mm_sub_ps(_mm_set1_ps(2.0f), doubled), doubled), white};
}

// Four singles as two pairs of doubles.
struct TPairs {
    __m128d Low, High;
};

TPairs Widened(__m128 values) { return {_mm_cvtps_pd(values), _mm_cvtps_pd(_mm_movehl_ps(values, values))}; }

// The low 32 bits of each half of two double masks, as four integer masks.
__m128i Narrowed(__m128d low, __m128d high)
{
    return _mm_castps_si128(_mm_shuffle_ps(_mm_castpd_ps(low), _mm_castpd_ps(high), _MM_SHUFFLE(2, 0, 2, 0)));
}

// As RoundHalfEven, for four values in [0, 256): worked out from the
// truncation, which no rounding mode that a library may set can change.
__m128i RoundHalfEven4(__m128d low, __m128d high)
{
    const __m128i down = _mm_unpacklo_epi64(_mm_cvttpd_epi32(low), _mm_cvttpd_epi32(high));
    const __m128d fractionLow = _mm_sub_pd(low, _mm_cvtepi32_pd(down));
    const __m128d fractionHigh = _mm_sub_pd(high, _mm_cvtepi32_pd(_mm_unpackhi_epi64(down, down)));
    const __m128d half = _mm_set1_pd(0.5);
    const __m128i above = Narrowed(_mm_cmpgt_pd(fractionLow, half), _mm_cmpgt_pd(fractionHigh, half));
    const __m128i tie = Narrowed(_mm_cmpeq_pd(fractionLow, half), _mm_cmpeq_pd(fractionHigh, half));
    // The sign bit is set where the value goes up: above the half, or on it
    // with an odd integer below.
    const __m128i up = _mm_or_si128(above, _mm_and_si128(tie, _mm_slli_epi32(down, 31)));
    return _mm_sub_epi32(down, _mm_srai_epi32(up, 31));
}

// One channel of four pixels: base × k + channel × a, rounded.
__m128i BlendedChannel(__m128i bases, const TPairs& k, const TPairs& a, double channel)
{
    const __m128d colour = _mm_set1_pd(channel);
    const __m128d low = _mm_add_pd(_mm_mul_pd(_mm_cvtepi32_pd(bases), k.Low), _mm_mul_pd(colour, a.Low));
    const __m128d high =
        _mm_add_pd(_mm_mul_pd(_mm_cvtepi32_pd(_mm_unpackhi_epi64(bases, bases)), k.High), _mm_mul_pd(colour, a.High));
    return RoundHalfEven4(low, high);
}

void BlendBlock(std::uint8_t* pixels, const TRingBlock& block, const TRingLook& look, const double channels[3])
{
    const auto [weight, white] = LookWeight(block, look.Glint);
    const __m128 a = _mm_mul_ps(weight, _mm_set1_ps(look.Level));
    const TPairs aPairs = Widened(a), kPairs = Widened(_mm_sub_ps(_mm_set1_ps(1.0f), a));
    auto* place = reinterpret_cast<__m128i*>(pixels);
    const __m128i old = _mm_loadu_si128(place);
    const __m128i bases = _mm_or_si128(old, _mm_and_si128(_mm_castps_si128(white), _mm_set1_epi32(0x00FFFFFF)));
    const __m128i byte = _mm_set1_epi32(0xFF);
    __m128i blended = _mm_andnot_si128(_mm_set1_epi32(0x00FFFFFF), old); // the fourth byte stays
    for (int i = 0; i < 3; ++i) {                                        // blue, green, red
        const __m128i channel = _mm_and_si128(_mm_srli_epi32(bases, 8 * i), byte);
        blended = _mm_or_si128(blended, _mm_slli_epi32(BlendedChannel(channel, kPairs, aPairs, channels[i]), 8 * i));
    }
    const __m128i inside = _mm_castps_si128(block.Inside);
    _mm_storeu_si128(place, _mm_or_si128(_mm_and_si128(inside, blended), _mm_andnot_si128(inside, old)));
}

// In the fill the weight is the same everywhere: each byte goes through its
// channel's table.
void FillBlock(std::uint8_t* pixels, const std::uint8_t (&fill)[3][256])
{
    for (int p = 0; p < 16; p += 4)
        for (int i = 0; i < 3; ++i) pixels[p + i] = fill[i][pixels[p + i]];
}

} // namespace

int TRingRenderer::BlendBlocks(std::span<const TPass> passes, double rowSquare) const
{
    const __m128d square = _mm_set1_pd(rowSquare);
    int c = 0;
    for (; c + 4 <= FWidth; c += 4) {
        const TRingBlock block = RingBlock(&FColumnSquares[static_cast<std::size_t>(c)], square);
        if (!_mm_movemask_ps(block.Inside)) continue;
        const bool allFill = !_mm_movemask_ps(block.Ring); // a point outside is past the fill too
        for (const auto& pass : passes) {
            if (allFill) FillBlock(pass.Row + 4 * c, pass.Fill);
            else BlendBlock(pass.Row + 4 * c, block, pass.Look, FChannels);
        }
    }
    return c;
}

#else

int TRingRenderer::BlendBlocks(std::span<const TPass>, double) const { return 0; }

#endif
