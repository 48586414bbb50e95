#include "gui/bridge/eventbridge.h"

#include <QApplication>
#include <QEnterEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>

#include "gui/bridge/delivery.h"
#include "gui/controls/focusrequest.h"
#include "gui/controls/wincontrol.h"
#include "gui/core/guardedcall.h"

namespace {

// The events that mean something to the controls; every other one passes
// by untouched, at no cost.
bool Translated(QEvent::Type type)
{
    if (type == TFocusRequestEvent::Kind()) return true;
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::KeyPress:
    case QEvent::InputMethod:
    case QEvent::Hide:
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
    case QEvent::Close: return true;
    default: return false;
    }
}

// Qt offers a key to the focused widget, and to its parents in turn when
// the widget ignores it; only the first offer counts.
bool HasKeyboard(const QWidget* widget)
{
    const QWidget* focus = QApplication::focusWidget();
    return focus ? widget == focus : widget->isWindow();
}

} // namespace

TEventBridge::TEventBridge(QApplication& application)
{
    application.installEventFilter(this);
    connect(&application, &QApplication::focusChanged, this,
            [this](QWidget* old, QWidget* now) { RunGuarded([&] { FFocus.FocusMoved(old, now); }); });
}

bool TEventBridge::eventFilter(QObject* watched, QEvent* event)
{
    if (!Translated(event->type()) || !watched->isWidgetType()) return false;
    const QPointer<QObject> alive(watched);
    bool handled = false;
    RunGuarded([&] { handled = Translate(static_cast<QWidget*>(watched), *event); });
    // A widget that a handler did away with must not see its event.
    return handled || !alive;
}

bool TEventBridge::Translate(QWidget* widget, QEvent& event)
{
    if (event.type() == TFocusRequestEvent::Kind()) {
        FFocus.FocusRequested(widget);
        return true;
    }
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: return FMouse.Route(widget, static_cast<QMouseEvent&>(event));
    case QEvent::Enter:
        if (auto* enter = dynamic_cast<QEnterEvent*>(&event)) FPointer.PointerAt(widget, enter->position().toPoint());
        else FPointer.PointerAtCursor();
        return false;
    case QEvent::Leave: FPointer.PointerLeft(widget); return false;
    case QEvent::KeyPress: return HasKeyboard(widget) && FKeys.KeyPressed(widget, static_cast<QKeyEvent&>(event));
    case QEvent::InputMethod:
        return HasKeyboard(widget) && FKeys.InputCommitted(widget, static_cast<QInputMethodEvent&>(event));
    case QEvent::Hide:
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
    case QEvent::Close: return widget->isWindow() && TranslateWindowEvent(widget, event);
    default: return false;
    }
}

bool TEventBridge::TranslateWindowEvent(QWidget* window, QEvent& event)
{
    auto* control = TWinControl::FromHandle(window);
    switch (event.type()) {
    case QEvent::Hide: FPointer.WindowHidden(window); return false;
    case QEvent::WindowActivate: Deliver(control, WM_ACTIVATE, WA_ACTIVE); return false;
    case QEvent::WindowDeactivate: Deliver(control, WM_ACTIVATE, WA_INACTIVE); return false;
    case QEvent::Close: {
        // A control that takes the close request (a form) hides or keeps its
        // window itself.
        TMessage message{WM_CLOSE, 0, 0, 0};
        if (!Deliver(control, message) || !message.Result) return false;
        event.ignore();
        return true;
    }
    default: return false;
    }
}
