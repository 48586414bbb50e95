#include "gui/bridge/keyrouter.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

#include "gui/bridge/delivery.h"
#include "gui/bridge/keyrules.h"
#include "gui/controls/button.h"
#include "gui/controls/graphiccontrol.h"
#include "gui/controls/taborder.h"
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

} // namespace

bool TKeyRouter::KeyPressed(QWidget* widget, QKeyEvent& event)
{
    if (FRetyping) return false;
    auto* control = FocusedControlOf(widget);
    if (!control || !Reachable(*control)) return false;
    const bool handled = MoveFocus(*control, event) || PressFocusedGraphic(*control, event) ||
                         PressButtonFor(*control, event) || FilterTyped(widget, *control, event);
    // Taken, so that Qt offers it to no parent widget either.
    if (handled) event.accept();
    return handled;
}

bool TKeyRouter::MoveFocus(TWinControl& control, const QKeyEvent& event)
{
    const bool back =
        event.key() == Qt::Key_Backtab || (event.key() == Qt::Key_Tab && (event.modifiers() & Qt::ShiftModifier));
    if ((event.key() != Qt::Key_Tab && !back) || (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    if (control.WantsTab()) return false;
    TWinControl& window = WindowOf(control);
    const TControl* from = &control;
    if (auto* graphic = control.FocusedGraphic()) from = graphic;
    TControl* to = TTabOrder(window).Next(from, !back);
    if (!to) return false;
    // As Qt does on Tab, even when the focus stays where it is: from now on
    // the window shows where its focus is.
    window.Handle()->window()->setAttribute(Qt::WA_KeyboardFocusChange);
    FocusByKeyboard(*to, back ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    return true;
}

// With the reason a key gives, so that a box selects its text as the
// keyboard brings the focus to it. Moving Qt's focus comes last: the
// handlers it runs may do away with the controls.
void TKeyRouter::FocusByKeyboard(TControl& control, Qt::FocusReason reason)
{
    if (auto* graphic = dynamic_cast<TGraphicControl*>(&control)) {
        auto* parent = graphic->Parent();
        parent->SetFocusedGraphic(graphic);
        graphic->Invalidate(); // its frame, also when it had the focus already
        parent->Handle()->setFocus(reason);
        return;
    }
    auto& windowed = static_cast<TWinControl&>(control);
    windowed.SetFocusedGraphic(nullptr);
    windowed.Handle()->setFocus(reason);
}

// Space and Return press the windowless control that holds the focus, once
// per press: a key held down presses nothing more. One that takes no Return
// leaves it to the form's default button.
bool TKeyRouter::PressFocusedGraphic(TWinControl& control, const QKeyEvent& event)
{
    auto* graphic = control.FocusedGraphic();
    const std::intptr_t key = PressingKey(event);
    if (!graphic || !graphic->CanFocus() || key == 0) return false;
    if (event.isAutoRepeat()) return true;
    TMessage message{WM_KEYDOWN, key, 0, 0};
    Deliver(graphic, message);
    return message.WParam == 0;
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
    if (IsMenuKey(event)) return true;
    const QString typed = TypedText(event);
    if (typed.isEmpty()) return false;
    const QPointer<QWidget> alive(widget);
    const QString kept = Filtered(alive, control, typed);
    if (!alive) return true;
    // A kept character goes on with its own key, unless that key would not
    // type it (Ctrl+H is Backspace to the keystroke event, nothing to Qt).
    const Qt::Key keyOfKept = ReplacementKey(kept);
    if (kept == typed && (keyOfKept == Qt::Key_unknown || keyOfKept == event.key())) return false;
    if (!kept.isEmpty()) Retype(widget, kept);
    return true;
}

bool TKeyRouter::InputCommitted(QWidget* widget, QInputMethodEvent& event)
{
    if (event.commitString().isEmpty()) return false;
    auto* control = FocusedControlOf(widget);
    if (!control || !Reachable(*control)) return false;
    const QPointer<QWidget> alive(widget);
    const QString kept = Filtered(alive, *control, event.commitString());
    if (!alive) return true;
    event.setCommitString(kept, event.replacementStart(), event.replacementLength());
    return false;
}

// Offers each character to the control's keystroke event, and returns
// what it leaves; stops when a handler did away with the control's widget.
QString TKeyRouter::Filtered(const QPointer<QWidget>& alive, TWinControl& control, const QString& typed)
{
    QString kept;
    for (const QChar unit : typed) {
        TMessage message{WM_CHAR, unit.unicode(), 0, 0};
        Deliver(&control, message);
        if (!alive) break;
        if (message.WParam != 0) kept += QChar(static_cast<char16_t>(message.WParam));
    }
    return kept;
}

void TKeyRouter::Retype(QWidget* widget, const QString& text)
{
    QKeyEvent replacement(QEvent::KeyPress, ReplacementKey(text), Qt::NoModifier, text);
    FRetyping = true;
    QApplication::sendEvent(widget, &replacement);
    FRetyping = false;
}
