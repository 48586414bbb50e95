#include "gui/bridge/keyrouter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

#include "gui/bridge/delivery.h"
#include "gui/controls/button.h"
#include "gui/core/guardedcall.h"

namespace {

TWinControl& WindowOf(TWinControl& control)
{
    auto* window = &control;
    while (window->Parent()) window = window->Parent();
    return *window;
}

// The first button in child order, at any depth, that has the role and
// could be pressed.
TButton* FindButton(const TWinControl& container, bool (TButton::*role)() const)
{
    for (int i = 0; i < container.ControlCount(); ++i) {
        auto* control = container.Controls(i);
        if (auto* button = dynamic_cast<TButton*>(control); button && (button->*role)() && button->CanFocus())
            return button;
        if (auto* inner = dynamic_cast<const TWinControl*>(control))
            if (auto* button = FindButton(*inner, role)) return button;
    }
    return nullptr;
}

// What a key types, as the keystroke event sees it: nothing for the keys
// that move the focus or edit without typing, nor with Alt held (that is
// for menus); Ctrl with a letter types its control character, Ctrl+A 1.
QString TypedText(const QKeyEvent& event)
{
    const int key = event.key();
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Delete) return {};
    if (event.modifiers() & Qt::AltModifier) return {};
    if ((event.modifiers() & Qt::ControlModifier) && key >= Qt::Key_A && key <= Qt::Key_Z)
        return QString(QChar(static_cast<char16_t>(key - Qt::Key_A + 1)));
    return event.text();
}

// The key that types `text` as a replacement: the editing keys for their
// characters, no key at all for the rest, so that no shortcut takes it.
Qt::Key KeyOf(const QString& text)
{
    if (text == QStringLiteral("\b")) return Qt::Key_Backspace;
    if (text == QStringLiteral("\r")) return Qt::Key_Return;
    if (text == QStringLiteral("\x1b")) return Qt::Key_Escape;
    return Qt::Key_unknown;
}

} // namespace

bool TKeyRouter::KeyPressed(QWidget* widget, QKeyEvent& event)
{
    if (FRetyping) return false;
    auto* control = FocusedControlOf(widget);
    if (!control || !Reachable(*control)) return false;
    const bool handled = PressButtonFor(*control, event) || FilterTyped(widget, *control, event);
    // Taken, so that Qt offers it to no parent widget either.
    if (handled) event.accept();
    return handled;
}

bool TKeyRouter::PressButtonFor(TWinControl& control, const QKeyEvent& event)
{
    const bool isReturn = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    const bool isEscape = event.key() == Qt::Key_Escape;
    if (!isReturn && !isEscape) return false;
    if (event.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) return false;
    if (isReturn && control.WantsReturn()) return false;
    auto* button = isReturn ? dynamic_cast<TButton*>(&control) : nullptr;
    if (!button) button = FindButton(WindowOf(control), isReturn ? &TButton::Default : &TButton::Cancel);
    if (!button || !Reachable(*button)) return false;
    RunGuarded([button] { button->Click(); });
    return true;
}

bool TKeyRouter::FilterTyped(QWidget* widget, TWinControl& control, const QKeyEvent& event)
{
    const QString typed = TypedText(event);
    if (typed.isEmpty()) return false;
    const QPointer<QWidget> alive(widget);
    QString kept;
    for (const QChar unit : typed) {
        TMessage message{WM_CHAR, unit.unicode(), 0, 0};
        Deliver(&control, message);
        if (message.WParam != 0) kept += QChar(static_cast<char16_t>(message.WParam));
        if (!alive) return true;
    }
    if (kept == typed) return false;
    if (!kept.isEmpty()) Retype(widget, kept);
    return true;
}

void TKeyRouter::Retype(QWidget* widget, const QString& text)
{
    QKeyEvent replacement(QEvent::KeyPress, KeyOf(text), Qt::NoModifier, text);
    FRetyping = true;
    QApplication::sendEvent(widget, &replacement);
    FRetyping = false;
}
