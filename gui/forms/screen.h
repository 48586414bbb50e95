#pragma once
#include "gui/core/component.h"
#include "gui/core/geometry.h"
#include "gui/forms/monitor.h"

// The desktop the program runs on: its primary screen, and the monitors it
// spans.
class TScreen : public TComponent {
public:
    explicit TScreen(TComponent* owner) : TComponent(owner) {}

    int Width() const;
    int Height() const;
    // The desktop less the panels of the window manager.
    TRect WorkAreaRect() const;
    // Where the mouse pointer is, in screen coordinates.
    TPoint CursorPos() const;

    TMonitor PrimaryMonitor() const;
    // The monitor that holds the most of a rectangle of the desktop; the
    // primary one when the rectangle lies on none.
    TMonitor MonitorFromRect(const TRect& rect) const;
};

extern TScreen* Screen;
