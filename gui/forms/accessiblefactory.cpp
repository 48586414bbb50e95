#include "gui/forms/accessiblefactory.h"

#include <QAccessibleWidget>
#include <QApplication>

#include "gui/controls/paintwidget.h"
#include "gui/controls/paintwidgetaccessible.h"
#include "gui/forms/applicationaccessible.h"
#include "gui/forms/formwindow.h"

namespace {

bool Is(const QString& className, const QMetaObject& meta) { return className == QLatin1String(meta.className()); }

} // namespace

QAccessibleInterface* LibraryAccessibleFactory(const QString& className, QObject* object)
{
    if (Is(className, TPaintWidget::staticMetaObject))
        return new TPaintWidgetAccessible(static_cast<TPaintWidget*>(object));
    // A form's window is a frame to a screen reader, named by its caption,
    // as a main window or a dialog is; Qt takes a plain widget for a filler.
    if (Is(className, TFormWindow::staticMetaObject))
        return new QAccessibleWidget(static_cast<TFormWindow*>(object), QAccessible::Window);
    if (Is(className, QApplication::staticMetaObject) && object == qApp) return new TApplicationAccessible;
    return nullptr;
}
