#include "gui/controls/paintwidget.h"

#include <QAccessible>
#include <QPaintEvent>
#include <QPainter>

#include "gui/controls/paintwidgetaccessible.h"
#include "gui/controls/wincontrol.h"
#include "gui/core/guardedcall.h"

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
    QPainter painter(this);
    RunGuarded([&] { FControl->PaintWindow(painter, event->region()); });
}
