/*
 * Gives every control its geometry, visibility, colour, font, anchors and mouse handling, while
 * the parent window holds, paints and lays out its children. Each size request goes through
 * SetBounds, which runs the resize handlers, the constraints and CanAutoSize, clamps to zero, then
 * invalidates the old and new area on the parent and reports the change. Anchors work from a
 * snapshot: TakeAnchorOrigin records the bounds and the parent's client size, and FollowAnchors
 * places the control relative to that snapshot. Mouse messages come in through Perform and
 * WndProc, and a press and release inside the control make a click.
 */
#include "gui/controls/control.h"

#include <algorithm>
#include <stdexcept>

#include "gui/controls/wincontrol.h"

namespace {

// Each zero leaves its side free. The minimum is applied before the maximum, so when they conflict
// the maximum wins: Min 100, Max 50 and width 80 give 100, then 50.
void ApplyConstraints(const TSizeConstraints& limits, int& width, int& height)
{
    if (limits.MinWidth > 0) width = std::max(width, limits.MinWidth);
    if (limits.MaxWidth > 0) width = std::min(width, limits.MaxWidth);
    if (limits.MinHeight > 0) height = std::max(height, limits.MinHeight);
    if (limits.MaxHeight > 0) height = std::min(height, limits.MaxHeight);
}

} // namespace

TControl::TControl(TComponent* owner) : TComponent(owner)
{
    // Changing the control's own font means it should draw with it, so ParentFont is cleared.
    FFont.OnChange = [this](TObject*) {
        FParentFont = false;
        FontChanged();
    };
}

TControl::~TControl()
{
    MarkDestroying();
    SetParent(nullptr);
}

void TControl::SetParent(TWinControl* value)
{
    if (value == FParent) return;
    // The control leaves the old parent before it joins the new one.
    if (FParent) FParent->RemoveControl(this);
    FParent = value;
    if (FParent) FParent->InsertControl(this);
    // The new parent's client size becomes the reference for the anchors.
    TakeAnchorOrigin();
}

void TControl::SetParentComponent(TComponent* parent)
{
    auto* window = dynamic_cast<TWinControl*>(parent);
    // Only a windowed control can be a parent; the error names the component that cannot be one.
    if (!window) throw std::invalid_argument("'" + parent->Name() + "' cannot hold controls");
    SetParent(window);
}

void TControl::SetBounds(int left, int top, int width, int height)
{
    // The handlers see the raw request. AutoSize adjusts it after them, and the clamp to zero
    // comes last.
    CheckNewSize(width, height);
    if (FAutoSize && AutoSizeActive()) CanAutoSize(width, height);
    width = std::max(width, 0);
    height = std::max(height, 0);
    // Bounds that end up unchanged cost nothing: no repaint and no event.
    if (left == FLeft && top == FTop && width == FWidth && height == FHeight) return;
    const bool resized = width != FWidth || height != FHeight;
    // The old area is invalidated before the move and the new one after it, so both are repainted.
    if (Showing()) InvalidateSurface();
    FLeft = left;
    FTop = top;
    FWidth = width;
    FHeight = height;
    // A move made by hand takes a new anchor origin. A move made by FollowAnchors keeps the old
    // one, so each parent size is measured from the same snapshot and halved offsets do not build
    // up.
    if (!FAnchoring) TakeAnchorOrigin();
    BoundsChanged();
    if (Showing()) InvalidateSurface();
    // OnResize fires only when the size changed, after the new bounds are in place.
    if (resized && OnResize) OnResize(this);
}

// A new size passes OnCanResize, which may change or refuse it, then the
// constraints, which OnConstrainedResize may change for this one resize.
// A size that stays is only held to the constraints, which may be new.
void TControl::CheckNewSize(int& width, int& height)
{
    // A copy, so that OnConstrainedResize changes the limits for this resize only.
    TSizeConstraints limits = FConstraints;
    if (width != FWidth || height != FHeight) {
        bool resize = true;
        if (OnCanResize) OnCanResize(this, width, height, resize);
        if (!resize) {
            // A refused resize keeps the current size, which is still held to the constraints.
            width = FWidth;
            height = FHeight;
        } else if (OnConstrainedResize) {
            OnConstrainedResize(this, limits.MinWidth, limits.MinHeight, limits.MaxWidth, limits.MaxHeight);
        }
    }
    ApplyConstraints(limits, width, height);
}

