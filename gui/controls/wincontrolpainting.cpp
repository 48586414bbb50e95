// The painting half of TWinControl: invalidation, the paint of a window and
// its graphic children, read-back surfaces, and painting them ahead of a
// window's first frame.
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QRegion>
#include <QTransform>
#include <QWidget>
#include <algorithm>
#include <utility>

#include "gui/controls/graphiccontrol.h"
#include "gui/controls/wincontrol.h"
#include "gui/graphics/qtcolor.h"

namespace {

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
