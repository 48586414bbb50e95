#pragma once
#include <vector>

#include "gui/controls/control.h"
#include "gui/graphics/bitmap.h"

class QImage;
class QPainter;
class QRegion;
class QWidget;
class TGraphicControl;
struct TPaintTarget;

// A control with a window of its own (its Qt widget, the handle), created
// when it is first shown. It holds child controls: windowed children get
// widgets of their own inside it, graphic children are painted on its
// surface after its own painting, in child order, and that surface goes to
// the screen.
class TWinControl : public TControl {
public:
    explicit TWinControl(TComponent* owner);
    ~TWinControl() override;

    int ControlCount() const { return static_cast<int>(FControls.size()); }
    TControl* Controls(int index) const { return FControls.at(static_cast<std::size_t>(index)); }
    int IndexOfControl(const TControl* control) const;

    void SetName(const std::string& value) override;
    void SetAccessibleName(const std::string& value) override;

    bool HandleAllocated() const { return FHandle != nullptr; }
    void HandleNeeded();
    // The window handle; creates it when it does not exist yet.
    QWidget* Handle();
    // The widget that holds the child controls' widgets and surface.
    virtual QWidget* ClientHandle() const { return FHandle; }
    // The control whose handle or client widget this is; null for any
    // other widget, and once the handle is gone.
    static TWinControl* FromHandle(const QWidget* widget);

    int TabOrder() const { return FTabOrder; }
    void SetTabOrder(int value) { FTabOrder = value; }
    bool TabStop() const { return FTabStop; }
    void SetTabStop(bool value) { FTabStop = value; }
    bool CanFocus() const;
    bool Focused() const;
    // Gives this control the focus itself, not any windowless child.
    virtual void SetFocus();
    // The windowless child that holds the focus whenever this control's
    // window does; null when the window holds it itself.
    TGraphicControl* FocusedGraphic() const { return FFocusedGraphic; }
    // Gives this control's window the focus, and within it the windowless
    // child `control`.
    void FocusGraphic(TGraphicControl* control);
    // Hands the focus within this control's window to a windowless child,
    // or back to the window (null). The child losing it hears WM_KILLFOCUS
    // and the one getting it WM_SETFOCUS, if the window has the focus now.
    void SetFocusedGraphic(TGraphicControl* control);
    // The windowed child that the Tab key reaches first among those that
    // can take the focus; null when there is none.
    TWinControl* FirstTabStop() const;

    // A multi-line box keeps Return for itself instead of letting it press
    // the form's default button.
    virtual bool WantsReturn() const { return false; }
    // A box that types Tab as a character keeps it from moving the focus.
    virtual bool WantsTab() const { return false; }
    // The windowed children in the order Tab visits them: by TabOrder, and
    // those without one after the others, in the order they came.
    std::vector<TWinControl*> WindowedChildrenInTabOrder() const;
    // The windowless children in the order Tab visits them, after the
    // windowed ones: from top to bottom, left to right on one row. A
    // container whose controls follow another order gives that instead.
    virtual std::vector<TGraphicControl*> GraphicChildrenInTabOrder() const;

    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    // Sees each character typed while the control has the focus; see TKeyPressEvent.
    TKeyPressEvent OnKeyPress;

    // Used by child controls and by the layer's event translation.
    void InsertControl(TControl* control);
    void RemoveControl(TControl* control);
    void MoveControl(TControl* control, int index);
    void InvalidateArea(const TRect& rect);
    void UpdateNow();
    void AlignControls();
    // The topmost enabled, visible graphic child at a client point.
    TControl* GraphicControlAt(TPoint point) const;
    // Paints this control, then its graphic children, where area needs it,
    // onto the screen's painter; each control paints once. For a paint in
    // which a graphic child reads back what lies under it, the window paints
    // onto a surface of its own, to read from, and puts that on the screen.
    void PaintWindow(QPainter& screen, const QRegion& area);
    // Before a window's first frame is composed: in each windowed control
    // in it, this one first, every graphic child that would read back
    // paints now, on a surface of its own bounds over what lies under it,
    // so that whatever a first paint does to places and menus is done
    // before any pixel of the frame, and the frame is painted straight on
    // the screen, with no surface kept for the whole window.
    void PaintSurfacesAhead();
    // The client area as last painted onto a surface; empty once a paint
    // needed none.
    const TBitmap& Surface() const { return FSurface; }
    bool AutoSizeActive() const override { return HandleAllocated(); }
    void WndProc(TMessage& message) override;

protected:
    QWidget* ExistingHandle() const { return FHandle; }
    // Creates the Qt widget inside parentWidget (null for a top-level window).
    virtual QWidget* CreateWindowHandle(QWidget* parentWidget);
    // The widget exists and has its geometry; set it up further here.
    virtual void HandleCreated() {}
    void BoundsChanged() override;
    void VisibleChanged() override;
    void FontChanged() override;
    void ColorChanged() override;
    void InvalidateSurface() override;
    virtual void ClientResized();
    virtual void DoEnter();
    virtual void DoExit();
    virtual void KeyPress(TKeyChar& key);
    // Makes the control's widget follow its bounds.
    virtual void ApplyBoundsToHandle();

private:
    void CreateChildHandles();
    void TakeFocus();
    void DestroyHandle();
    bool SomeChildReadsBack(double pixelRatio) const;
    bool SurfaceFits(double pixelRatio) const;
    void PaintAhead();
    void PaintAheadUnder(TControl& child, double pixelRatio);
    void PaintOnSurface(const QRegion& area, double pixelRatio);
    QRegion WithWholeGraphicChildren(QRegion area) const;
    void PaintArea(const TPaintTarget& target, const QRegion& area, const TControl* last = nullptr);
    void PaintSelf(const TPaintTarget& target);
    void PaintGraphicChildren(const TPaintTarget& target, const QRegion& area, const TControl* last);
    void PaintFocusFrame(const TPaintTarget& target, const TControl& control);

    std::vector<TControl*> FControls;
    QWidget* FHandle = nullptr;
    int FTabOrder = -1;
    bool FTabStop = false;
    TGraphicControl* FFocusedGraphic = nullptr;
    int FLastClientWidth = 0;
    int FLastClientHeight = 0;
    TBitmap FSurface;
};
