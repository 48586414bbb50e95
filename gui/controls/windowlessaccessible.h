#pragma once
#include <QAccessibleActionInterface>
#include <QPointer>
#include <QWidget>

#include "gui/controls/accessibility.h"
#include "gui/controls/leafaccessible.h"

class TControl;
class TPaintWidget;

// What screen readers see of a windowless control: a part of the window
// that shows it, with the role, name, state and actions the control gives
// itself. Windowless controls are no QObjects, so Qt cannot follow their
// lives: each one's interface is made at the first asking, kept in Qt's
// cache, and deleted as the control leaves its parent (or is freed).
class TWindowlessAccessible : public TLeafAccessible, public QAccessibleActionInterface {
public:
    ~TWindowlessAccessible() override;
    TWindowlessAccessible(const TWindowlessAccessible&) = delete;
    TWindowlessAccessible& operator=(const TWindowlessAccessible&) = delete;

    // The interface of a windowless control of the window `widget` shows.
    static TWindowlessAccessible* Of(TPaintWidget& widget, TControl& control);
    static void Forget(const TControl& control);
    // Screen readers see a windowless control that has a role and is visible.
    static bool Exposed(const TControl& control);
    static QAccessible::Role QtRole(TAccessibleRole role, QAccessible::Role otherwise);

    // The control, while it stands on the window; null once it is gone.
    TControl* Control() const;

    bool isValid() const override { return Control() != nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    TWindowlessAccessible(TPaintWidget& widget, TControl& control);

    QPointer<QWidget> FWidget; // the parent's client widget, a TPaintWidget
    TControl* FControl;        // checked against the parent's children before each use
    QAccessible::Id FId = 0;   // the id Qt's cache holds this interface under
};
