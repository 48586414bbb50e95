#pragma once
// Turns Qt's accessibility on in a test process, as a screen reader's
// request does on a desktop. Until then Qt drops every announcement before
// an update handler sees it, and QAccessible::setActive only tells Qt's
// observers. The platform's switch is Qt's private API (Qt::GuiPrivate, as
// Qt's own accessibility test uses it); each platform integration has its
// own, so the call must reach the one in use.
#include <QAccessible>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <string>
#include <vector>

namespace uitest {

// What an update handler heard: the event's type and the name of what it
// was about.
struct THeard {
    QAccessible::Event type;
    std::string name;
    bool operator==(const THeard&) const = default;
};

inline std::vector<THeard>& Heard()
{
    static std::vector<THeard> heard;
    return heard;
}

// An update handler that keeps what it hears in Heard().
inline void Listen(QAccessibleEvent* event)
{
    auto* iface = event->accessibleInterface();
    Heard().push_back({event->type(), iface ? iface->text(QAccessible::Name).toStdString() : "?"});
}

inline void TurnAccessibilityOn()
{
    if (QAccessible::isActive()) return;
    if (auto* integration = QGuiApplicationPrivate::platformIntegration())
        if (auto* accessibility = integration->accessibility()) accessibility->setActive(true);
}

} // namespace uitest
