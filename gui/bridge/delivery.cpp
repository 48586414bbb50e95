#include "gui/bridge/delivery.h"

#include <QWidget>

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
    if (!control || !Reachable(*control)) return false;
    // The control as the board description names it: "BaseHighlight: TBoardHighlight".
    qCDebug(lcBridge).nospace() << MessageName(message.Msg).c_str() << " to " << control->Name().c_str() << ": "
                                << control->ClassName().c_str() << " wParam " << message.WParam << " lParam "
                                << message.LParam;
    RunGuarded([&] { control->WndProc(message); });
    return true;
}

void Deliver(TControl* control, unsigned msg, std::intptr_t wParam, std::intptr_t lParam)
{
    TMessage message{msg, wParam, lParam, 0};
    Deliver(control, message);
}
