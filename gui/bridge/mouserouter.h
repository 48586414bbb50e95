#pragma once
#include <QPointer>
#include <QWidget>

class QMouseEvent;
class TControl;
class TPointerTracker;

// Turns presses, releases, double clicks and moves on the surface of a
// control that paints itself into mouse messages, for the control or for
// its graphic child under the pointer. The child pressed on keeps the mouse
// while the left button is held, so the release reaches it wherever the
// pointer went; the control then decides whether that was a click. Standard
// widgets keep their own mouse handling.
class TMouseRouter {
public:
    explicit TMouseRouter(TPointerTracker& pointer) : FPointer(pointer) {}

    // Returns whether the event was for such a surface and has been dealt with.
    bool Route(QWidget* widget, QMouseEvent& event);

private:
    TControl* Captured(const QWidget* client) const;

    TPointerTracker& FPointer;
    QPointer<QWidget> FCaptureClient; // the surface whose graphic child holds the mouse
    TControl* FCapture = nullptr;     // believed only while still a child there
};
