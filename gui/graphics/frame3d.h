#pragma once
#include "gui/graphics/canvas.h"

// A one-pixel raised or sunken frame just inside rect: topLeft on the top
// and left edges, bottomRight on the bottom and right ones.
inline void Frame3D(TCanvas& canvas, const TRect& rect, TColor topLeft, TColor bottomRight)
{
    canvas.Brush = {topLeft, bsSolid};
    canvas.FillRect({rect.Left, rect.Top, rect.Right, rect.Top + 1});
    canvas.FillRect({rect.Left, rect.Top, rect.Left + 1, rect.Bottom});
    canvas.Brush = {bottomRight, bsSolid};
    canvas.FillRect({rect.Left, rect.Bottom - 1, rect.Right, rect.Bottom});
    canvas.FillRect({rect.Right - 1, rect.Top, rect.Right, rect.Bottom});
}
