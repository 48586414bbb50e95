#include "gui/controls/accessibility.h"

#include "gui/controls/graphiccontrol.h"
#include "gui/controls/noticeaccessible.h"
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
    auto* widget = dynamic_cast<TPaintWidget*>(parent->ClientHandle());
    if (!widget) return;
    if (change != acFocused) {
        Send(TWindowlessAccessible::Of(*widget, control), change);
        return;
    }
    // Qt announces the focus of the window itself once the focus has moved
    // there, after the control heard of it: the control's focus follows
    // that, so that a screen reader ends on the control, not its window.
    QMetaObject::invokeMethod(
        widget,
        [widget, &control] {
            const auto* window = TWinControl::FromHandle(widget);
            if (window && window->IndexOfControl(&control) >= 0 &&
                static_cast<const TControl*>(window->FocusedGraphic()) == &control &&
                TWindowlessAccessible::Exposed(control))
                Send(TWindowlessAccessible::Of(*widget, control), acFocused);
        },
        Qt::QueuedConnection);
}

void AnnounceAccessibleNotice(TControl& control, const std::string& text)
{
    auto* window = dynamic_cast<TWinControl*>(&control);
    if (!window) window = control.Parent();
    if (window && window->HandleAllocated() && window->ClientHandle()->isVisible())
        TNoticeAccessible::Show(*window->ClientHandle(), QString::fromStdString(text));
}

void ForgetAccessible(const TControl& control) { TWindowlessAccessible::Forget(control); }
