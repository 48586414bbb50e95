#include "gui/bridge/delivery.h"

#include <QWidget>
#include <string>

#include "gui/bridge/bridgelog.h"
#include "gui/controls/wincontrol.h"
#include "gui/core/guardedcall.h"
#include "gui/core/messagenames.h"

namespace {

bool Departing(const TComponent* component)
{
    for (; component; component = component->Owner())
        if (component->Destroying()) return true;
    return false;
}

// A message and the control it is for, as the log names them, with the
// control as the board description names it:
// "CM_MOUSEENTER to BaseHighlight: TBoardHighlight".
std::string Addressed(const TMessage& message, const TControl& control)
{
    return MessageName(message.Msg) + " to " + control.Name() + ": " + control.ClassName();
}

} // namespace

TWinControl* ControlOfWidget(const QWidget* widget)
{
    for (auto* w = widget; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        auto* control = TWinControl::FromHandle(w);
        if (!control) continue;
        // A form's window widget around its client area is frame.
        return w == control->ClientHandle() ? control : nullptr;
    }
    return nullptr;
}

TWinControl* FocusedControlOf(const QWidget* widget)
{
    auto* control = ControlOfWidget(widget);
    return control ? control : TWinControl::FromHandle(widget);
}

bool Reachable(const TControl& control)
{
    for (const TControl* c = &control; c; c = c->Parent())
        if (Departing(c)) return false;
    const auto* windowed = dynamic_cast<const TWinControl*>(&control);
    if (!windowed) windowed = control.Parent();
    return windowed && windowed->HandleAllocated();
}

bool Deliver(TControl* control, TMessage& message)
{
    if (!control) return false;
    if (!Reachable(*control)) {
        qCDebug(lcBridge).nospace() << Addressed(message, *control).c_str()
                                    << " dropped: the control is going away or its window has no handle";
        return false;
    }
    qCDebug(lcBridge).nospace() << Addressed(message, *control).c_str() << " wParam " << message.WParam << " lParam "
                                << message.LParam;
    RunGuarded([&] { control->WndProc(message); });
    return true;
}

void Deliver(TControl* control, unsigned msg, std::intptr_t wParam, std::intptr_t lParam)
{
    TMessage message{msg, wParam, lParam, 0};
    Deliver(control, message);
}
