#include "gui/bridge/focustracker.h"

#include <QApplication>
#include <algorithm>

#include "gui/bridge/delivery.h"
#include "gui/controls/graphiccontrol.h"
#include "gui/controls/wincontrol.h"

namespace {

// How many containers, from the outermost, two paths share.
std::size_t SharedLength(const std::vector<QPointer<QWidget>>& a, const std::vector<QPointer<QWidget>>& b)
{
    std::size_t n = 0;
    while (n < a.size() && n < b.size() && a[n] == b[n]) ++n;
    return n;
}

} // namespace

void TFocusTracker::FocusMoved(QWidget* old, QWidget* widget)
{
    FollowWindowless(old, widget);
    FollowWindowed(widget);
}

void TFocusTracker::FollowWindowless(QWidget* old, QWidget* widget)
{
    if (auto* left = old ? FocusedControlOf(old) : nullptr; left && left->FocusedGraphic()) {
        auto* graphic = left->FocusedGraphic();
        if (widget && widget->window() == old->window()) left->SetFocusedGraphic(nullptr);
        Deliver(graphic, WM_KILLFOCUS);
    }
    if (auto* reached = widget ? FocusedControlOf(widget) : nullptr; reached && reached->FocusedGraphic())
        Deliver(reached->FocusedGraphic(), WM_SETFOCUS);
}

void TFocusTracker::FollowWindowed(QWidget* widget)
{
    if (widget) {
        if (auto* control = FocusedControlOf(widget)) Follow(widget->window(), PathTo(*control));
        return;
    }
    // No widget has the focus, yet the window that has it stays active: the
    // focus has left every control in it.
    QWidget* window = QApplication::activeWindow();
    if (window && !window->focusWidget() && FEntered.count(window)) Follow(window, {});
}

void TFocusTracker::FocusRequested(QWidget* widget)
{
    if (widget->window()->focusWidget() == widget) FollowWindowed(widget);
}

TFocusTracker::TPath TFocusTracker::PathTo(TWinControl& control)
{
    TPath path;
    for (auto* c = &control; c->Parent(); c = c->Parent())
        if (c->HandleAllocated()) path.insert(path.begin(), c->Handle());
    return path;
}

void TFocusTracker::Follow(QWidget* window, const TPath& path)
{
    const unsigned move = ++FMoves;
    const QPointer<QWidget> alive(window);
    std::erase_if(Entered(window), [window](const QPointer<QWidget>& w) { return !w || w->window() != window; });
    // A handler may move the focus on, or do away with the window; the
    // focus is then followed from where that left it.
    while (alive && move == FMoves) {
        auto& entered = Entered(window);
        if (entered.size() <= SharedLength(entered, path)) break;
        const QPointer<QWidget> left = entered.back();
        entered.pop_back();
        Deliver(TWinControl::FromHandle(left), CM_EXIT);
    }
    while (alive && move == FMoves) {
        auto& entered = Entered(window);
        if (entered.size() >= path.size()) break;
        const QPointer<QWidget> reached = path[entered.size()];
        entered.push_back(reached);
        Deliver(TWinControl::FromHandle(reached), CM_ENTER);
    }
}

TFocusTracker::TPath& TFocusTracker::Entered(QWidget* window)
{
    const auto it = FEntered.find(window);
    if (it != FEntered.end()) return it->second;
    QObject::connect(window, &QObject::destroyed, &FWatches, [this](QObject* gone) { FEntered.erase(gone); });
    return FEntered[window];
}
