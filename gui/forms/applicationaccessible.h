#pragma once
#include <QAccessibleObject>

// What screen readers see of the program itself: Qt's view of it, named
// by the application's title rather than by its executable.
class TApplicationAccessible : public QAccessibleApplication {
public:
    QString text(QAccessible::Text t) const override;
};
