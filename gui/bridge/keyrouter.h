#pragma once

class QKeyEvent;
class QString;
class QWidget;
class TWinControl;

// What the keys do before the focused widget sees them. Return presses the
// form's default button and Esc its cancel button; a focused button takes
// Return itself, and a multi-line box keeps it. Every typed character then
// goes to the focused control as WM_CHAR, where its keystroke event may
// replace the character (the widget gets the replacement instead) or drop
// it (the widget gets nothing).
class TKeyRouter {
public:
    // A key pressed while `widget` has the focus. Returns whether it has
    // been dealt with here and must not reach the widget.
    bool KeyPressed(QWidget* widget, QKeyEvent& event);

private:
    static bool PressButtonFor(TWinControl& control, const QKeyEvent& event);
    bool FilterTyped(QWidget* widget, TWinControl& control, const QKeyEvent& event);
    void Retype(QWidget* widget, const QString& text);

    bool FRetyping = false;  // a replacement is on its way to the widget
};
