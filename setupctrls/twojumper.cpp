/*
 * Keeps a two-pin jumper's state and draws it. A click flips Closed, tells screen readers, and on
 * a radio panel with RadioEnabled has the panel select it. Painting draws the jumper upright into
 * one buffer, turns it pixel by pixel into a second buffer for the orientation, and copies that to
 * the canvas. A change between upright and sideways orientations marks a swap, and a paint after
 * the first one then exchanges the control's width and height. The screen-reader name falls back
 * to a prefix plus the nearest row label's name.
 */
#include "setupctrls/twojumper.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "gui/controls/label.h"
#include "gui/controls/wincontrol.h"
#include "gui/core/rounding.h"
#include "setupctrls/radiopanel.h"

namespace {

// Left and right are the quarter turns; up and down keep the upright shape.
bool Sideways(TOrientationType orientation) { return orientation == otLeft || orientation == otRight; }

} // namespace

TTwoJumper::TTwoJumper(TComponent* owner) : TGraphicControl(owner)
{
    SetWidth(34);
    SetHeight(18);
    SetTabStop(true);
}

void TTwoJumper::SetClosed(bool value)
{
    // An unchanged value returns early, so nothing repaints and screen readers hear nothing.
    if (value == FClosed) return;
    FClosed = value;
    Invalidate();
    AnnounceAccessible(acStateChanged);
    // Set by the program, not by the user's click: the jumper is likely not
    // the one the user works with.
    AnnounceAccessibleNotice(*this, AccessibleName() + (value ? " checked" : " not checked"));
}

void TTwoJumper::SetBaseColor(TColor value)
{
    if (value == FBaseColor) return;
    FBaseColor = value;
    Invalidate();
}

void TTwoJumper::SetPinColor(TColor value)
{
    if (value == FPinColor) return;
    FPinColor = value;
    Invalidate();
}

void TTwoJumper::SetJumperColor(TColor value)
{
    if (value == FJumperColor) return;
    FJumperColor = value;
    Invalidate();
}

void TTwoJumper::SetBorderStyle(TBorderStyle value)
{
    if (value == FBorderStyle) return;
    FBorderStyle = value;
    Invalidate();
}

void TTwoJumper::SetOrientation(TOrientationType value)
{
    if (value == FOrientation) return;
    // Only a move between the upright and sideways groups marks a swap: otUp to otDown does not,
    // otUp to otLeft does.
    if (Sideways(value) != Sideways(FOrientation)) FSwapPending = true;
    FOrientation = value;
    Invalidate();
}

// The toggle writes FClosed directly rather than calling SetClosed, so a click gives no spoken
// notice, only the state change. The base Click runs last, so OnClick handlers see the new state.
void TTwoJumper::Click()
{
    FClosed = !FClosed;
    Invalidate();
    AnnounceAccessible(acStateChanged);
    if (Parent() && Parent()->ClassName() == "TRadioPanel") {
        auto* panel = static_cast<TRadioPanel*>(Parent());
        if (panel->RadioEnabled()) panel->SelectJumper(this);
    }
    TGraphicControl::Click();
}

std::string TTwoJumper::AccessibleName() const
{
    // A name set explicitly wins; without one and without a row label, the name is empty.
    if (!AccessibleNameSet().empty()) return AccessibleNameSet();
    const TControl* label = RowLabel();
    return label ? FNamePrefix + label->AccessibleName() : std::string();
}

// The panels put each jumper's label on its row, to its left or right: the
// nearest label with a caption whose middle lies within the jumper's height.
const TControl* TTwoJumper::RowLabel() const
{
    if (!Parent()) return nullptr;
    const TControl* nearest = nullptr;
    int nearestGap = INT_MAX;
    for (int i = 0; i < Parent()->ControlCount(); ++i) {
        const auto* label = dynamic_cast<const TLabel*>(Parent()->Controls(i));
        if (!label || !label->Visible() || label->Caption().empty()) continue;
        const int middle = label->Top() + label->Height() / 2;
        if (middle < Top() || middle >= Top() + Height()) continue;
        // Gap to whichever side the label lies on; the other term is negative. For a jumper at
        // Left 100, Width 34 and a label at Left 40, Width 50, the gap is max(40 − 134, 100 − 90)
        // = 10. An overlapping label gives a negative gap, and on a tie the earlier control is
        // kept.
        const int gap = std::max(label->Left() - (Left() + Width()), Left() - (label->Left() + label->Width()));
        if (gap < nearestGap) {
            nearest = label;
            nearestGap = gap;
        }
    }
    return nearest;
}

