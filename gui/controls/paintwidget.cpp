#include "gui/controls/paintwidget.h"

#include <QAccessible>
#include <QPaintEvent>
#include <QPainter>

#include "gui/core/guardedcall.h"
#include "gui/controls/paintwidgetaccessible.h"
#include "gui/controls/wincontrol.h"

TPaintWidget::TPaintWidget(TWinControl* control, QWidget* parent) : QWidget(parent), FControl(control)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover, false);
    // Before Qt's accessibility first asks after one of these widgets.
    static const bool factoryInstalled = (QAccessible::installFactory(&TPaintWidgetAccessible::Factory), true);
    (void)factoryInstalled;
}

void TPaintWidget::paintEvent(QPaintEvent* event)
{
    RunGuarded([&] { FControl->PaintWindow(event->region()); });
    // Whatever the paint got done goes to the screen, even after an error.
    const auto& surface = FControl->Surface();
    if (surface.Empty()) return;
    // The surface has the screen's own pixels: drawn whole, it lands on
    // them one for one, and the paint's clip keeps the work to what changed.
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), surface.Image());
}
