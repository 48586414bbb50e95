#pragma once
// Helpers for widget tests: real Qt events delivered to our controls.
// They wait as Qt's own tests wait, with the helpers that QtCore and
// QtWidgets keep for that (QtTest's library is not needed for them).
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QEventLoop>
#include <QImage>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <QtCore/qtestsupport_core.h>
#include <QtWidgets/qtestsupport_widgets.h>
#include <chrono>
#include <functional>

#include "gui/controls/wincontrol.h"
#include "gui/forms/form.h"

namespace uitest {

inline void ProcessEvents() { QApplication::processEvents(); }

// Puts a control on its parent at the bounds given; returns it.
template <class T> T* Place(T* control, TWinControl* parent, int left, int top, int width = 40, int height = 20)
{
    control->SetParent(parent);
    control->SetBounds(left, top, width, height);
    return control;
}

// Lets the message loop wait once, which is an idle moment.
inline void RunIdleMoment()
{
    QEventLoop loop;
    QTimer::singleShot(20, &loop, &QEventLoop::quit);
    loop.exec();
}

// Runs the message loop until the condition holds or the time is up, as
// Qt's own tests wait; says whether it holds. Each turn lets the loop wait
// as the program's own loop does between events, which Qt's wait alone
// never does, so that the application's idle work runs too.
inline bool LoopUntil(const std::function<bool()>& condition,
                      std::chrono::milliseconds timeout = std::chrono::seconds(2))
{
    return QTest::qWaitFor(
        [&] {
            RunIdleMoment();
            return condition();
        },
        int(timeout.count()));
}

// The offscreen platform's frames are not a window manager's: let the
// library see one window of this border style framed, so that later ones
// are sized for that frame from the start.
inline void LearnFrame(TFormBorderStyle style)
{
    TForm probe(nullptr);
    probe.SetBorderStyle(style);
    probe.Show();
    ProcessEvents();
}

// Sends a press, a move or a release to the window of a control, at a point
// in that window's client coordinates, as the platform would.
inline void SendMouse(TWinControl& window, QEvent::Type type, int x, int y, Qt::MouseButton button = Qt::LeftButton)
{
    const QPointF local(x, y);
    QWidget* widget = window.ClientHandle();
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, local, widget->mapToGlobal(local), type == QEvent::MouseMove ? Qt::NoButton : button, held,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

inline void ClickAt(TWinControl& window, int x, int y)
{
    SendMouse(window, QEvent::MouseButtonPress, x, y);
    SendMouse(window, QEvent::MouseButtonRelease, x, y);
}

inline void DoubleClickAt(TWinControl& window, int x, int y)
{
    ClickAt(window, x, y);
    SendMouse(window, QEvent::MouseButtonDblClick, x, y);
    SendMouse(window, QEvent::MouseButtonRelease, x, y);
}

// Moves the pointer to a point of a control's client area, or of the
// screen, and lets Qt tell the widgets, as the platform would.
inline QPoint OnScreen(TWinControl& control, int x, int y) { return control.ClientHandle()->mapToGlobal(QPoint(x, y)); }
inline void MovePointerTo(QPoint screenPosition)
{
    QCursor::setPos(screenPosition);
    ProcessEvents();
}

// A key pressed on the keyboard, as it reaches `target`; nowhere without one.
inline void SendKey(QWidget* target, Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers)
{
    if (!target) return;
    QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &event);
}

// A key pressed on the keyboard, as it reaches the focused widget. With no
// focused widget, as after a key closed the window, it goes nowhere.
inline void PressKey(Qt::Key key, const QString& text = {}, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    SendKey(QApplication::focusWidget(), key, text, modifiers);
}

// A key pressed on the keyboard while a window is active, as the window
// system hands it over: to the focused widget, or to the window itself when
// nothing in it holds the focus.
inline void PressKeyInActiveWindow(Qt::Key key, const QString& text = {},
                                   Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* focused = QApplication::focusWidget();
    SendKey(focused ? focused : QApplication::activeWindow(), key, text, modifiers);
}

// Text that an input method, a dead key or a compose sequence finished,
// as it reaches the focused widget.
inline void CommitText(const QString& text)
{
    QWidget* target = QApplication::focusWidget();
    if (!target) return;
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(target, &event);
}

// Makes a form's window the active one and waits until Qt says it is.
inline void Activate(TWinControl& form)
{
    form.Handle()->activateWindow();
    if (!QTest::qWaitForWindowActive(form.Handle())) ADD_FAILURE() << "the window " << form.Name() << " is not active";
}

// What the window's client area shows, painted now.
inline QImage Snapshot(TWinControl& window)
{
    return window.ClientHandle()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Shows a form and paints it whole, now; what its client area shows.
inline QImage ShowAndPaint(TForm& form)
{
    form.Show();
    ProcessEvents();
    return Snapshot(form);
}

} // namespace uitest
