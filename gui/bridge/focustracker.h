#pragma once
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <map>
#include <vector>

class TWinControl;

// Follows the keyboard focus from control to control, and tells each
// windowed control that the focus enters or leaves: CM_EXIT to those it
// leaves, innermost first, then CM_ENTER to those it enters, outermost
// first. The window itself is not among them; it hears WM_ACTIVATE.
//
// A windowless control holding the focus in its parent hears WM_KILLFOCUS
// when the parent's window loses it, and WM_SETFOCUS when that gets it
// back; the focus moving elsewhere in the same window takes it for good.
//
// Each window keeps the controls the focus has entered in it. A window that
// loses the focus to another window leaves none of them, and one that gets
// it back on the same control enters none again; the focus coming back on
// another control moves from the kept ones to that one.
class TFocusTracker {
public:
    // Qt moved the focus from `old` to `widget`; either is null when no
    // widget had or has it.
    void FocusMoved(QWidget* old, QWidget* widget);
    // The program gave `widget` the focus. In a window that is not active,
    // Qt tells of that only once the window manager activates the window;
    // the controls hear their entry now, and nothing again then.
    void FocusRequested(QWidget* widget);

private:
    using TPath = std::vector<QPointer<QWidget>>; // handles, outermost first

    static void FollowWindowless(QWidget* old, QWidget* widget);
    void FollowWindowed(QWidget* widget);
    static TPath PathTo(TWinControl& control);
    void Follow(QWidget* window, const TPath& path);
    TPath& Entered(QWidget* window);

    std::map<const QObject*, TPath> FEntered; // per window, what the focus is inside
    unsigned FMoves = 0;                      // tells a handler's own move of the focus from ours
    QObject FWatches;                         // ends the watch on the windows with the tracker
};
