#include "gui/forms/windowframes.h"

#include <array>
#include <optional>

namespace {

constexpr int kStyles = bsSizeToolWin + 1;

std::array<std::optional<TRect>, kStyles>& Learned()
{
    static std::array<std::optional<TRect>, kStyles> learned;
    return learned;
}

// Measured under openbox: a caption of 20 pixels, one-pixel sides, and a
// five-pixel grip at the bottom of the windows that the user may resize.
TRect Measured(TFormBorderStyle style)
{
    switch (style) {
    case bsNone: return {0, 0, 0, 0};
    case bsSizeable:
    case bsSizeToolWin: return {1, 20, 1, 5};
    default: return {1, 20, 1, 1};
    }
}

} // namespace

TRect TWindowFrames::Expected(TFormBorderStyle style)
{
    if (style >= kStyles) return Measured(bsSizeable);
    return Learned()[style].value_or(Measured(style));
}

void TWindowFrames::Learn(TFormBorderStyle style, const TRect& frame)
{
    if (style < kStyles) Learned()[style] = frame;
}

void TWindowFrames::Reset() { Learned().fill(std::nullopt); }
