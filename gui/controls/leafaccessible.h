#pragma once
#include <QAccessibleInterface>

// What screen readers see of a part with no children of its own and no Qt
// object behind it (a windowless control, a notice): the tree's answers
// that every such leaf gives alike.
class TLeafAccessible : public QAccessibleInterface {
public:
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}
};
