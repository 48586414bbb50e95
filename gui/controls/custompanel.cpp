/*
 * Paints a panel as an outer bevel, a border gap, an inner bevel, and then its caption centred in
 * the area left inside. The setters store their value and invalidate only when it changed. SetName
 * lets a caption that mirrors the name follow a rename.
 */
#include "gui/controls/custompanel.h"

#include "gui/graphics/frame3d.h"

TCustomPanel::TCustomPanel(TComponent* owner) : TWinControl(owner)
{
    SetBounds(0, 0, 185, 41);
    SetColor(clBtnFace);
}

void TCustomPanel::SetName(const std::string& value)
{
    // The test runs before the rename. A panel captioned with its old name "Panel1" and renamed
    // "Info" shows "Info", while a caption such as "Hello" stays.
    const bool captionIsName = FSetCaptionFromName && Caption() == Name();
    TWinControl::SetName(value);
    if (captionIsName) SetCaption(value);
}

void TCustomPanel::SetBevelOuter(TBevelCut value)
{
    if (value == FBevelOuter) return;
    FBevelOuter = value;
    Invalidate();
}

void TCustomPanel::SetBevelInner(TBevelCut value)
{
    if (value == FBevelInner) return;
    FBevelInner = value;
    Invalidate();
}

void TCustomPanel::SetBevelWidth(int value)
{
    if (value == FBevelWidth) return;
    FBevelWidth = value;
    Invalidate();
}

void TCustomPanel::SetBorderWidth(int value)
{
    if (value == FBorderWidth) return;
    FBorderWidth = value;
    Invalidate();
}

void TCustomPanel::SetBorderStyle(TBorderStyle value)
{
    if (value == FBorderStyle) return;
    FBorderStyle = value;
    Invalidate();
}

void TCustomPanel::DrawBevel(TRect& rect, TBevelCut cut)
{
    if (cut == bvNone) return;
    auto& canvas = Canvas();
    // Raised puts the light edge top-left and the dark edge bottom-right, and lowered swaps them.
    // bvSpace takes up the room but draws no lines.
    const TColor topLeft = cut == bvRaised ? clBtnHighlight : clBtnShadow;
    const TColor bottomRight = cut == bvRaised ? clBtnShadow : clBtnHighlight;
    // Each pass draws a one-pixel frame and shrinks the rectangle by one pixel on every side, so a
    // bevel width of 2 takes 2 pixels per side.
    for (int i = 0; i < FBevelWidth; ++i) {
        if (cut != bvSpace) Frame3D(canvas, rect, topLeft, bottomRight);
        rect = {rect.Left + 1, rect.Top + 1, rect.Right - 1, rect.Bottom - 1};
    }
}

TRect TCustomPanel::PaintBevels()
{
    TRect rect = ClientRect();
    DrawBevel(rect, FBevelOuter);
    rect = {rect.Left + FBorderWidth, rect.Top + FBorderWidth, rect.Right - FBorderWidth, rect.Bottom - FBorderWidth};
    DrawBevel(rect, FBevelInner);
    return rect;
}

void TCustomPanel::Paint()
{
    const TRect rect = PaintBevels();
    if (Caption().empty()) return;
    auto& canvas = Canvas();
    const int textHeight = canvas.TextHeight(Caption());
    // The text is centred vertically over the panel's full height, and horizontally between the
    // inner edges.
    canvas.TextRect({rect.Left, (Height() - textHeight) / 2, rect.Right, rect.Bottom}, Caption(), taCenter);
}