void TTwoJumper::Paint()
{
    // Drawn at the screen's own pixels, the geometry scaled to them.
    const double ratio = Canvas().PixelRatio();
    // The control's size is already the turned shape, so a sideways jumper of 18 × 34 is drawn
    // upright in a 34 × 18 buffer.
    if (Sideways(FOrientation)) FDrawBuffer.SetSize(Height(), Width(), ratio);
    else FDrawBuffer.SetSize(Width(), Height(), ratio);
    DrawUpright();
    Turn();
    if (FSwapPending) {
        FSwapPending = false;
        // On the first paint the stored size is taken as already matching the orientation; later
        // quarter turns exchange width and height.
        if (FPaintedOnce) {
            const int oldWidth = Width(), oldHeight = Height();
            SetWidth(oldHeight);
            SetHeight(oldWidth);
        }
    }
    Canvas().Draw(0, 0, FTurnBuffer);
    FPaintedOnce = true;
}

void TTwoJumper::DrawUpright()
{
    const int w = FDrawBuffer.Width(), h = FDrawBuffer.Height();
    if (w == 0 || h == 0) return;
    auto& canvas = FDrawBuffer.Canvas();
    const TBrush savedBrush = canvas.Brush;
    const TPen savedPen = canvas.Pen;

    // Only a parent whose class name is exactly TRadioPanel lends its colour; any other parent
    // gets clBtnFace.
    const TColor background = Parent() && Parent()->ClassName() == "TRadioPanel" ? Parent()->Color() : clBtnFace;
    canvas.Brush = {background, bsSolid};
    canvas.Pen = {background, psSolid};
    canvas.Rectangle(0, 0, w, h);

    const TColor fill = FClosed ? FJumperColor : FBaseColor;
    // With bsNone the pen takes the fill colour, so the outline disappears into the body.
    canvas.Pen = {FBorderStyle == bsSingle ? clBlack : fill, psSolid};
    canvas.Brush = {fill, bsSolid};
    // The closed cap fills the whole buffer; the open body is inset by one pixel and rounded with
    // a corner ellipse of h / 2.
    if (FClosed) canvas.Rectangle(0, 0, w, h);
    else canvas.RoundRect(1, 1, w - 1, h - 1, h / 2, h / 2);

    // The pins show in both states, on top of the cap too.
    canvas.Pen.Style = psClear;
    canvas.Brush = {FPinColor, bsSolid};
    // For a 34 × 18 jumper: q = RoundHalfEven(9.714) = 10, cx = 11, r = min(3, RoundHalfEven(4.5)
    // = 4) = 3, and cy = 9. The pins span 8..14 and 20..26.
    const int q = RoundHalfEven(w / 3.5);
    const int cx = q + 1, r = std::min(q / 3, RoundHalfEven(h / 4.0)), cy = h / 2;
    canvas.Ellipse(cx - r, cy - r, cx + r, cy + r);
    canvas.Ellipse(w - cx - r, cy - r, w - cx + r, cy + r);

    canvas.Brush = savedBrush;
    canvas.Pen = savedPen;
}

void TTwoJumper::Turn()
{
    if (Sideways(FOrientation))
        FTurnBuffer.SetSize(FDrawBuffer.Height(), FDrawBuffer.Width(), FDrawBuffer.PixelRatio());
    else FTurnBuffer.SetSize(FDrawBuffer.Width(), FDrawBuffer.Height(), FDrawBuffer.PixelRatio());
    // The loop works in device pixels, because ScanLine addresses the bitmap's device rows.
    const int w = FDrawBuffer.DeviceWidth(), h = FDrawBuffer.DeviceHeight();
    // An empty drawing leaves the turn buffer sized but unwritten.
    if (w == 0 || h == 0) return;
    if (FOrientation == otUp) {
        FTurnBuffer.Canvas().Draw(0, 0, FDrawBuffer);
        return;
    }
    // Each pixel moves as one 32-bit word. otDown turns it half way round. otLeft turns it a
    // quarter counter-clockwise, so the upright top-right pixel (w − 1, 0) lands at (0, 0).
    // otRight turns it a quarter clockwise, so (0, 0) lands at (h − 1, 0).
    for (int y = 0; y < h; ++y) {
        const auto* from = reinterpret_cast<const std::uint32_t*>(FDrawBuffer.ScanLine(y));
        for (int x = 0; x < w; ++x) {
            int tx = 0, ty = 0;
            switch (FOrientation) {
            case otDown: tx = w - 1 - x, ty = h - 1 - y; break;
            case otLeft: tx = y, ty = w - 1 - x; break;
            default: tx = h - 1 - y, ty = x; break; // otRight
            }
            reinterpret_cast<std::uint32_t*>(FTurnBuffer.ScanLine(ty))[tx] = from[x];
        }
    }
}
