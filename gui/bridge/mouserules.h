#pragma once

#include "gui/core/events.h"

class QMouseEvent;

// What a mouse event on a control's surface means to the controls, decided
// from the event alone: its message and the shift state the message
// carries. The mouse router finds the control that gets them.

// WM_MOUSEMOVE for a move; for the left and right buttons, the press,
// release or double click. The controls know no double click of the right
// button: that one is another press. 0 for what the controls have no
// message for (the middle button).
unsigned MouseMessageOf(const QMouseEvent& event);

// The keys and buttons held as the event happened: Shift, Ctrl, Alt and the
// left and right buttons.
TShiftState ShiftStateOf(const QMouseEvent& event);
