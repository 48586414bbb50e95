#pragma once

#include "childprocess.h"
#include "commandrunner.h"

#include <gtest/gtest.h>

#include <QList>
#include <QProcessEnvironment>
#include <QRect>
#include <QSize>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <string>

namespace e2e {

// The window managers the program is tried under: openbox; openbox with a
// caption font twice its usual size, so that no frame is the one measured
// under the plain openbox; and metacity, the one of GNOME's classic session
// (a 37-pixel caption, no side borders, and its own ideas of when a window
// may take the focus).
enum class TWindowManager { Openbox, OpenboxLargeCaptions, Metacity };

// "openbox", "metacity", ...: for test names and messages.
const char* NameOf(TWindowManager windowManager);

// Names a test row by its window manager.
inline std::string WindowManagerName(const ::testing::TestParamInfo<TWindowManager>& info)
{
    return NameOf(info.param);
}

// A private X display for one test: Xvfb on a display number nobody else
// uses, with a window manager managing its windows. Without one there is
// nothing to maximize a window, give it a frame or close it on Alt+F4, and no
// window is ever active, so the program would not behave as on a desktop.
//
// Both servers are stopped, by their own PIDs, when the session is destroyed.
class TXServerSession {
public:
    explicit TXServerSession(TWindowManager windowManager = TWindowManager::Openbox, QSize screenSize = {1280, 1024});
    // A screen split into these monitors, the screen being their union; the
    // window manager starts once the X server lists them.
    TXServerSession(TWindowManager windowManager, const QList<QRect>& monitors);
    ~TXServerSession();

    TXServerSession(const TXServerSession&) = delete;
    TXServerSession& operator=(const TXServerSession&) = delete;

    // ":101", say.
    QString Display() const { return FDisplay; }
    QSize ScreenSize() const { return FScreenSize; }
    // The monitors the screen is split into; the whole screen when it is not.
    QList<QRect> Monitors() const { return FMonitors; }
    TWindowManager WindowManager() const { return FWindowManagerKind; }

    // The test's own environment with DISPLAY pointing here, and the XDG
    // directories moved into a scratch directory of this session so nothing
    // run on it reads or writes the user's real settings.
    QProcessEnvironment Environment() const { return FEnvironment; }

    // Runs X tools against this display.
    const TCommandRunner& Commands() const { return FCommands; }

private:
    TXServerSession(TWindowManager windowManager, QSize screenSize, const QList<QRect>& monitors);
    void StartXServer();
    void SplitIntoMonitors();
    bool ListsMonitors() const;
    bool TryXServerOn(int displayNumber);
    bool IsOurServerAccepting(int displayNumber) const;
    void IsolateUserDirectories();
    void StartWindowManager();
    void StartOpenbox();
    void ConfigureLargeCaptions();
    void StartMetacity();
    void WaitForWindowManager(const std::function<bool()>& ready);
    bool WindowManagerAnswers() const;
    QString ScratchPath(const QString& name) const;

    TWindowManager FWindowManagerKind;
    QSize FScreenSize;
    QList<QRect> FMonitors;
    QTemporaryDir FScratch;
    QString FDisplay;
    QProcessEnvironment FEnvironment;
    TCommandRunner FCommands;
    std::unique_ptr<TChildProcess> FXServer;
    std::unique_ptr<TChildProcess> FWindowManager;
};

} // namespace e2e
