#include "gui/bridge/mouserouter.h"

#include <QMouseEvent>

#include "gui/bridge/delivery.h"
#include "gui/bridge/pointertracker.h"
#include "gui/controls/paintwidget.h"
#include "gui/controls/wincontrol.h"

namespace {

TShiftState ShiftOf(const QMouseEvent& event)
{
    TShiftState shift = 0;
    if (event.modifiers() & Qt::ShiftModifier) shift |= ssShift;
    if (event.modifiers() & Qt::ControlModifier) shift |= ssCtrl;
    if (event.modifiers() & Qt::AltModifier) shift |= ssAlt;
    if (event.buttons() & Qt::LeftButton) shift |= ssLeft;
    if (event.buttons() & Qt::RightButton) shift |= ssRight;
    return shift;
}

// 0 for what the controls have no message for (the middle button).
unsigned MouseMessageOf(const QMouseEvent& event)
{
    if (event.type() == QEvent::MouseMove) return WM_MOUSEMOVE;
    const auto button = event.button();
    if (button != Qt::LeftButton && button != Qt::RightButton) return 0;
    const bool right = button == Qt::RightButton;
    switch (event.type()) {
    case QEvent::MouseButtonPress: return right ? WM_RBUTTONDOWN : WM_LBUTTONDOWN;
    case QEvent::MouseButtonRelease: return right ? WM_RBUTTONUP : WM_LBUTTONUP;
    case QEvent::MouseButtonDblClick: return right ? WM_RBUTTONDOWN : WM_LBUTTONDBLCLK;
    default: return 0;
    }
}

} // namespace

bool TMouseRouter::Route(QWidget* widget, QMouseEvent& event)
{
    if (!dynamic_cast<TPaintWidget*>(widget)) return false;
    const unsigned msg = MouseMessageOf(event);
    if (!msg) return false;
    const QPointer<QWidget> alive(widget);
    const QPoint position = event.position().toPoint();
    if (msg == WM_MOUSEMOVE) FPointer.PointerAt(widget, position);
    auto* control = alive ? ControlOfWidget(widget) : nullptr;
    if (!control) return false;
    auto* under = control->GraphicControlAt({position.x(), position.y()});
    auto* captured = Captured(widget);
    TControl* target = captured ? captured : under ? under : control;
    if (msg == WM_LBUTTONDOWN || msg == WM_LBUTTONDBLCLK) {
        FCaptureClient = widget;
        FCapture = target == control ? nullptr : target;
    } else if (msg == WM_LBUTTONUP) {
        FCaptureClient = nullptr;
        FCapture = nullptr;
    }
    const QPoint origin = target == control ? QPoint() : QPoint(target->Left(), target->Top());
    Deliver(target, msg, static_cast<std::intptr_t>(ShiftOf(event)),
            PointToLParam(position.x() - origin.x(), position.y() - origin.y()));
    event.accept();
    return true;
}

TControl* TMouseRouter::Captured(const QWidget* client) const
{
    if (!FCapture || FCaptureClient != client) return nullptr;
    auto* windowed = TWinControl::FromHandle(client);
    return windowed && windowed->IndexOfControl(FCapture) >= 0 ? FCapture : nullptr;
}
