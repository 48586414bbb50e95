#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

class QInputMethodEvent;
class QKeyEvent;
class TControl;
class TWinControl;

// What the keys do before the focused widget sees them. Tab and Shift+Tab
// move the focus along the window's tab order, windowless controls included
// (a box that types Tab keeps it). A windowless control holding the focus
// gets Space and Return as WM_KEYDOWN. Return it does not take presses the
// form's default button, and Esc its cancel button; a focused button takes
// Return itself, and a multi-line box keeps it. Every typed character then goes to the focused
// control as WM_CHAR, where its keystroke event may replace the character
// (the widget gets the replacement instead) or drop it (the widget gets
// nothing): plain keys, and the text that dead keys, compose sequences and
// input methods commit. Ctrl with a letter types its control character,
// which presses no button; only Ctrl+H also edits, as Backspace. Alt with a
// character key belongs to the menus and types nothing.
class TKeyRouter {
public:
    // A key pressed while `widget` has the focus. Returns whether it has
    // been dealt with here and must not reach the widget.
    bool KeyPressed(QWidget* widget, QKeyEvent& event);
    // Text composed for `widget`, which has the focus, is about to be
    // committed; the event keeps only what the keystroke event leaves.
    // Returns whether it must not reach the widget.
    bool InputCommitted(QWidget* widget, QInputMethodEvent& event);

private:
    static bool MoveFocus(TWinControl& control, const QKeyEvent& event);
    static void FocusByKeyboard(TControl& control, Qt::FocusReason reason);
    static bool PressFocusedGraphic(TWinControl& control, const QKeyEvent& event);
    static bool PressButtonFor(TWinControl& control, const QKeyEvent& event);
    bool FilterTyped(QWidget* widget, TWinControl& control, const QKeyEvent& event);
    static QString Filtered(const QPointer<QWidget>& alive, TWinControl& control, const QString& typed);
    void Retype(QWidget* widget, const QString& text);

    bool FRetyping = false; // a replacement is on its way to the widget
};
