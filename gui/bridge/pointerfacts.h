#pragma once

class QWidget;

// What the display server knows of the pointer and Qt does not report to
// our windows. A press on a window's frame goes to the window manager,
// which then moves or resizes the window while the button is held; and
// some window managers keep resize borders outside the frame they declare
// (metacity's are invisible), which Qt counts as outside the window.
// Off X (offscreen, Wayland) the answers come from what Qt knows.
class TPointerFacts {
public:
    // Whether a mouse button is held down, wherever the pointer is.
    static bool ButtonHeld();
    // Whether the pointer is on `window`'s frame or borders, the client
    // area included, with no other window above it there.
    static bool OnFrameOf(const QWidget& window);
};
