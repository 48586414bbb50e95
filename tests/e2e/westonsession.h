#pragma once

#include "childprocess.h"
#include "commandrunner.h"

#include <QList>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace e2e {

class XServerSession;

// A top-level window as the compositor shows it.
struct WestonView {
    QString title;
    QString label; // the compositor's description: its kind, title and app id
    QRect geometry;
};

// A Wayland desktop for one test: Debian's weston on a socket and runtime
// directory of its own, with or without XWayland for X programs. Headless,
// or, where a test needs a pointer, in a full-screen window on a private X
// server, whose pointer xdotool moves. Run with --debug, so that
// weston-debug can read its scene graph. Stopped, by its PID, when the
// session is destroyed.
class WestonSession {
public:
    enum class XPrograms { none, throughXWayland };

    explicit WestonSession(XPrograms xPrograms, const XServerSession* host = nullptr);
    ~WestonSession();

    WestonSession(const WestonSession&) = delete;
    WestonSession& operator=(const WestonSession&) = delete;

    // For a program on this desktop: WAYLAND_DISPLAY, a private
    // XDG_RUNTIME_DIR, XDG_SESSION_TYPE=wayland, and DISPLAY only when
    // XWayland runs; no QT_QPA_PLATFORM.
    QProcessEnvironment environment() const { return environment_; }
    QString scratchPath(const QString& name) const { return scratch_.filePath(name); }

    // Every top-level window the compositor shows, the topmost first.
    QList<WestonView> views() const;
    // weston-debug's scene graph as it printed it, for messages.
    QString sceneGraph() const;

private:
    void start(XPrograms xPrograms, const XServerSession* host);
    QString xWaylandDisplay() const;

    QTemporaryDir scratch_;
    QProcessEnvironment environment_;
    std::unique_ptr<ChildProcess> weston_;
};

} // namespace e2e
