#pragma once

#include "childprocess.h"
#include "processexit.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QMargins>
#include <QPoint>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <chrono>
#include <memory>
#include <optional>

namespace e2e {

class TCommandRunner;
class TXServerSession;

using namespace std::chrono_literals;

// An X window id, as xdotool prints it.
using TWindowId = unsigned long;

// Runs one program on a TXServerSession and works it the way a person at the
// screen would: finds its windows, moves the pointer, clicks, types, and
// looks at the pixels. The program is killed in the destructor if a test
// leaves it running.
class TProgramDriver {
public:
    // The program runs with the session's environment, and with `settings`
    // (QT_SCALE_FACTOR, say) on top of it.
    TProgramDriver(const TXServerSession& session, const QString& program, const QStringList& arguments = {},
                   const QProcessEnvironment& settings = {});
    ~TProgramDriver();

    TProgramDriver(const TProgramDriver&) = delete;
    TProgramDriver& operator=(const TProgramDriver&) = delete;

    // The program's visible top-level window whose title is exactly `title`.
    // Throws if none shows within `timeout` or the program ends first.
    TWindowId WaitForWindow(const QString& title, std::chrono::milliseconds timeout = 30s);

    // A visible pop-up menu of the program (a menu opened from the menu bar).
    TWindowId WaitForPopupMenu(std::chrono::milliseconds timeout = 10s);
    // Whether such a menu is open now.
    bool ShowsPopupMenu() const;

    // Position on the screen and size of the window's client area (without the
    // window manager's frame).
    QRect Geometry(TWindowId window) const;

    // The same, once the window manager has framed the window and its
    // geometry has stopped changing.
    QRect SettledGeometry(TWindowId window) const;

    // The window's outer rectangle on the screen: its client area with the
    // window manager's frame around it (_NET_FRAME_EXTENTS).
    QRect OuterGeometry(TWindowId window) const;

    // Where the window manager draws the close button on the window's caption.
    QPoint CloseButton(TWindowId window) const;

    // The atoms in the window's _NET_WM_STATE, e.g. "_NET_WM_STATE_MAXIMIZED_VERT".
    QStringList WindowState(TWindowId window) const;

    // Waits until the window manager has made the window the active one
    // (one that the program itself asked to bring to the front, say).
    // Throws if that does not happen within `timeout`.
    void WaitUntilActive(TWindowId window, std::chrono::milliseconds timeout = 10s);

    // Gives the window the focus through the window manager and waits until it
    // has it; keys go nowhere before that.
    void Activate(TWindowId window);

    void MovePointer(QPoint screenPosition);
    // Moves the pointer from where it is to `screenPosition` as a hand does,
    // `step` pixels at a time along the way, so that it crosses whatever
    // lies between: window frames, captions, other windows.
    void GlidePointer(QPoint screenPosition, int step = 2);
    QPoint PointerPosition() const;
    void Click(QPoint screenPosition);
    void DoubleClick(QPoint screenPosition);
    // Three quick clicks: a text box selects its whole paragraph.
    void TripleClick(QPoint screenPosition);
    // The middle button: on X, pastes the primary selection into a text box.
    void MiddleClick(QPoint screenPosition);
    // Presses the left button at `from`, moves to `to` and releases it, as a
    // person dragging a window's corner would.
    void Drag(QPoint from, QPoint to);
    // The same at a hand's pace: `step` pixels at a time, one step every
    // `interval`, so a window manager lags behind a quick hand as it does
    // on a desktop.
    void Drag(QPoint from, QPoint to, int step, std::chrono::milliseconds interval);

    // Key strokes in xdotool's notation ("alt+f", "e", "Return"), sent to
    // whichever window has the focus, as a keyboard would.
    void PressKeys(const QString& keys);

    // The whole screen as it is now.
    QImage Screenshot() const;
    QColor Pixel(QPoint screenPosition) const;

    // Waits until the pixel at `screenPosition` is no longer `before` (a hover
    // highlight being painted, say). Returns whether it changed in time.
    bool WaitForPixelChange(QPoint screenPosition, QColor before, std::chrono::milliseconds timeout = 10s) const;

    TProcessExit WaitForExit(std::chrono::milliseconds timeout);

    // Whether the program shows a window titled exactly `title` now.
    bool ShowsWindow(const QString& title) const;
    // The titles of the windows the program shows now, in no set order.
    QStringList ShownTitles() const;

    // Types text as a keyboard would, characters missing from the keyboard
    // map ("é") included.
    void TypeText(const QString& text);

    // The lines the program has printed on its standard output so far.
    QStringList OutputLines() const;

    // Waits until the program has printed exactly `line`, as line number
    // `from` or later, and returns its number. Throws, quoting the output,
    // if that does not happen within `timeout` or the program ends first.
    int WaitForLine(const QString& line, int from = 0, std::chrono::milliseconds timeout = 10s);

private:
    QMargins FrameExtents(TWindowId window) const;
    std::optional<TWindowId> PopupMenu() const;
    bool OverridesRedirect(TWindowId window) const;
    void ClickRepeatedly(QPoint screenPosition, int times);
    QStringList AtomList(TWindowId window, const QString& property) const;
    QString WindowTitle(TWindowId window) const;
    QStringList VisibleWindowTitles() const;
    QStringList SearchByName(const QString& pattern) const;
    QList<TWindowId> VisibleWindowsOfProgram() const;
    void FailIfProgramEnded(const QString& whileDoing);
    void Xdotool(const QStringList& arguments) const;

    const TCommandRunner& FCommands;
    QString FProgramPath;
    QTemporaryDir FOutputDirectory;
    std::unique_ptr<TChildProcess> FProgram;
};

} // namespace e2e
