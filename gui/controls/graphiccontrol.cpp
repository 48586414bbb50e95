#include "gui/controls/graphiccontrol.h"

#include "gui/controls/wincontrol.h"

bool TGraphicControl::CanFocus() const
{
    return FTabStop && Visible() && Enabled() && Parent() && Parent()->CanFocus();
}

bool TGraphicControl::Focused() const { return Parent() && Parent()->FocusedGraphic() == this && Parent()->Focused(); }

void TGraphicControl::SetFocus()
{
    if (Parent()) Parent()->FocusGraphic(this);
}

void TGraphicControl::WndProc(TMessage& message)
{
    switch (message.Msg) {
    case WM_KEYDOWN: KeyDown(message.WParam); break;
    // The focus frame comes and goes with the focus.
    case WM_SETFOCUS:
        Invalidate();
        AnnounceAccessible(acFocused);
        break;
    case WM_KILLFOCUS: Invalidate(); break;
    default: TControl::WndProc(message); break;
    }
}

void TGraphicControl::KeyDown(std::intptr_t& key)
{
    if (key != VK_SPACE) return;
    key = 0;
    Click();
}
