#pragma once
#include <QPointer>
#include <QWidget>

#include "gui/controls/leafaccessible.h"

// A notice to screen readers: a change the program made beside the control
// the user works with, shown as a notification of the window it happened
// in. Screen readers speak a notification as it appears; it is no child of
// the window, and each window keeps only its latest notice.
class TNoticeAccessible : public TLeafAccessible {
public:
    // Tells screen readers, when any listens, `text` as a notice of `widget`'s window.
    static void Show(QWidget& widget, const QString& text);

    bool isValid() const override { return !FWidget.isNull(); }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QString text(QAccessible::Text t) const override;
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

private:
    TNoticeAccessible(QWidget& window, const QString& text);
    static void Flush(QWidget& window);

    QPointer<QWidget> FWidget; // the top-level window the notice is about
    QString FText;
};
