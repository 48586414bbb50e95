#include "gui/controls/paintwidget.h"

#include <QPaintEvent>
#include <QPainter>

#include "gui/controls/wincontrol.h"
#include "gui/core/guardedcall.h"

TPaintWidget::TPaintWidget(TWinControl* control, QWidget* parent) : QWidget(parent), FControl(control)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover, false);
}

void TPaintWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    RunGuarded([&] { FControl->PaintWindow(painter, event->region()); });
}
