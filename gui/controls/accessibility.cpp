#include "gui/controls/accessibility.h"

#include "gui/controls/graphiccontrol.h"
#include "gui/controls/noticeaccessible.h"
#include "gui/controls/paintwidget.h"
#include "gui/controls/paintwidgetaccessible.h"
#include "gui/controls/wincontrol.h"
#include "gui/controls/windowlessaccessible.h"

namespace {

void SendEvent(QAccessibleInterface* part, QAccessible::Event type)
{
    QAccessibleEvent event(part, type);
    QAccessible::updateAccessibility(&event);
}

void Send(TWindowlessAccessible* part, TAccessibleChange change)
{
    switch (change) {
    case acNameChanged: SendEvent(part, QAccessible::NameChanged); break;
    case acStateChanged: {
        QAccessible::State changed;
        changed.checked = true;
        changed.pressed = part->role() == QAccessible::Button;
        QAccessibleStateChangeEvent event(part, changed);
        QAccessible::updateAccessibility(&event);
        break;
    }
    case acFocused: SendEvent(part, QAccessible::Focus); break;
    case acShown:
        // Created first: a screen reader on AT-SPI adds a child to its view
        // of the window only for that; a shown one it merely marks showing.
        part->AnnounceComing(QAccessible::ObjectCreated);
        part->AnnounceComing(QAccessible::ObjectShow);
        break;
    case acHidden: part->AnnounceComing(QAccessible::ObjectHide); break;
    }
}

// The widget a windowless control stands on, once it is made.
TPaintWidget* ParentWidget(const TControl& control)
{
    auto* parent = control.Parent();
    return parent && parent->HandleAllocated() ? dynamic_cast<TPaintWidget*>(parent->ClientHandle()) : nullptr;
}

TPaintWidgetAccessible* InterfaceOf(TPaintWidget& widget)
{
    return dynamic_cast<TPaintWidgetAccessible*>(QAccessible::queryAccessibleInterface(&widget));
}

// Whether screen readers are to hear of the change: a control coming or
// going is news only on a window on the screen, and one just hidden was
// seen until now if it has a role.
bool Newsworthy(const TControl& control, TAccessibleChange change, const QWidget& widget)
{
    switch (change) {
    case acShown: return TWindowlessAccessible::Exposed(control) && widget.isVisible();
    case acHidden: return control.AccessibleRole() != arNone && widget.isVisible();
    default: return TWindowlessAccessible::Exposed(control);
    }
}

// Qt announces the focus of the window itself once the focus has moved
// there, after the control heard of it: the control's focus follows that,
// so that a screen reader ends on the control, not its window.
void AnnounceFocusLater(TPaintWidget* widget, TControl& control)
{
    QMetaObject::invokeMethod(
        widget,
        [widget, &control] {
            const auto* window = TWinControl::FromHandle(widget);
            if (!window || window->IndexOfControl(&control) < 0 ||
                static_cast<const TControl*>(window->FocusedGraphic()) != &control ||
                !TWindowlessAccessible::Exposed(control))
                return;
            if (auto* parent = InterfaceOf(*widget)) Send(parent->Part(control), acFocused);
        },
        Qt::QueuedConnection);
}

} // namespace

void AnnounceAccessibleChange(TControl& control, TAccessibleChange change)
{
    // Nobody listens until a screen reader, or a test, turns this on.
    if (!QAccessible::isActive() || dynamic_cast<TWinControl*>(&control)) return;
    auto* widget = ParentWidget(control);
    if (!widget || !Newsworthy(control, change, *widget)) return;
    if (change == acFocused) return AnnounceFocusLater(widget, control);
    if (auto* parent = InterfaceOf(*widget)) Send(parent->Part(control), change);
}

void AnnounceAccessibleNotice(TControl& control, const std::string& text)
{
    auto* window = dynamic_cast<TWinControl*>(&control);
    if (!window) window = control.Parent();
    if (window && window->HandleAllocated() && window->ClientHandle()->isVisible())
        TNoticeAccessible::Show(*window->ClientHandle(), QString::fromStdString(text));
}

void ForgetAccessible(const TControl& control)
{
    auto* parent = control.Parent();
    if (!parent || !parent->HandleAllocated()) return;
    if (auto* owner = TPaintWidgetAccessible::WithParts(*parent->ClientHandle())) owner->ForgetPart(control);
}
