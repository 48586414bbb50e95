#pragma once
#include "gui/controls/control.h"

// A control without a window of its own: it paints on its parent's surface,
// after the parent has painted, and the parent hands it its mouse messages.
//
// With TabStop it takes the keyboard focus from Tab and Shift+Tab, never
// from a click, so a click leaves the focus where it was. It holds the focus
// inside its parent's window: while it does, the parent hands it Space and
// Return (WM_KEYDOWN), it hears WM_SETFOCUS and WM_KILLFOCUS as the focus
// comes and goes, and the parent draws a focus frame around it once the
// keyboard has moved the focus in that window.
class TGraphicControl : public TControl {
public:
    explicit TGraphicControl(TComponent* owner) : TControl(owner) {}

    bool TabStop() const { return FTabStop; }
    void SetTabStop(bool value) { FTabStop = value; }
    bool CanFocus() const;
    // Holds the keyboard focus now: its parent's window has it, and this
    // control within it.
    bool Focused() const;
    void SetFocus();
    // Whether its next paint, at this many device pixels to a logical one,
    // reads back what lies under it (Pixel or CopyRect from its own canvas);
    // its window then paints onto a surface it keeps to read from.
    virtual bool ReadsBack([[maybe_unused]] double pixelRatio) const { return false; }

    void WndProc(TMessage& message) override;

protected:
    // A key pressed while the control has the focus; setting key to 0 takes
    // it. Space clicks the control, as it presses a button; Return is left
    // to the form's default button.
    virtual void KeyDown(std::intptr_t& key);

private:
    bool FTabStop = false;
};
