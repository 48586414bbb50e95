#include "gui/bridge/pointertracker.h"

#include <QApplication>
#include <QCursor>
#include <algorithm>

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

void TPointerTracker::PointerAtCursor() { SettleAt(QCursor::pos()); }

bool TPointerTracker::SettleAt(QPoint global)
{
    QWidget* under = QApplication::widgetAt(global);
    Settle(under, under ? under->mapFromGlobal(global) : QPoint());
    return under != nullptr;
}

void TPointerTracker::PointerLeft(QWidget* widget)
{
    const QPointer<QWidget> window = widget->window();
    const QPoint global = QCursor::pos();
    const bool overAWidget = SettleAt(global);
    if (window && window->isVisible() && !overAWidget && window->frameGeometry().contains(global)) WatchFrame(window);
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

// The pointer back inside a window is Qt's to report again. The pointer
// outside the frame has left the window for good once two looks in a row
// find it there with the window standing still: while the user drags the
// window by its frame, Qt learns each new place a moment after the pointer
// has moved on. The watch goes on for as long as the pointer rests on a
// frame, at the cost of asking the display where the pointer is.
void TPointerTracker::CheckFrame()
{
    const QPoint global = QCursor::pos();
    const QWidget* under = QApplication::widgetAt(global);
    std::vector<QPointer<QWidget>> left;
    std::erase_if(FFramed, [&](TFrameWatch& watch) {
        if (!watch.Window || !watch.Window->isVisible()) return true;
        if (under && under->window() == watch.Window) return true;
        const QRect frame = watch.Window->frameGeometry();
        const bool outsideTwice = watch.OutsideOf == frame;
        watch.OutsideOf = frame.contains(global) ? QRect() : frame;
        if (!outsideTwice || watch.OutsideOf.isNull()) return false;
        left.push_back(watch.Window);
        return true;
    });
    if (FFramed.empty()) FFrameWatch.stop();
    for (const auto& window : left)
        if (window) Deliver(TWinControl::FromHandle(window), CM_MOUSELEAVE);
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