void TControl::SetConstraints(const TSizeConstraints& value)
{
    FConstraints = value;
    // The current bounds are applied again, so they obey the new limits at once.
    SetBounds(FLeft, FTop, FWidth, FHeight);
    ConstraintsChanged();
}

TPoint TControl::ClientOriginOnWindow() const
{
    TPoint origin{FLeft, FTop};
    // The loop stops below the topmost parent, whose own position is not added: a control at (5,5)
    // in a panel at (10,20) on a form lies at (15,25).
    for (auto* p = FParent; p && p->Parent(); p = p->Parent()) {
        origin.X += p->Left();
        origin.Y += p->Top();
    }
    return origin;
}

void TControl::SetVisible(bool value)
{
    if (value == FVisible) return;
    // Hiding invalidates while the control still shows; showing invalidates once it does.
    if (!value && Showing()) InvalidateSurface();
    FVisible = value;
    VisibleChanged();
    if (value && Showing()) InvalidateSurface();
    AnnounceAccessible(value ? acShown : acHidden);
}

bool TControl::Showing() const
{
    // A control without a parent is never showing.
    if (!FVisible) return false;
    if (!FParent) return false;
    return FParent->Showing();
}

void TControl::SetEnabled(bool value)
{
    if (value == FEnabled) return;
    FEnabled = value;
    Invalidate();
}

void TControl::SetAnchors(TAnchors value)
{
    FAnchors = value;
    TakeAnchorOrigin();
}

void TControl::TakeAnchorOrigin()
{
    FAnchorBounds = BoundsRect();
    FAnchorParentWidth = FParent ? FParent->ClientWidth() : 0;
    FAnchorParentHeight = FParent ? FParent->ClientHeight() : 0;
}

void TControl::FollowAnchors(int parentWidth, int parentHeight)
{
    // An aligned control is placed by its parent's AlignControls, not by its anchors.
    if (FAlign != alNone) return;
    // With a parent that grew from 200 to 260 wide, dw is 60: left and right anchors widen the
    // control by 60, right alone moves it 60, and neither moves it 30.
    const int dw = parentWidth - FAnchorParentWidth, dh = parentHeight - FAnchorParentHeight;
    auto r = FAnchorBounds;
    if (FAnchors & akRight) {
        if (FAnchors & akLeft) r.Right += dw;
        else r = r.Offset(dw, 0);
    } else if (!(FAnchors & akLeft)) {
        r = r.Offset(dw / 2, 0); // held by neither side: keeps its place in the middle
    }
    if (FAnchors & akBottom) {
        if (FAnchors & akTop) r.Bottom += dh;
        else r = r.Offset(0, dh);
    } else if (!(FAnchors & akTop)) {
        r = r.Offset(0, dh / 2);
    }
    // The flag keeps SetBounds from taking this result as a new anchor origin.
    FAnchoring = true;
    SetBounds(r.Left, r.Top, r.Width(), r.Height());
    FAnchoring = false;
}

void TControl::SetAlign(TAlign value)
{
    if (value == FAlign) return;
    FAlign = value;
    if (FParent) FParent->AlignControls();
}

// Without a parent, the control's own colour is used even when ParentColor is set.
TColor TControl::Color() const { return FParentColor && FParent ? FParent->Color() : FColor; }

void TControl::SetColor(TColor value)
{
    // A control that showed its parent's colour shows its own again, even
    // when the value equals the one it kept.
    if (value == FColor && !FParentColor) return;
    FColor = value;
    FParentColor = false;
    ColorChanged();
}

void TControl::SetParentColor(bool value)
{
    if (value == FParentColor) return;
    FParentColor = value;
    ColorChanged();
}

const TFont& TControl::EffectiveFont() const { return FParentFont && FParent ? FParent->EffectiveFont() : FFont; }

void TControl::SetParentFont(bool value)
{
    if (value == FParentFont) return;
    FParentFont = value;
    FontChanged();
}

void TControl::SetCaption(const std::string& value)
{
    if (value == FCaption) return;
    FCaption = value;
    Invalidate();
}

std::string TControl::AccessibleName() const
{
    // Every '&' is removed: a caption of "&Save" gives the name "Save".
    if (!FAccessibleName.empty()) return FAccessibleName;
    std::string name = FCaption;
    std::erase(name, '&');
    return name;
}

void TControl::SetAutoSize(bool value)
{
    if (value == FAutoSize) return;
    FAutoSize = value;
    // Turning AutoSize on passes the current size through CanAutoSize at once; turning it off
    // keeps the size.
    if (value) SetBounds(FLeft, FTop, FWidth, FHeight);
}

