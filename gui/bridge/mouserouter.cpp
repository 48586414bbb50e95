/*
 * Routes mouse events on a self-painting control's surface to that control or to the graphic child
 * they concern. It keeps a left-button capture from press to release. The pointer tracker hears
 * every move first. A live capture then wins over the child under the pointer, and whichever
 * control is chosen gets the message in its own coordinates.
 */
#include "gui/bridge/mouserouter.h"

#include <QMouseEvent>

#include "gui/bridge/delivery.h"
#include "gui/bridge/mouserules.h"
#include "gui/bridge/pointertracker.h"
#include "gui/controls/paintwidget.h"
#include "gui/controls/wincontrol.h"

bool TMouseRouter::Route(QWidget* widget, QMouseEvent& event)
{
    if (!dynamic_cast<TPaintWidget*>(widget)) return false;
    const unsigned msg = MouseMessageOf(event);
    if (!msg) return false;
    // A move reaches the pointer tracker, which may deliver enter and leave messages. Their
    // handlers may free the widget, which the QPointer reveals.
    const QPointer<QWidget> alive(widget);
    const QPoint position = event.position().toPoint();
    if (msg == WM_MOUSEMOVE) FPointer.PointerAt(widget, position);
    auto* control = alive ? ControlOfWidget(widget) : nullptr;
    if (!control) return false;
    auto* under = control->GraphicControlAt({position.x(), position.y()});
    auto* captured = Captured(widget);
    // The captured child comes first, then the graphic child under the pointer, and otherwise the
    // control itself.
    TControl* target = captured ? captured : under ? under : control;
    if (msg == WM_LBUTTONDOWN || msg == WM_LBUTTONDBLCLK) {
        FCaptureClient = widget;
        FCapture = target == control ? nullptr : target;
    } else if (msg == WM_LBUTTONUP) {
        FCaptureClient = nullptr;
        FCapture = nullptr;
    }
    // A graphic child gets coordinates from its own corner: a press at (30,12) on a child at Left
    // 20, Top 10 arrives as (10,2).
    const QPoint origin = target == control ? QPoint() : QPoint(target->Left(), target->Top());
    Deliver(target, msg, static_cast<std::intptr_t>(ShiftStateOf(event)),
            PointToLParam(position.x() - origin.x(), position.y() - origin.y()));
    event.accept();
    return true;
}

TControl* TMouseRouter::Captured(const QWidget* client) const
{
    // A capture counts only on the surface that took it, and only while the child is still one of
    // that control's children.
    if (!FCapture || FCaptureClient != client) return nullptr;
    auto* windowed = TWinControl::FromHandle(client);
    return windowed && windowed->IndexOfControl(FCapture) >= 0 ? FCapture : nullptr;
}
