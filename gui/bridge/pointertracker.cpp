#include "gui/bridge/pointertracker.h"

#include <QApplication>
#include <QCursor>

#include "gui/bridge/delivery.h"
#include "gui/controls/wincontrol.h"

namespace {

// The control that a client widget and a graphic child of its control
// stand for, as long as both still exist.
TControl* ControlFor(const QWidget* client, TControl* graphic)
{
    auto* windowed = TWinControl::FromHandle(client);
    if (!windowed || !graphic) return windowed;
    return windowed->IndexOfControl(graphic) >= 0 ? graphic : nullptr;
}

// How often the pointer is looked at while it is on a window's frame,
// where Qt does not follow it.
constexpr int kFrameWatchInterval = 20;

} // namespace

TPointerTracker::TPointerTracker()
{
    FFrameWatch.setInterval(kFrameWatchInterval);
    QObject::connect(&FFrameWatch, &QTimer::timeout, [this] { CheckFrame(); });
}

void TPointerTracker::PointerAt(QWidget* widget, QPoint position)
{
    if (!widget->rect().contains(position)) {
        Settle(nullptr, {});
        return;
    }
    QWidget* deepest = widget->childAt(position);
    if (!deepest) deepest = widget;
    Settle(deepest, deepest->mapFrom(widget, position));
}

void TPointerTracker::PointerAtCursor()
{
    const QPoint global = QCursor::pos();
    QWidget* under = QApplication::widgetAt(global);
    Settle(under, under ? under->mapFromGlobal(global) : QPoint());
}

void TPointerTracker::PointerLeft(QWidget* widget)
{
    const QPointer<QWidget> window = widget->window();
    PointerAtCursor();
    const QPoint global = QCursor::pos();
    if (window && !QApplication::widgetAt(global) && window->frameGeometry().contains(global)) WatchFrame(window);
}

void TPointerTracker::WatchFrame(QWidget* window)
{
    FFramed = window;
    FOutsideOf = QRect();
    FFrameWatch.start();
}

// The pointer back inside the window is Qt's to report again. The pointer
// outside the frame has left the window for good once two looks in a row
// find it there with the window standing still: while the user drags the
// window by its frame, Qt learns each new place a moment after the pointer
// has moved on.
void TPointerTracker::CheckFrame()
{
    const QPoint global = QCursor::pos();
    const QWidget* under = QApplication::widgetAt(global);
    const bool gone = !FFramed || !FFramed->isVisible();
    if (!gone && under && under->window() == FFramed) {
        FFrameWatch.stop();
        return;
    }
    if (!gone) {
        const QRect frame = FFramed->frameGeometry();
        const bool outsideTwice = FOutsideOf == frame;
        FOutsideOf = frame.contains(global) ? QRect() : frame;
        if (!outsideTwice || FOutsideOf.isNull()) return;
    }
    FFrameWatch.stop();
    if (!gone) Deliver(TWinControl::FromHandle(FFramed), CM_MOUSELEAVE);
}

void TPointerTracker::WindowHidden(const QWidget* window)
{
    if (FClient && FClient->window() == window) PointerAtCursor();
}

TControl* TPointerTracker::Current() const { return ControlFor(FClient, FGraphic); }

void TPointerTracker::Settle(QWidget* deepest, QPoint position)
{
    QPointer<QWidget> client;
    TControl* graphic = nullptr;
    if (auto* windowed = deepest ? ControlOfWidget(deepest) : nullptr) {
        client = windowed->ClientHandle();
        if (deepest == client) graphic = windowed->GraphicControlAt({position.x(), position.y()});
    }
    auto* left = Current();
    if (ControlFor(client, graphic) == left) return;
    // Between the two messages the pointer is over nothing, so that a
    // handler of the first that moves things about starts from there.
    const unsigned settle = ++FSettles;
    FClient = nullptr;
    FGraphic = nullptr;
    Deliver(left, CM_MOUSELEAVE);
    if (settle != FSettles) return;
    FClient = client;
    FGraphic = graphic;
    Deliver(ControlFor(client, graphic), CM_MOUSEENTER);
}