// The base control accepts any size unchanged.
bool TControl::CanAutoSize(int&, int&) { return true; }

std::intptr_t TControl::Perform(unsigned msg, std::intptr_t wParam, std::intptr_t lParam)
{
    // Result starts at 0 and stays 0 unless a handler sets it.
    TMessage message{msg, wParam, lParam, 0};
    WndProc(message);
    return message.Result;
}

void TControl::WndProc(TMessage& message)
{
    switch (message.Msg) {
    case CM_MOUSEENTER: CMMouseEnter(message); break;
    case CM_MOUSELEAVE: CMMouseLeave(message); break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MOUSEMOVE: HandleMouseMessage(message); break;
    default: break;
    }
}

void TControl::HandleMouseMessage(TMessage& message)
{
    // The position comes packed in LParam and the shift state in WParam.
    const int x = LParamX(message.LParam), y = LParamY(message.LParam);
    const auto shift = static_cast<TShiftState>(message.WParam);
    switch (message.Msg) {
    case WM_LBUTTONDOWN:
        FClickPending = true;
        MouseDown(mbLeft, shift, x, y);
        break;
    case WM_LBUTTONUP: {
        // A click needs the press to have come here and the release to land inside the control:
        // for a 100x30 control, a release at (120,10) makes none.
        const bool click = FClickPending && TRect{0, 0, FWidth, FHeight}.Contains({x, y});
        FClickPending = false;
        MouseUp(mbLeft, shift, x, y);
        // Click comes after MouseUp, so mouse-up handlers run first.
        if (click) Click();
        break;
    }
    case WM_LBUTTONDBLCLK:
        // The second press of a double click is no click of its own.
        FClickPending = false;
        // DblClick runs before the MouseDown that carries ssDouble.
        DblClick();
        MouseDown(mbLeft, shift | ssDouble, x, y);
        break;
    case WM_RBUTTONDOWN: MouseDown(mbRight, shift, x, y); break;
    case WM_RBUTTONUP: MouseUp(mbRight, shift, x, y); break;
    case WM_MOUSEMOVE: MouseMove(shift, x, y); break;
    default: break;
    }
}

void TControl::Click()
{
    if (OnClick) OnClick(this);
}

void TControl::DblClick()
{
    if (OnDblClick) OnDblClick(this);
}

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    if (OnMouseDown) OnMouseDown(this, button, shift, x, y);
}

void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    if (OnMouseUp) OnMouseUp(this, button, shift, x, y);
}

void TControl::MouseMove(TShiftState shift, int x, int y)
{
    if (OnMouseMove) OnMouseMove(this, shift, x, y);
}

void TControl::CMMouseEnter(TMessage&)
{
    if (OnMouseEnter) OnMouseEnter(this);
}

void TControl::CMMouseLeave(TMessage& message)
{
    if (OnMouseLeave) OnMouseLeave(this);
    // The parent hears of it too, so a window learns when the pointer
    // leaves it or anything inside it.
    if (FParent) FParent->Perform(CM_MOUSELEAVE, message.WParam, message.LParam);
}

void TControl::Invalidate()
{
    // Requests are counted even while the control is hidden; only showing ones reach the surface.
    ++FInvalidateCount;
    if (Showing()) InvalidateSurface();
}

void TControl::InvalidateSurface()
{
    if (FParent) FParent->InvalidateArea(BoundsRect());
}

void TControl::Repaint()
{
    Invalidate();
    // Asks the parent to paint the invalidated area now instead of later.
    if (FParent) FParent->UpdateNow();
}

void TControl::BringToFront()
{
    // The last position in the parent's list is the topmost.
    if (FParent) FParent->MoveControl(this, FParent->ControlCount() - 1);
}

void TControl::SendToBack()
{
    if (FParent) FParent->MoveControl(this, 0);
}

void TControl::SetOpaque(bool value) { FOpaque = value; }

void TControl::PaintWithCanvas()
{
    // The font is copied before each paint, so a change of ParentFont or of the parent's font
    // shows at the next paint.
    ++FPaintCount;
    FCanvas.Font.Assign(EffectiveFont());
    Paint();
}

void TControl::BoundsChanged() {}
void TControl::VisibleChanged() {}
// A new font or colour changes the control's look, so it is painted again.
void TControl::FontChanged() { Invalidate(); }
void TControl::ColorChanged() { Invalidate(); }
