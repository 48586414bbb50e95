#pragma once
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <QWidget>
#include <vector>

class TControl;

// Follows which control the pointer is over, graphic controls included
// (their whole rectangle), and tells the control it leaves (CM_MOUSELEAVE)
// and then the one it enters (CM_MOUSEENTER). Only the innermost control
// under the pointer counts: moving from a panel onto a control inside it
// leaves the panel. Leaving also reaches every parent of the control left,
// through the controls' own handling of CM_MOUSELEAVE.
//
// Qt reports the pointer leaving a window as soon as it is over the window
// manager's frame, and nothing when it then leaves the frame. A form hears
// CM_MOUSELEAVE again when the pointer has really left its outer rectangle,
// through the frame, the caption or a corner, onto another window or the
// desktop: the tracker keeps watching the pointer while it is on a frame.
// A window whose frame the pointer leaves straight into another of our
// windows hears its leave before anything there hears the enter. While a
// button is held on a frame or border, the window manager is moving or
// resizing the window, and the pointer has not left it.
class TPointerTracker {
public:
    TPointerTracker();

    // Qt saw the pointer at `position` of `widget`: it entered the widget,
    // or moved over it (or, with a button held, anywhere else).
    void PointerAt(QWidget* widget, QPoint position);
    // The pointer left a widget: for another one, for a window's frame, or
    // for the world outside. Where it is now tells which.
    void PointerLeft(QWidget* widget);
    // The pointer is somewhere new, with no word of where: ask.
    void PointerAtCursor();
    // A window went away; when the pointer was over it, it is elsewhere now.
    void WindowHidden(const QWidget* window);

private:
    void Settle(QWidget* deepest, QPoint position);
    void SettleAt(QPoint global);
    void WatchFrame(QWidget* window);
    void CheckFrame();
    bool FrameHoldsThePointer();
    void LeaveFramesBesides(const QWidget* window);
    void LeaveWindow(const QPointer<QWidget>& window);

    struct TFrameWatch {
        QPointer<QWidget> Window; // a window whose frame the pointer went onto
        QRect OutsideOf;          // its frame, when the last look found the pointer outside it
        bool Dragged = false;     // a button was held during the watch: the window was moved or resized
    };
    TControl* Current() const;

    QPointer<QWidget> FClient;    // client widget of the windowed control under the pointer
    TControl* FGraphic = nullptr; // its graphic child under the pointer, believed only while still its child
    unsigned FSettles = 0;        // tells a handler's own move of the pointer's control from ours
    std::vector<TFrameWatch> FFramed;
    QTimer FFrameWatch;
};
