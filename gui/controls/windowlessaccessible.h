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
// lives: the interface of the window's widget owns its parts, and deletes
// each as its control leaves the window (or is freed) and all with itself.
class TWindowlessAccessible : public TLeafAccessible, public QAccessibleActionInterface {
public:
    TWindowlessAccessible(TPaintWidget& widget, TControl& control);
    TWindowlessAccessible(const TWindowlessAccessible&) = delete;
    TWindowlessAccessible& operator=(const TWindowlessAccessible&) = delete;

    // Screen readers see a windowless control that has a role and is visible.
    static bool Exposed(const TControl& control);
    static QAccessible::Role QtRole(TAccessibleRole role, QAccessible::Role otherwise);

    // The control, while it stands on the window; null once it is gone.
    TControl* Control() const;
    // Whether this is the part of `control` on `widget`'s window.
    bool Shows(const QWidget* widget, const TControl* control) const;
    // Tells screen readers, when any listens, that the part appeared,
    // disappeared or goes (`type` says which) while its control stands on
    // the window.
    void AnnounceComing(QAccessible::Event type);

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
    QPointer<QWidget> FWidget; // the parent's client widget, a TPaintWidget
    TControl* FControl;        // checked against the parent's children before each use
    // The part's coming or going is being told: it answers for its control
    // even when the control is hidden, or being freed and no longer gives
    // its role, since screen readers drop the news of a part not valid.
    bool FTelling = false;
};
