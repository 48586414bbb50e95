#include "gui/controls/statusbar.h"

#include <algorithm>

#include "gui/graphics/frame3d.h"

TStatusBar::TStatusBar(TComponent* owner) : TWinControl(owner)
{
    SetBounds(0, 0, 100, 19);
    SetColor(clBtnFace);
    SetAlign(alBottom);
}

TStatusPanel& TStatusBar::AddPanel()
{
    FPanels.emplace_back();
    Invalidate();
    return FPanels.back();
}

TRect TStatusBar::PanelRect(int index) const
{
    int left = 0;
    for (int i = 0; i < index; ++i) left += FPanels[static_cast<std::size_t>(i)].Width;
    const bool last = index == PanelCount() - 1;
    const int right =
        last ? ClientWidth() : std::min(ClientWidth(), left + FPanels[static_cast<std::size_t>(index)].Width);
    // A two-pixel gap above the fields, as status bars draw them.
    return {left, 2, right, ClientHeight()};
}

void TStatusBar::Paint()
{
    auto& canvas = Canvas();
    for (int i = 0; i < PanelCount(); ++i) {
        const auto& panel = FPanels[static_cast<std::size_t>(i)];
        const TRect r = PanelRect(i);
        if (panel.Bevel != pbNone) {
            const TColor topLeft = panel.Bevel == pbLowered ? clBtnShadow : clBtnHighlight;
            const TColor bottomRight = panel.Bevel == pbLowered ? clBtnHighlight : clBtnShadow;
            Frame3D(canvas, r, topLeft, bottomRight);
        }
        const int textHeight = canvas.TextHeight(panel.Text.empty() ? "X" : panel.Text);
        canvas.TextRect({r.Left + 2, r.Top + (r.Height() - textHeight) / 2, r.Right - 2, r.Bottom}, panel.Text,
                        taLeftJustify);
    }
}
