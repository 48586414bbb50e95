#include "gui/controls/accessibility.h"

#include "gui/controls/paintwidget.h"
#include "gui/controls/wincontrol.h"
#include "gui/controls/windowlessaccessible.h"

namespace {

void Send(QAccessibleInterface* part, TAccessibleChange change)
{
    switch (change) {
    case acNameChanged: {
        QAccessibleEvent event(part, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
        break;
    }
    case acStateChanged: {
        QAccessible::State changed;
        changed.checked = true;
        changed.pressed = part->role() == QAccessible::Button;
        QAccessibleStateChangeEvent event(part, changed);
        QAccessible::updateAccessibility(&event);
        break;
    }
    case acFocused: {
        QAccessibleEvent event(part, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
        break;
    }
    }
}

} // namespace

void AnnounceAccessibleChange(TControl& control, TAccessibleChange change)
{
    // Nobody listens until a screen reader, or a test, turns this on.
    if (!QAccessible::isActive() || dynamic_cast<TWinControl*>(&control)) return;
    auto* parent = control.Parent();
    if (!parent || !parent->HandleAllocated() || !TWindowlessAccessible::Exposed(control)) return;
    if (auto* widget = dynamic_cast<TPaintWidget*>(parent->ClientHandle()))
        Send(TWindowlessAccessible::Of(*widget, control), change);
}

void ForgetAccessible(const TControl& control) { TWindowlessAccessible::Forget(control); }
