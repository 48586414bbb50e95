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

// The device pixels a logical rectangle of a window covers, position and
// size each rounded, as a canvas rounds them.
QRect DevicePixelsOf(const QRect& rect, double ratio) { return QTransform::fromScale(ratio, ratio).mapRect(rect); }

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

} // namespace

// What a paint draws on: the screen's painter, or a painter on a surface
// kept for reading back, which may hold a part of the window only; origin
// is the window's device pixel at the surface's top-left corner, and the
// painter's logical coordinates are the window's.
struct TPaintTarget {
    QPainter& Painter;
    const QImage* Surface = nullptr;
    QPoint Origin;
};

namespace {

// Clips to the device pixels that a canvas gives each rectangle, rounded the
// same way, so that a control's pixels and the clip agree at any ratio.
void ClipToDevicePixels(const TPaintTarget& target, const QRegion& area, Qt::ClipOperation operation)
{
    QPainter& painter = target.Painter;
    const double ratio = painter.device()->devicePixelRatio();
    QRegion device;
    for (const QRect& rect : area) device += DevicePixelsOf(rect, ratio).translated(-target.Origin);
    const QTransform world = painter.worldTransform();
    painter.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
    painter.setClipRegion(device, operation);
    painter.setWorldTransform(world);
}

// Runs a control's paint with its canvas on the target, reading back from
// its surface when there is one, and takes the canvas away again however
// the paint ends.
void PaintWithCanvasOn(TControl& control, const TPaintTarget& target, const TRect& area)
{
    struct TDetach {
        TCanvas& Canvas;
        ~TDetach() { Canvas.Detach(); }
    } detach{control.Canvas()};
    if (target.Surface)
        control.Canvas().Attach(target.Painter, *target.Surface, area, {target.Origin.x(), target.Origin.y()});
    else control.Canvas().Attach(target.Painter, area);
    control.PaintWithCanvas();
}

} // namespace

void TWinControl::InvalidateArea(const TRect& rect)
{
    if (auto* client = ClientHandle()) client->update(QRect(rect.Left, rect.Top, rect.Width(), rect.Height()));
}

void TWinControl::UpdateNow()
{
    if (auto* client = ClientHandle(); client && client->isVisible()) client->repaint();
}

void TWinControl::InvalidateSurface()
{
    if (FHandle) FHandle->update();
    else TControl::InvalidateSurface();
}

void TWinControl::PaintWindow(QPainter& screen, const QRegion& area)
{
    const double ratio = screen.device()->devicePixelRatio();
    if (SomeChildReadsBack(ratio)) {
        // Whatever the paint got done goes to the screen, even after an error.
        struct TShow {
            QPainter& Screen;
            const QImage& Surface;
            ~TShow() { Screen.drawImage(QPoint(0, 0), Surface); }
        } show{screen, FSurface.Image()};
        PaintOnSurface(area, ratio);
        return;
    } else {
        PaintArea({screen, nullptr, {}}, area);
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
    // A child may move or resize itself while it paints, so walk a copy.
    const auto children = FControls;
    for (auto* control : children) {
        const auto* graphic = dynamic_cast<const TGraphicControl*>(control);
        if (graphic && graphic->Visible() && graphic->ReadsBack(ratio) && IndexOfControl(control) >= 0)
            PaintAheadUnder(*control, ratio);
    }
}

// Paints the window where child lies, with child last, onto a surface of
// that part alone: the child reads back all that lies under it, as from a
// surface of the whole window, for a fraction of its memory. Later children
// wait for the frame.
void TWinControl::PaintAheadUnder(TControl& child, double pixelRatio)
{
    const QRect bounds = BoundsOf(child);
    const QRect device = DevicePixelsOf(bounds, pixelRatio)
                             .intersected(DevicePixelsOf(QRect(0, 0, ClientWidth(), ClientHeight()), pixelRatio));
    if (device.isEmpty()) return;
    // Black and opaque, as a new surface of the whole window starts.
    QImage image(device.size(), QImage::Format_RGB32);
    if (image.isNull()) return;
    image.fill(0xFF000000u);
    image.setDevicePixelRatio(pixelRatio);
    QPainter painter(&image);
    painter.translate(-device.left() / pixelRatio, -device.top() / pixelRatio);
    PaintArea({painter, &image, device.topLeft()}, bounds, &child);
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
    PaintArea({painter, &FSurface.Image(), {}}, WithWholeGraphicChildren(remade ? QRegion(whole) : area));
}

bool TWinControl::SomeChildReadsBack(double pixelRatio) const
{
    return std::any_of(FControls.begin(), FControls.end(), [=](const TControl* control) {
        const auto* graphic = dynamic_cast<const TGraphicControl*>(control);
        return graphic && graphic->Visible() && graphic->ReadsBack(pixelRatio);
    });
}

void TWinControl::PaintArea(const TPaintTarget& target, const QRegion& area, const TControl* last)
{
    ClipToDevicePixels(target, area, Qt::ReplaceClip);
    PaintSelf(target);
    PaintGraphicChildren(target, area, last);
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

void TWinControl::PaintSelf(const TPaintTarget& target)
{
    const TSavedPainterState saved(target.Painter);
    if (!Opaque()) target.Painter.fillRect(QRect(0, 0, ClientWidth(), ClientHeight()), ToQColor(Color()));
    PaintWithCanvasOn(*this, target, ClientRect());
}

// The children in child order, up to last when there is one.
void TWinControl::PaintGraphicChildren(const TPaintTarget& target, const QRegion& area, const TControl* last)
{
    QPainter& painter = target.Painter;
    // A child may move or resize itself while it paints, so walk a copy.
    const auto children = FControls;
    for (auto* control : children) {
        if (!PaintsOnSurface(*control) || IndexOfControl(control) < 0) continue;
        const QRect bounds = BoundsOf(*control);
        if (area.intersects(bounds)) {
            const TSavedPainterState saved(painter);
            ClipToDevicePixels(target, bounds, Qt::IntersectClip);
            painter.translate(bounds.topLeft());
            PaintWithCanvasOn(*control, target, control->BoundsRect());
        }
        if (control == last) return;
    }
    // Over all of them, once every child has painted: a child that reads
    // back what lies under it never takes the frame into its own looks.
    if (FFocusedGraphic && PaintsOnSurface(*FFocusedGraphic) && area.intersects(BoundsOf(*FFocusedGraphic)))
        PaintFocusFrame(target, *FFocusedGraphic);
}

// Shown as Qt's styles show the focus of a standard control: only while
// the window has the focus on it, and only once the keyboard has moved the
// focus in that window, so that a window used with the mouse alone never
// shows one. A plain line in the highlight colour, two pixels inside the
// control's edge where most controls draw their outline: the style's own
// translucent frame all but vanishes on a dark control.
void TWinControl::PaintFocusFrame(const TPaintTarget& target, const TControl& control)
{
    if (!Focused() || !FHandle->window()->testAttribute(Qt::WA_KeyboardFocusChange)) return;
    QPainter& painter = target.Painter;
    const TSavedPainterState saved(painter);
    ClipToDevicePixels(target, BoundsOf(control), Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(FHandle->palette().color(QPalette::Highlight), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(BoundsOf(control).adjusted(2, 2, -3, -3));
}
