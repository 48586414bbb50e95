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

class TXServerSession;

// A top-level window as the compositor shows it.
struct TWestonView {
    QString Title;
    QString Label; // the compositor's description: its kind, title and app id
    QRect Geometry;
};

// A Wayland desktop for one test: Debian's weston on a socket and runtime
// directory of its own, with or without XWayland for X programs. Headless,
// or, where a test needs a pointer, in a full-screen window on a private X
// server, whose pointer xdotool moves. Run with --debug, so that
// weston-debug can read its scene graph. Stopped, by its PID, when the
// session is destroyed.
class TWestonSession {
public:
    enum class TXPrograms { None, ThroughXWayland };

    explicit TWestonSession(TXPrograms xPrograms, const TXServerSession* host = nullptr);
    ~TWestonSession();

    TWestonSession(const TWestonSession&) = delete;
    TWestonSession& operator=(const TWestonSession&) = delete;

    // For a program on this desktop: WAYLAND_DISPLAY, a private
    // XDG_RUNTIME_DIR, XDG_SESSION_TYPE=wayland, and DISPLAY only when
    // XWayland runs; no QT_QPA_PLATFORM.
    QProcessEnvironment Environment() const { return FEnvironment; }
    QString ScratchPath(const QString& name) const { return FScratch.filePath(name); }

    // Every top-level window the compositor shows, the topmost first.
    QList<TWestonView> Views() const;
    // weston-debug's scene graph as it printed it, for messages.
    QString SceneGraph() const;

private:
    void Start(TXPrograms xPrograms, const TXServerSession* host);
    QString XWaylandDisplay() const;

    QTemporaryDir FScratch;
    QProcessEnvironment FEnvironment;
    std::unique_ptr<TChildProcess> FWeston;
};

} // namespace e2e
