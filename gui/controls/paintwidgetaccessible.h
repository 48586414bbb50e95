#pragma once
#include <QAccessibleWidget>
#include <unordered_map>
#include <vector>

class TControl;
class TPaintWidget;
class TWinControl;
class TWindowlessAccessible;

// What screen readers see of a windowed control that paints itself: Qt's
// view of the widget, with the windowless controls it shows as further
// children after the widget's own, and the role its control gives itself.
// It owns the interfaces of those children, its parts: each is made at the
// first asking and deleted as its control leaves, or with this interface.
class TPaintWidgetAccessible : public QAccessibleWidget {
public:
    explicit TPaintWidgetAccessible(TPaintWidget* widget);
    ~TPaintWidgetAccessible() override;
    TPaintWidgetAccessible(const TPaintWidgetAccessible&) = delete;
    TPaintWidgetAccessible& operator=(const TPaintWidgetAccessible&) = delete;

    // The interface Qt keeps for `widget`, when it made one and that one
    // has parts; null otherwise, and none is made for the asking.
    static TPaintWidgetAccessible* WithParts(QWidget& widget);

    // The part of a windowless control the widget shows.
    TWindowlessAccessible* Part(TControl& control) const;
    // Tells screen readers the part of `control` goes, and deletes it.
    void ForgetPart(const TControl& control);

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
    // The part Qt still keeps under `id`, when it is the one of `control`
    // (which may be gone: it is only compared).
    TWindowlessAccessible* Kept(QAccessible::Id id, const TControl* control) const;

    // The id each part is kept under in Qt's cache, by its control.
    mutable std::unordered_map<const TControl*, QAccessible::Id> FParts;
};
