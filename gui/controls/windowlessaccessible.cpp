/*
 * Answers Qt accessibility queries for a windowless control painted on a TPaintWidget. It holds
 * the widget and the control, and every query goes through Control(). Control() gives null once
 * the widget no longer maps to a control, once the control has left that parent, or while the
 * control is hidden or has no role. In that case text and rect are empty and the state is invalid.
 * AnnounceComing lets an announcement through even for a control that is not exposed, and actions
 * run through RunGuarded like any Qt event.
 */
#include "gui/controls/windowlessaccessible.h"

#include "gui/controls/graphiccontrol.h"
#include "gui/controls/paintwidget.h"
#include "gui/controls/wincontrol.h"
#include "gui/core/guardedcall.h"

TWindowlessAccessible::TWindowlessAccessible(TPaintWidget& widget, TControl& control)
    : FWidget(&widget), FControl(&control)
{
}

bool TWindowlessAccessible::Exposed(const TControl& control)
{
    // A control with the role arNone, or a hidden one, stays out of the accessibility tree.
    return control.AccessibleRole() != arNone && control.Visible();
}

QAccessible::Role TWindowlessAccessible::QtRole(TAccessibleRole role, QAccessible::Role otherwise)
{
    switch (role) {
    case arButton: return QAccessible::Button;
    case arCheckBox: return QAccessible::CheckBox;
    case arStaticText: return QAccessible::StaticText;
    case arGraphic: return QAccessible::Graphic;
    default: return otherwise;
    }
}

TControl* TWindowlessAccessible::Control() const
{
    // FromHandle gives null once the widget's handle is destroyed, so a stale interface stops
    // reporting the control.
    const TWinControl* parent = FWidget ? TWinControl::FromHandle(FWidget) : nullptr;
    if (!parent || parent->IndexOfControl(FControl) < 0) return nullptr;
    // While an announcement is being sent, the control is reported even when it is not exposed, so
    // screen readers can still query it.
    return FTelling || Exposed(*FControl) ? FControl : nullptr;
}

bool TWindowlessAccessible::Shows(const QWidget* widget, const TControl* control) const
{
    return FWidget == widget && FControl == control;
}

void TWindowlessAccessible::AnnounceComing(QAccessible::Event type)
{
    // When no assistive technology is active, no event is built at all.
    if (!QAccessible::isActive()) return;
    FTelling = true;
    QAccessibleEvent event(this, type);
    QAccessible::updateAccessibility(&event);
    // updateAccessibility runs synchronously, so the flag covers exactly the queries made during
    // the announcement.
    FTelling = false;
}

QWindow* TWindowlessAccessible::window() const { return FWidget ? FWidget->window()->windowHandle() : nullptr; }

QAccessibleInterface* TWindowlessAccessible::parent() const
{
    return FWidget ? QAccessible::queryAccessibleInterface(FWidget.data()) : nullptr;
}

QString TWindowlessAccessible::text(QAccessible::Text t) const
{
    const auto* control = Control();
    if (!control) return {};
    switch (t) {
    case QAccessible::Name: return QString::fromStdString(control->AccessibleName());
    case QAccessible::Description: return QString::fromStdString(control->AccessibleDescription());
    default: return {};
    }
}

QRect TWindowlessAccessible::rect() const
{
    const auto* control = Control();
    if (!control) return {};
    // The control's position is relative to the widget and is mapped to global screen coordinates;
    // its size stays as it is.
    return {FWidget->mapToGlobal(QPoint(control->Left(), control->Top())), QSize(control->Width(), control->Height())};
}

QAccessible::Role TWindowlessAccessible::role() const
{
    const auto* control = Control();
    return control ? QtRole(control->AccessibleRole(), QAccessible::NoRole) : QAccessible::NoRole;
}

QAccessible::State TWindowlessAccessible::state() const
{
    QAccessible::State state;
    const auto* control = Control();
    if (!control) {
        state.invalid = true;
        return state;
    }
    state.disabled = !control->Enabled();
    // Visibility is taken from the widget, since Control() has already dropped a hidden control
    // outside announcements.
    state.invisible = !FWidget->isVisible();
    if (const auto* graphic = dynamic_cast<const TGraphicControl*>(control)) {
        // Focus is reported only for windowless graphic controls.
        state.focusable = graphic->CanFocus();
        state.focused = graphic->Focused();
    }
    if (const auto checked = control->AccessibleChecked()) {
        state.checkable = true;
        state.checked = *checked;
        // A button that stays in: Qt's own checkable buttons say both. Qt
        // gives screen readers no toggle button, and they speak no pressed
        // state of a push button: its expanded state, which they do speak,
        // says whether what it holds open stays.
        const bool button = control->AccessibleRole() == arButton;
        // For example, a checked button is pressed, expandable and expanded, and an unchecked one
        // is only expandable; a checked check box is only checked.
        state.pressed = *checked && button;
        state.expandable = button;
        state.expanded = *checked && button;
    }
    return state;
}

void* TWindowlessAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // Only the action interface is offered; every other interface type gives null.
    if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
}

// A disabled control offers nothing, as Qt's own disabled buttons do; so a
// screen reader cannot press what the mouse and keyboard cannot.
QStringList TWindowlessAccessible::actionNames() const
{
    const auto* control = Control();
    if (!control || !control->Enabled()) return {};
    switch (control->AccessibleRole()) {
    case arButton: return {pressAction()};
    case arCheckBox: return {toggleAction(), pressAction()};
    default: return {};
    }
}

// A screen reader's call is no event of Qt's: it is guarded here as one.
void TWindowlessAccessible::doAction(const QString& actionName)
{
    auto* control = Control();
    // Rechecks the offered names, so an action on a disabled control, or an unknown name, does
    // nothing.
    if (!control || !actionNames().contains(actionName)) return;
    RunGuarded([control] { control->DoAccessibleAction(); });
}
