/*
 * Names the program by the application's title when one is set; anything else is Qt's answer.
 */
#include "gui/forms/applicationaccessible.h"

#include "gui/forms/application.h"

QString TApplicationAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name && Application && !Application->Title().empty())
        return QString::fromStdString(Application->Title());
    return QAccessibleApplication::text(t);
}
