#include "gui/controls/wincontrol.h"

#include <climits>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPointer>
#include <QRegion>
#include <QTransform>
#include <QWidget>
#include <algorithm>
#include <unordered_map>
#include <utility>

#include "gui/controls/focusrequest.h"
#include "gui/controls/graphiccontrol.h"
#include "gui/controls/paintwidget.h"
#include "gui/graphics/qtcolor.h"

namespace {

// Which control each live handle and client widget belongs to.
std::unordered_map<const QWidget*, TWinControl*>& HandleOwners()
{
    static std::unordered_map<const QWidget*, TWinControl*> owners;
    return owners;
}

bool PaintsOnSurface(const TControl& control)
{
    return control.Visible() && !dynamic_cast<const TWinControl*>(&control);
}

QRect BoundsOf(const TControl& control)
{
    return QRect(control.Left(), control.Top(), control.Width(), control.Height());
}

// Keeps a painter's state for a scope, also when a paint throws.
class TSavedPainterState {
public:
    explicit TSavedPainterState(QPainter& painter) : FPainter(painter) { FPainter.save(); }
    ~TSavedPainterState() { FPainter.restore(); }
    TSavedPainterState(const TSavedPainterState&) = delete;
    TSavedPainterState& operator=(const TSavedPainterState&) = delete;

private:
    QPainter& FPainter;
};

// Clips to the device pixels that a canvas gives each rectangle, rounded the
// same way, so that a control's pixels and the clip agree at any ratio.
void ClipToDevicePixels(QPainter& painter, const QRegion& area, Qt::ClipOperation operation)
{
    const double ratio = painter.device()->devicePixelRatio();
    const auto toDevice = QTransform::fromScale(ratio, ratio);
    QRegion device;
    for (const QRect& rect : area) device += toDevice.mapRect(rect);
    const QTransform world = painter.worldTransform();
    painter.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
    painter.setClipRegion(device, operation);
    painter.setWorldTransform(world);
}

// Runs a control's paint with its canvas on the painter, reading back from
// surface when there is one, and takes the canvas away again however the
// paint ends.
void PaintWithCanvasOn(TControl& control, QPainter& painter, const QImage* surface, const TRect& area)
{
    struct TDetach {
        TCanvas& Canvas;
        ~TDetach() { Canvas.Detach(); }
    } detach{control.Canvas()};
    if (surface) control.Canvas().Attach(painter, *surface, area);
    else control.Canvas().Attach(painter, area);
    control.PaintWithCanvas();
}

} // namespace

TWinControl::TWinControl(TComponent* owner) : TControl(owner) {}

TWinControl::~TWinControl()
{
    MarkDestroying();
    // Owned components go first, while this window still stands; then the
    // children that others own, then the widget itself.
    DestroyComponents();
    while (!FControls.empty()) FControls.back()->SetParent(nullptr);
    DestroyHandle();
}

int TWinControl::IndexOfControl(const TControl* control) const
{
    const auto it = std::find(FControls.begin(), FControls.end(), control);
    return it == FControls.end() ? -1 : static_cast<int>(it - FControls.begin());
}

void TWinControl::HandleNeeded()
{
    if (FHandle) return;
    QWidget* parentWidget = nullptr;
    if (Parent()) {
        Parent()->HandleNeeded();
        parentWidget = Parent()->ClientHandle();
    }
    FHandle = CreateWindowHandle(parentWidget);
    FHandle->setObjectName(QString::fromStdString(Name()));
    if (!AccessibleNameSet().empty()) FHandle->setAccessibleName(QString::fromStdString(AccessibleNameSet()));
    HandleOwners()[FHandle] = this;
    HandleOwners()[ClientHandle()] = this;
    FHandle->setFont(EffectiveFont().ToQFont());
    FHandle->setEnabled(Enabled());
    ApplyBoundsToHandle();
    FLastClientWidth = ClientWidth();
    FLastClientHeight = ClientHeight();
    HandleCreated();
    CreateChildHandles();
    if (Parent()) FHandle->setVisible(Visible());
}

