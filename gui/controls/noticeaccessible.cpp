#include "gui/controls/noticeaccessible.h"

#include <QMetaObject>
#include <QStringList>
#include <QVariant>

namespace {

// The window's properties: what is to be said in its next notice, and the
// id of its latest notice.
constexpr const char* kPendingNotice = "qkPendingNotice";
constexpr const char* kNoticeId = "qkAccessibleNotice";

} // namespace

TNoticeAccessible::TNoticeAccessible(QWidget& window, const QString& text) : FWidget(&window), FText(text) {}

// One change of the user's often makes several beside it: they are
// gathered until the program is idle again, and spoken as one notice, so
// that none cuts another short.
void TNoticeAccessible::Show(QWidget& widget, const QString& text)
{
    if (!QAccessible::isActive() || text.isEmpty()) return;
    auto* window = widget.window();
    auto pending = window->property(kPendingNotice).toStringList();
    pending.append(text);
    window->setProperty(kPendingNotice, pending);
    if (pending.size() == 1)
        QMetaObject::invokeMethod(
            window, [window] { Flush(*window); }, Qt::QueuedConnection);
}

// A screen reader reads the notice after the event, from another process:
// it lives until the window's next notice replaces it.
void TNoticeAccessible::Flush(QWidget& window)
{
    const auto pending = window.property(kPendingNotice).toStringList();
    window.setProperty(kPendingNotice, QVariant());
    if (pending.isEmpty() || !QAccessible::isActive()) return;
    const auto previous = window.property(kNoticeId);
    if (previous.isValid()) QAccessible::deleteAccessibleInterface(previous.toUInt());
    auto* notice = new TNoticeAccessible(window, pending.join(QStringLiteral(", ")));
    window.setProperty(kNoticeId, QAccessible::registerAccessibleInterface(notice));
    QAccessibleEvent event(notice, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&event);
}

QWindow* TNoticeAccessible::window() const { return FWidget ? FWidget->windowHandle() : nullptr; }

QAccessibleInterface* TNoticeAccessible::parent() const
{
    return FWidget ? QAccessible::queryAccessibleInterface(FWidget.data()) : nullptr;
}

QString TNoticeAccessible::text(QAccessible::Text t) const { return t == QAccessible::Name ? FText : QString(); }
