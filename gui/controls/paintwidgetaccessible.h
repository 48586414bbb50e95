#pragma once
#include <QAccessibleWidget>
#include <vector>

class QObject;
class QString;
class TControl;
class TPaintWidget;
class TWinControl;

// What screen readers see of a windowed control that paints itself: Qt's
// view of the widget, with the windowless controls it shows as further
// children after the widget's own, and the role its control gives itself.
class TPaintWidgetAccessible : public QAccessibleWidget {
public:
    explicit TPaintWidgetAccessible(TPaintWidget* widget);

    // Qt's accessibility asks this for each object it meets.
    static QAccessibleInterface* Factory(const QString& key, QObject* object);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    // The windowed children lie above the windowless ones, which lie one
    // above the other in child order.
    QAccessibleInterface* childAt(int x, int y) const override;
    // The windowless child holding the focus, when the widget has it.
    QAccessibleInterface* focusChild() const override;
    QAccessible::Role role() const override;

private:
    TPaintWidget& Widget() const;
    TWinControl* Control() const;
    std::vector<TControl*> Windowless() const;
};