// Qt's own tools, and tests, find the control's widget by its name.
void TWinControl::SetName(const std::string& value)
{
    TControl::SetName(value);
    if (FHandle) FHandle->setObjectName(QString::fromStdString(value));
}

// A widget of Qt's own names itself from its text or title unless given a
// name; a box with no label beside it needs one.
void TWinControl::SetAccessibleName(const std::string& value)
{
    TControl::SetAccessibleName(value);
    if (FHandle) FHandle->setAccessibleName(QString::fromStdString(value));
}

QWidget* TWinControl::Handle()
{
    HandleNeeded();
    return FHandle;
}

TWinControl* TWinControl::FromHandle(const QWidget* widget)
{
    const auto it = HandleOwners().find(widget);
    return it == HandleOwners().end() ? nullptr : it->second;
}

QWidget* TWinControl::CreateWindowHandle(QWidget* parentWidget) { return new TPaintWidget(this, parentWidget); }

namespace {

// Controls given no place in the tab order follow those given one, in the
// order they were inserted, as if each had taken the next free place.
int TabPlace(const TWinControl* control) { return control->TabOrder() < 0 ? INT_MAX : control->TabOrder(); }

} // namespace

TWinControl* TWinControl::FirstTabStop() const
{
    for (auto* child : WindowedChildrenInTabOrder())
        if (child->TabStop() && child->CanFocus()) return child;
    return nullptr;
}

std::vector<TWinControl*> TWinControl::WindowedChildrenInTabOrder() const
{
    std::vector<TWinControl*> children;
    for (auto* control : FControls)
        if (auto* child = dynamic_cast<TWinControl*>(control)) children.push_back(child);
    std::stable_sort(children.begin(), children.end(),
                     [](const TWinControl* a, const TWinControl* b) { return TabPlace(a) < TabPlace(b); });
    return children;
}

std::vector<TGraphicControl*> TWinControl::GraphicChildrenInTabOrder() const
{
    std::vector<TGraphicControl*> children;
    for (auto* control : FControls)
        if (auto* child = dynamic_cast<TGraphicControl*>(control)) children.push_back(child);
    std::stable_sort(children.begin(), children.end(), [](const TControl* a, const TControl* b) {
        return a->Top() != b->Top() ? a->Top() < b->Top() : a->Left() < b->Left();
    });
    return children;
}

void TWinControl::CreateChildHandles()
{
    for (auto* control : FControls)
        if (auto* child = dynamic_cast<TWinControl*>(control); child && child->Visible()) child->HandleNeeded();
    std::vector<TWinControl*> tabbed = WindowedChildrenInTabOrder();
    std::erase_if(tabbed, [](const TWinControl* child) { return !child->HandleAllocated(); });
    for (std::size_t i = 1; i < tabbed.size(); ++i) QWidget::setTabOrder(tabbed[i - 1]->FHandle, tabbed[i]->FHandle);
}

void TWinControl::DestroyHandle()
{
    if (!FHandle) return;
    for (auto* control : FControls)
        if (auto* child = dynamic_cast<TWinControl*>(control)) child->DestroyHandle();
    // Forgotten first: whatever Qt sends while the widgets go finds no control.
    std::erase_if(HandleOwners(), [this](const auto& entry) { return entry.second == this; });
    auto* handle = FHandle;
    FHandle = nullptr;
    handle->hide();
    delete handle;
}

bool TWinControl::CanFocus() const { return Visible() && Enabled() && (!Parent() || Parent()->CanFocus()); }

bool TWinControl::Focused() const { return FHandle && FHandle->hasFocus(); }

void TWinControl::SetFocus()
{
    SetFocusedGraphic(nullptr);
    TakeFocus();
}

void TWinControl::FocusGraphic(TGraphicControl* control)
{
    SetFocusedGraphic(control);
    TakeFocus();
}

void TWinControl::TakeFocus()
{
    HandleNeeded();
    // In the active window the focus moves at once, and the handlers it
    // runs may do away with this control: touch nothing of it afterwards.
    const QPointer<QWidget> handle = FHandle;
    handle->setFocus(Qt::OtherFocusReason);
    if (handle && !handle->isActiveWindow()) {
        TFocusRequestEvent request;
        QApplication::sendEvent(handle, &request);
    }
}

