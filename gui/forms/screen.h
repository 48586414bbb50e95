#pragma once
#include "gui/core/component.h"
#include "gui/core/geometry.h"

// The desktop the program runs on: its primary screen.
class TScreen : public TComponent {
public:
    explicit TScreen(TComponent* owner) : TComponent(owner) {}

    int Width() const;
    int Height() const;
    // The desktop less the panels of the window manager.
    TRect WorkAreaRect() const;
    // Where the mouse pointer is, in screen coordinates.
    TPoint CursorPos() const;
};

extern TScreen* Screen;
