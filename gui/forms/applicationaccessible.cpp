#include "gui/forms/applicationaccessible.h"

#include <QGuiApplication>

#include "gui/forms/application.h"

QAccessibleInterface* TApplicationAccessible::Factory(const QString&, QObject* object)
{
    return object && object == qApp ? new TApplicationAccessible : nullptr;
}

QString TApplicationAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name && Application && !Application->Title().empty())
        return QString::fromStdString(Application->Title());
    return QAccessibleApplication::text(t);
}
