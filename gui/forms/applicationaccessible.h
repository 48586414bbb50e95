#pragma once
#include <QAccessibleObject>

class QObject;
class QString;

// What screen readers see of the program itself: Qt's view of it, named
// by the application's title rather than by its executable.
class TApplicationAccessible : public QAccessibleApplication {
public:
    // Qt's accessibility asks this for each object it meets.
    static QAccessibleInterface* Factory(const QString& key, QObject* object);

    QString text(QAccessible::Text t) const override;
};