void TWinControl::SetFocusedGraphic(TGraphicControl* control)
{
    if (control == FFocusedGraphic) return;
    auto* left = FFocusedGraphic;
    FFocusedGraphic = control;
    if (!Focused()) return;
    if (left) left->Perform(WM_KILLFOCUS);
    if (control) control->Perform(WM_SETFOCUS);
}

void TWinControl::InsertControl(TControl* control)
{
    FControls.push_back(control);
    if (auto* child = dynamic_cast<TWinControl*>(control)) {
        if (child->FHandle && FHandle) {
            child->FHandle->setParent(ClientHandle());
            child->ApplyBoundsToHandle();
            child->FHandle->setVisible(child->Visible());
        } else if (child->FHandle) {
            child->DestroyHandle();
        } else if (FHandle && child->Visible()) {
            child->HandleNeeded();
        }
    }
    if (control->Align() != alNone) AlignControls();
    control->Invalidate();
    control->AnnounceAccessible(acShown);
}

void TWinControl::RemoveControl(TControl* control)
{
    if (control->Visible()) InvalidateArea(control->BoundsRect());
    // Told while it still stands here, so that screen readers take it in.
    ForgetAccessible(*control);
    std::erase(FControls, control);
    if (control == FFocusedGraphic) FFocusedGraphic = nullptr;
    // A widget without parent would be a window of its own: keep it hidden
    // until the control finds a new parent. A window going away takes the
    // widgets inside it along, so their controls give them up first.
    if (auto* child = dynamic_cast<TWinControl*>(control); child && child->FHandle) {
        if (Destroying()) {
            child->DestroyHandle();
        } else {
            child->FHandle->hide();
            child->FHandle->setParent(nullptr);
        }
    }
}

void TWinControl::MoveControl(TControl* control, int index)
{
    const int from = IndexOfControl(control);
    if (from < 0) return;
    index = std::clamp(index, 0, ControlCount() - 1);
    FControls.erase(FControls.begin() + from);
    FControls.insert(FControls.begin() + index, control);
    if (auto* child = dynamic_cast<TWinControl*>(control); child && child->FHandle) {
        if (index == ControlCount() - 1) child->FHandle->raise();
        else if (index == 0) child->FHandle->lower();
    }
    control->Invalidate();
}

void TWinControl::InvalidateArea(const TRect& rect)
{
    FPaintedAhead = false;
    if (auto* client = ClientHandle()) client->update(QRect(rect.Left, rect.Top, rect.Width(), rect.Height()));
}

void TWinControl::UpdateNow()
{
    if (auto* client = ClientHandle(); client && client->isVisible()) client->repaint();
}

void TWinControl::InvalidateSurface()
{
    FPaintedAhead = false;
    if (FHandle) FHandle->update();
    else TControl::InvalidateSurface();
}

void TWinControl::AlignControls()
{
    TRect rest = ClientRect();
    for (auto* control : FControls) {
        if (!control->Visible() || control->Align() == alNone) continue;
        switch (control->Align()) {
        case alTop:
            control->SetBounds(rest.Left, rest.Top, rest.Width(), control->Height());
            rest.Top += control->Height();
            break;
        case alBottom:
            control->SetBounds(rest.Left, rest.Bottom - control->Height(), rest.Width(), control->Height());
            rest.Bottom -= control->Height();
            break;
        case alLeft:
            control->SetBounds(rest.Left, rest.Top, control->Width(), rest.Height());
            rest.Left += control->Width();
            break;
        case alRight:
            control->SetBounds(rest.Right - control->Width(), rest.Top, control->Width(), rest.Height());
            rest.Right -= control->Width();
            break;
        default: control->SetBounds(rest.Left, rest.Top, rest.Width(), rest.Height()); break;
        }
    }
}

void TWinControl::BoundsChanged() { ApplyBoundsToHandle(); }

