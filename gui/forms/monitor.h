#pragma once
#include "gui/core/geometry.h"

// One monitor of the desktop, in desktop coordinates: its whole rectangle,
// and the part of it that the window manager's panels leave free.
class TMonitor {
public:
    TMonitor(const TRect& bounds, const TRect& workarea) : FBoundsRect(bounds), FWorkareaRect(workarea) {}

    const TRect& BoundsRect() const { return FBoundsRect; }
    const TRect& WorkareaRect() const { return FWorkareaRect; }
    int Left() const { return FBoundsRect.Left; }
    int Top() const { return FBoundsRect.Top; }
    int Width() const { return FBoundsRect.Width(); }
    int Height() const { return FBoundsRect.Height(); }

private:
    TRect FBoundsRect;
    TRect FWorkareaRect;
};
