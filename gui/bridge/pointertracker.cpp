#include "gui/bridge/pointertracker.h"

#include <QApplication>
#include <QCursor>
#include <algorithm>

#include "gui/bridge/delivery.h"
#include "gui/bridge/pointerfacts.h"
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
    if (FrameHoldsThePointer()) return;
    if (!widget->rect().contains(position)) {
        Settle(nullptr, {});
        return;
    }
    QWidget* deepest = widget->childAt(position);
    if (!deepest) deepest = widget;
    Settle(deepest, deepest->mapFrom(widget, position));
}

void TPointerTracker::PointerAtCursor() { SettleAt(QCursor::pos()); }

void TPointerTracker::SettleAt(QPoint global)
{
    QWidget* under = QApplication::widgetAt(global);
    Settle(under, under ? under->mapFromGlobal(global) : QPoint());
}

void TPointerTracker::PointerLeft(QWidget* widget)
{
    const QPointer<QWidget> window = widget->window();
    const QPoint global = QCursor::pos();
    // Qt takes the pointer on a frame for one over whatever lies below it.
    if (!window || !window->isVisible() || window->geometry().contains(global) || !TPointerFacts::OnFrameOf(*window)) {
        if (!FrameHoldsThePointer()) SettleAt(global);
        return;
    }
    // On the frame the window declares, its controls are left, and the
    // window itself judges by its outer rectangle. On a resize border
    // beyond that frame nothing is left yet: the border is the window's,
    // and the pointer on it is about to resize the window.
    if (window->frameGeometry().contains(global)) Settle(nullptr, {});
    WatchFrame(window);
}

// The pointer may cross several frames, of popups side by side, before the
// watch on the first has come to its end: each window is watched on its own.
void TPointerTracker::WatchFrame(QWidget* window)
{
    const auto watched =
        std::find_if(FFramed.begin(), FFramed.end(), [window](const TFrameWatch& w) { return w.Window == window; });
    if (watched != FFramed.end()) watched->OutsideOf = QRect();
    else FFramed.push_back({window, QRect()});
    FFrameWatch.start();
}

// The pointer back inside a window is Qt's to report again. While a button
// is held the window manager is moving or resizing the window by its
// frame, however far the pointer runs ahead of it, over other windows too.
// Otherwise the pointer off the frame has left the window for good once
// two looks in a row find it there with the window standing still: after
// a drag, the window reaches its last place a moment after the pointer,
// and Qt learns that place later still. The watch goes on for as long as
// the pointer rests on a frame, at the cost of asking the display where
// the pointer is.
void TPointerTracker::CheckFrame()
{
    const bool held = TPointerFacts::ButtonHeld();
    const QPoint global = QCursor::pos();
    bool settle = false;
    std::vector<QPointer<QWidget>> left;
    std::erase_if(FFramed, [&](TFrameWatch& watch) {
        if (!watch.Window || !watch.Window->isVisible()) return true;
        if (held) {
            watch.Dragged = true;
            watch.OutsideOf = QRect();
            return false;
        }
        const bool onIt = TPointerFacts::OnFrameOf(*watch.Window);
        if (onIt && watch.Window->geometry().contains(global)) return settle = true;
        const QRect frame = watch.Window->frameGeometry();
        const bool outsideTwice = watch.OutsideOf == frame;
        watch.OutsideOf = onIt ? QRect() : frame;
        if (watch.OutsideOf.isNull() || !outsideTwice) return false;
        left.push_back(watch.Window);
        return settle = true;
    });
    if (FFramed.empty()) FFrameWatch.stop();
    for (const auto& window : left) LeaveWindow(window);
    // Whatever the pointer reached: Qt may have told of it while the watch
    // held it back, or not at all.
    if (settle) PointerAtCursor();
}

// Whether Qt's word that the pointer is over a window must wait for the
// frame watch: while a window is moved or resized by its frame, and after,
// until the window stands at its last place; and while the pointer is on a
// watched window's frame, which Qt takes for whatever lies below it.
bool TPointerTracker::FrameHoldsThePointer()
{
    if (FFramed.empty()) return false;
    if (TPointerFacts::ButtonHeld()) {
        for (auto& watch : FFramed) watch.Dragged = true;
        return true;
    }
    return std::any_of(FFramed.begin(), FFramed.end(), [](const TFrameWatch& watch) {
        return watch.Dragged || (watch.Window && TPointerFacts::OnFrameOf(*watch.Window));
    });
}

// The pointer has reached `window`: a window whose frame it was on before
// has been left, and hears so before anything in `window` hears the
// pointer enter.
void TPointerTracker::LeaveFramesBesides(const QWidget* window)
{
    std::vector<QPointer<QWidget>> left;
    for (const auto& watch : FFramed)
        if (watch.Window != window) left.push_back(watch.Window);
    FFramed.clear();
    FFrameWatch.stop();
    for (const auto& framed : left) LeaveWindow(framed);
}

// A control of the window still under the pointer (left from a resize
// border) hears the leave, which reaches the window through its parents;
// otherwise the window itself hears it.
void TPointerTracker::LeaveWindow(const QPointer<QWidget>& window)
{
    if (!window || !window->isVisible()) return;
    if (FClient && FClient->window() == window) Settle(nullptr, {});
    else Deliver(TWinControl::FromHandle(window), CM_MOUSELEAVE);
}

void TPointerTracker::WindowHidden(const QWidget* window)
{
    if (FClient && FClient->window() == window) PointerAtCursor();
}

TControl* TPointerTracker::Current() const { return ControlFor(FClient, FGraphic); }

void TPointerTracker::Settle(QWidget* reached, QPoint position)
{
    const QPointer<QWidget> deepest = reached;
    if (deepest && !FFramed.empty()) {
        LeaveFramesBesides(deepest->window());
        if (!deepest) return;
    }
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
