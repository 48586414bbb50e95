#pragma once

#include "childprocess.h"
#include "commandrunner.h"

#include <QList>
#include <QProcessEnvironment>
#include <QRect>
#include <QSize>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace e2e {

// The window managers the program is tried under: openbox; openbox with a
// caption font twice its usual size, so that no frame is the one measured
// under the plain openbox; and metacity, the one of GNOME's classic session
// (a 37-pixel caption, no side borders, and its own ideas of when a window
// may take the focus).
enum class WindowManager { openbox, openboxLargeCaptions, metacity };

// "openbox", "metacity", ...: for test names and messages.
const char* nameOf(WindowManager windowManager);

// A private X display for one test: Xvfb on a display number nobody else
// uses, with a window manager managing its windows. Without one there is
// nothing to maximize a window, give it a frame or close it on Alt+F4, and no
// window is ever active, so the program would not behave as on a desktop.
//
// Both servers are stopped, by their own PIDs, when the session is destroyed.
class XServerSession {
public:
    explicit XServerSession(WindowManager windowManager = WindowManager::openbox, QSize screenSize = {1280, 1024});
    // A screen split into these monitors, the screen being their union; the
    // window manager starts once the X server lists them.
    XServerSession(WindowManager windowManager, const QList<QRect>& monitors);
    ~XServerSession();

    XServerSession(const XServerSession&) = delete;
    XServerSession& operator=(const XServerSession&) = delete;

    // ":101", say.
    QString display() const { return display_; }
    QSize screenSize() const { return screenSize_; }
    // The monitors the screen is split into; the whole screen when it is not.
    QList<QRect> monitors() const { return monitors_; }
    WindowManager windowManager() const { return windowManagerKind_; }

    // The test's own environment with DISPLAY pointing here, and the XDG
    // directories moved into a scratch directory of this session so nothing
    // run on it reads or writes the user's real settings.
    QProcessEnvironment environment() const { return environment_; }

    // Runs X tools against this display.
    const CommandRunner& commands() const { return commands_; }

private:
    XServerSession(WindowManager windowManager, QSize screenSize, const QList<QRect>& monitors);
    void startXServer();
    void splitIntoMonitors();
    bool listsMonitors() const;
    bool tryXServerOn(int displayNumber);
    bool isOurServerAccepting(int displayNumber) const;
    void isolateUserDirectories();
    void startWindowManager();
    void startOpenbox();
    void configureLargeCaptions();
    void startMetacity();
    void waitForWindowManager(const std::function<bool()>& ready);
    bool windowManagerAnswers() const;
    QString scratchPath(const QString& name) const;

    WindowManager windowManagerKind_;
    QSize screenSize_;
    QList<QRect> monitors_;
    QTemporaryDir scratch_;
    QString display_;
    QProcessEnvironment environment_;
    CommandRunner commands_;
    std::unique_ptr<ChildProcess> xServer_;
    std::unique_ptr<ChildProcess> windowManager_;
};

} // namespace e2e