void TWinControl::ApplyBoundsToHandle()
{
    if (FHandle) FHandle->setGeometry(Left(), Top(), Width(), Height());
    ClientResized();
}

void TWinControl::ClientResized()
{
    const int width = ClientWidth(), height = ClientHeight();
    if (width == FLastClientWidth && height == FLastClientHeight) return;
    FLastClientWidth = width;
    FLastClientHeight = height;
    for (auto* control : FControls) control->FollowAnchors(width, height);
    AlignControls();
}

void TWinControl::VisibleChanged()
{
    if (!Parent() || !Parent()->HandleAllocated()) return;
    if (Visible()) HandleNeeded();
    if (FHandle) FHandle->setVisible(Visible());
}

void TWinControl::FontChanged()
{
    if (FHandle) FHandle->setFont(EffectiveFont().ToQFont());
    for (auto* control : FControls)
        if (control->ParentFont()) control->FontChanged();
    Invalidate();
}

void TWinControl::ColorChanged()
{
    for (auto* control : FControls)
        if (control->ParentColor()) control->ColorChanged();
    Invalidate();
}

TControl* TWinControl::GraphicControlAt(TPoint point) const
{
    for (auto it = FControls.rbegin(); it != FControls.rend(); ++it) {
        auto* control = *it;
        if (dynamic_cast<TWinControl*>(control) || !control->Visible() || !control->Enabled()) continue;
        if (control->BoundsRect().Contains(point)) return control;
    }
    return nullptr;
}

void TWinControl::PaintWindow(QPainter& screen, const QRegion& area)
{
    const double ratio = screen.device()->devicePixelRatio();
    if (std::exchange(FPaintedAhead, false) && SurfaceFits(ratio)) {
        screen.drawImage(QPoint(0, 0), FSurface.Image());
    } else if (SomeChildReadsBack(ratio)) {
        // Whatever the paint got done goes to the screen, even after an error.
        struct TShow {
            QPainter& Screen;
            const QImage& Surface;
            ~TShow() { Screen.drawImage(QPoint(0, 0), Surface); }
        } show{screen, FSurface.Image()};
        PaintOnSurface(area, ratio);
        return;
    } else {
        PaintArea(screen, nullptr, area);
    }
    // Nothing here reads back what lies under it any more: the surface goes.
    if (!SomeChildReadsBack(ratio)) FSurface.SetSize(0, 0);
}

void TWinControl::PaintSurfacesAhead()
{
    PaintAhead();
    // A child may move or resize itself while it paints, so walk a copy.
    const auto children = FControls;
    for (auto* control : children)
        if (auto* child = dynamic_cast<TWinControl*>(control); child && child->Visible() && IndexOfControl(child) >= 0)
            child->PaintSurfacesAhead();
}

void TWinControl::PaintAhead()
{
    auto* client = ClientHandle();
    if (!client || !client->isVisible()) return;
    const double ratio = client->devicePixelRatioF();
    if (!SomeChildReadsBack(ratio)) return;
    PaintOnSurface(QRect(0, 0, ClientWidth(), ClientHeight()), ratio);
    FPaintedAhead = !FSurface.Empty();
}

bool TWinControl::SurfaceFits(double pixelRatio) const
{
    return FSurface.Width() == ClientWidth() && FSurface.Height() == ClientHeight() &&
           FSurface.PixelRatio() == pixelRatio;
}

// Made at the density of the screen the window is on, and made again when
// it moves to a screen of another; a new surface holds nothing yet, so all
// of it is painted.
void TWinControl::PaintOnSurface(const QRegion& area, double pixelRatio)
{
    const bool remade = !SurfaceFits(pixelRatio);
    FSurface.SetSize(ClientWidth(), ClientHeight(), pixelRatio);
    if (FSurface.Empty()) return;
    const QRect whole(0, 0, FSurface.Width(), FSurface.Height());
    QPainter painter(&FSurface.Image());
    PaintArea(painter, &FSurface.Image(), WithWholeGraphicChildren(remade ? QRegion(whole) : area));
}

