/*
 * Turns a Qt mouse event into the message and shift state that the controls expect, without
 * looking at any control.
 */
#include "gui/bridge/mouserules.h"

#include <QMouseEvent>

#include "gui/core/messages.h"

unsigned MouseMessageOf(const QMouseEvent& event)
{
    if (event.type() == QEvent::MouseMove) return WM_MOUSEMOVE;
    const auto button = event.button();
    // Other buttons stop here with 0, and the router then leaves the event to the widget.
    if (button != Qt::LeftButton && button != Qt::RightButton) return 0;
    const bool right = button == Qt::RightButton;
    switch (event.type()) {
    case QEvent::MouseButtonPress: return right ? WM_RBUTTONDOWN : WM_LBUTTONDOWN;
    case QEvent::MouseButtonRelease: return right ? WM_RBUTTONUP : WM_LBUTTONUP;
    case QEvent::MouseButtonDblClick: return right ? WM_RBUTTONDOWN : WM_LBUTTONDBLCLK;
    default: return 0;
    }
}

TShiftState ShiftStateOf(const QMouseEvent& event)
{
    TShiftState shift = 0;
    if (event.modifiers() & Qt::ShiftModifier) shift |= ssShift;
    if (event.modifiers() & Qt::ControlModifier) shift |= ssCtrl;
    if (event.modifiers() & Qt::AltModifier) shift |= ssAlt;
    // buttons() is what is down after the event, so a press includes its own button and a release
    // lacks it.
    if (event.buttons() & Qt::LeftButton) shift |= ssLeft;
    if (event.buttons() & Qt::RightButton) shift |= ssRight;
    return shift;
}
