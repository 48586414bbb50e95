/*
 * Answers the desktop's questions through Qt's screens. Each call converts Qt rectangles into
 * TRect and builds a fresh TMonitor, so nothing is cached.
 */
#include "gui/forms/screen.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

TScreen* Screen = nullptr;

namespace {

TRect FromQt(const QRect& r) { return Bounds(r.x(), r.y(), r.width(), r.height()); }

// Without any screen (the display went away) a monitor of no size, which
// places windows at the desktop's origin.
TMonitor MonitorOf(const QScreen* screen)
{
    if (!screen) return {TRect{}, TRect{}};
    return {FromQt(screen->geometry()), FromQt(screen->availableGeometry())};
}

// An empty intersection counts as area 0, so a screen the rectangle misses can never be chosen
// over another.
long long Area(const TRect& r) { return r.IsEmpty() ? 0 : static_cast<long long>(r.Width()) * r.Height(); }

} // namespace

int TScreen::Width() const { return PrimaryMonitor().Width(); }

int TScreen::Height() const { return PrimaryMonitor().Height(); }

TRect TScreen::WorkAreaRect() const { return PrimaryMonitor().WorkareaRect(); }

TPoint TScreen::CursorPos() const
{
    const QPoint pos = QCursor::pos();
    return {pos.x(), pos.y()};
}

TMonitor TScreen::PrimaryMonitor() const { return MonitorOf(QGuiApplication::primaryScreen()); }

TMonitor TScreen::MonitorFromRect(const TRect& rect) const
{
    const QScreen* holder = QGuiApplication::primaryScreen();
    // Only a strictly larger area replaces the holder. A rectangle on no screen therefore keeps
    // the primary one, and on a tie the screen listed first wins.
    long long most = 0;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const long long area = Area(rect.Intersect(FromQt(screen->geometry())));
        if (area > most) {
            most = area;
            holder = screen;
        }
    }
    return MonitorOf(holder);
}