bool TWinControl::SomeChildReadsBack(double pixelRatio) const
{
    return std::any_of(FControls.begin(), FControls.end(), [=](const TControl* control) {
        const auto* graphic = dynamic_cast<const TGraphicControl*>(control);
        return graphic && graphic->Visible() && graphic->ReadsBack(pixelRatio);
    });
}

void TWinControl::PaintArea(QPainter& painter, const QImage* surface, const QRegion& area)
{
    ClipToDevicePixels(painter, area, Qt::ReplaceClip);
    PaintSelf(painter, surface);
    PaintGraphicChildren(painter, surface, area);
}

// A graphic child may read what lies under it from the surface. Outside the
// area being painted the surface still shows the last picture, the child's
// own drawing and later siblings included, so every child the area touches
// is painted whole, over a background painted afresh under all of it.
QRegion TWinControl::WithWholeGraphicChildren(QRegion area) const
{
    for (bool grown = true; grown;) {
        grown = false;
        for (const auto* control : FControls) {
            if (!PaintsOnSurface(*control)) continue;
            const QRect bounds = BoundsOf(*control);
            if (!area.intersects(bounds) || (QRegion(bounds) - area).isEmpty()) continue;
            area += bounds;
            grown = true;
        }
    }
    return area;
}

void TWinControl::PaintSelf(QPainter& painter, const QImage* surface)
{
    const TSavedPainterState saved(painter);
    if (!Opaque()) painter.fillRect(QRect(0, 0, ClientWidth(), ClientHeight()), ToQColor(Color()));
    PaintWithCanvasOn(*this, painter, surface, ClientRect());
}

void TWinControl::PaintGraphicChildren(QPainter& painter, const QImage* surface, const QRegion& area)
{
    // A child may move or resize itself while it paints, so walk a copy.
    const auto children = FControls;
    for (auto* control : children) {
        if (!PaintsOnSurface(*control) || IndexOfControl(control) < 0) continue;
        const QRect bounds = BoundsOf(*control);
        if (!area.intersects(bounds)) continue;
        const TSavedPainterState saved(painter);
        ClipToDevicePixels(painter, bounds, Qt::IntersectClip);
        painter.translate(bounds.topLeft());
        PaintWithCanvasOn(*control, painter, surface, control->BoundsRect());
    }
    // Over all of them, once every child has painted: a child that reads
    // back what lies under it never takes the frame into its own looks.
    if (FFocusedGraphic && PaintsOnSurface(*FFocusedGraphic) && area.intersects(BoundsOf(*FFocusedGraphic)))
        PaintFocusFrame(painter, *FFocusedGraphic);
}

// Shown as Qt's styles show the focus of a standard control: only while
// the window has the focus on it, and only once the keyboard has moved the
// focus in that window, so that a window used with the mouse alone never
// shows one. A plain line in the highlight colour, two pixels inside the
// control's edge where most controls draw their outline: the style's own
// translucent frame all but vanishes on a dark control.
void TWinControl::PaintFocusFrame(QPainter& painter, const TControl& control)
{
    if (!Focused() || !FHandle->window()->testAttribute(Qt::WA_KeyboardFocusChange)) return;
    const TSavedPainterState saved(painter);
    ClipToDevicePixels(painter, BoundsOf(control), Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(FHandle->palette().color(QPalette::Highlight), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(BoundsOf(control).adjusted(2, 2, -3, -3));
}

void TWinControl::WndProc(TMessage& message)
{
    switch (message.Msg) {
    case CM_ENTER: DoEnter(); break;
    case CM_EXIT: DoExit(); break;
    case WM_CHAR: {
        auto key = static_cast<TKeyChar>(message.WParam);
        KeyPress(key);
        message.WParam = key;
        break;
    }
    default: TControl::WndProc(message); break;
    }
}

void TWinControl::DoEnter()
{
    if (OnEnter) OnEnter(this);
}

void TWinControl::DoExit()
{
    if (OnExit) OnExit(this);
}

void TWinControl::KeyPress(TKeyChar& key)
{
    if (OnKeyPress) OnKeyPress(this, key);
}
