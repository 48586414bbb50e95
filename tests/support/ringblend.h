#pragma once
// One look of a highlight circle's ring, blended into an image that already
// holds the background, as the circle blends each of its looks.
#include "gui/graphics/bitmap.h"
#include "setupctrls/ringrenderer.h"

inline void BlendRing(TBitmap& image, int width, int height, TColor color, float level, bool glint)
{
    const TRingLook look{&image, level, glint};
    TRingRenderer(width, height, color).Render({&look, 1});
}
