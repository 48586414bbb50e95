#pragma once
#include "gui/core/borderstyle.h"
#include "gui/core/geometry.h"

// The frame a window manager puts around a window, per border style. A
// window is only framed once it is mapped, yet a form's outer size must be
// right from its first showing: until then the layer takes the frame it last
// saw on a window of the same style, or, before any, the one measured under
// a common window manager. Left, Top, Right and Bottom hold the widths of
// the four sides.
class TWindowFrames {
public:
    static TRect Expected(TFormBorderStyle style);
    // A window of this style turned out to have this frame.
    static void Learn(TFormBorderStyle style, const TRect& frame);
    // Forgets what was learned (for tests).
    static void Reset();
};
