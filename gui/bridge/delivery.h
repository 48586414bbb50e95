#pragma once
#include <cstdint>

#include "gui/core/messages.h"

class QWidget;
class TControl;
class TWinControl;

// Where the bridge's messages go, and whether they may go there at all.

// The windowed control whose client area shows `widget`: the control's own
// widget, or a part of a standard widget such as a combo box's edit field.
// Null for a widget of no control, for a form's frame (its menu bar), and
// past the edge of a window (a combo box's drop-down list is a window).
TWinControl* ControlOfWidget(const QWidget* widget);

// The control that the focus is on when `widget` has it: as above, and a
// form itself when its own window widget has the focus.
TWinControl* FocusedControlOf(const QWidget* widget);

// Whether a control may still hear from the platform: neither it nor any
// control around it is being destroyed (nor their owners), and the window
// it lives in still has its handle.
bool Reachable(const TControl& control);

// Hands a message to a reachable control, guarded: an exception escaping
// its handler goes to the error display. Returns whether it was delivered.
bool Deliver(TControl* control, TMessage& message);
void Deliver(TControl* control, unsigned msg, std::intptr_t wParam = 0, std::intptr_t lParam = 0);
