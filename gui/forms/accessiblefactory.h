#pragma once
class QAccessibleInterface;
class QObject;
class QString;

// What screen readers see of the library's own Qt objects. Qt's
// accessibility asks this for each class of each object it meets, the
// object's own class first, as it asks its own factory about Qt's widgets;
// the answer goes by exact class name, so a derived class takes no part.
QAccessibleInterface* LibraryAccessibleFactory(const QString& className, QObject* object);
