#include "xserversession.h"

#include "waitfor.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <stdexcept>

namespace e2e {

namespace {

// Display numbers tried; well above the :0 or :1 of a real desktop and the
// :99 that xvfb-run and many CI images take.
constexpr int firstDisplay = 110;
constexpr int lastDisplay = 199;

constexpr auto serverStartTimeout = 20s;

QString lockFile(int displayNumber) { return QStringLiteral("/tmp/.X%1-lock").arg(displayNumber); }

// A display is taken when its lock file or its socket exists, even if the
// server behind them is gone: leaving stale ones alone is safer than reusing them.
bool looksFree(int displayNumber)
{
    return !QFile::exists(lockFile(displayNumber)) &&
           !QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(displayNumber));
}

// The X server writes its PID into the lock file as its first step.
qint64 lockOwner(int displayNumber)
{
    QFile lock(lockFile(displayNumber));
    if (!lock.open(QIODevice::ReadOnly)) return 0;
    return lock.readAll().trimmed().toLongLong();
}

QRect unionOf(const QList<QRect>& rects)
{
    QRect whole;
    for (const QRect& rect : rects) whole |= rect;
    if (whole.topLeft() != QPoint(0, 0))
        throw std::runtime_error("the monitors must cover the screen from its top-left corner");
    return whole;
}

// xrandr's "W/MMxH/MM+X+Y", at 96 pixels to the inch.
QString monitorGeometry(const QRect& monitor)
{
    const auto millimetres = [](int pixels) { return qRound(pixels * 25.4 / 96); };
    return QStringLiteral("%1/%2x%3/%4+%5+%6")
        .arg(monitor.width())
        .arg(millimetres(monitor.width()))
        .arg(monitor.height())
        .arg(millimetres(monitor.height()))
        .arg(monitor.x())
        .arg(monitor.y());
}

QString monitorName(int index) { return QStringLiteral("monitor%1").arg(index); }

} // namespace

const char* nameOf(WindowManager windowManager)
{
    switch (windowManager) {
    case WindowManager::openbox: return "openbox";
    case WindowManager::openboxLargeCaptions: return "openboxLargeCaptions";
    case WindowManager::metacity: return "metacity";
    }
    return "?";
}

XServerSession::XServerSession(WindowManager windowManager, QSize screenSize)
    : XServerSession(windowManager, screenSize, {QRect(QPoint(0, 0), screenSize)})
{
}

XServerSession::XServerSession(WindowManager windowManager, const QList<QRect>& monitors)
    : XServerSession(windowManager, unionOf(monitors).size(), monitors)
{
}

XServerSession::XServerSession(WindowManager windowManager, QSize screenSize, const QList<QRect>& monitors)
    : windowManagerKind_(windowManager), screenSize_(screenSize), monitors_(monitors), commands_(QProcessEnvironment())
{
    if (!scratch_.isValid())
        throw std::runtime_error("cannot create a scratch directory for the X session: " +
                                 scratch_.errorString().toStdString());
    startXServer();
    isolateUserDirectories();
    if (monitors_.size() > 1) splitIntoMonitors();
    startWindowManager();
}

XServerSession::~XServerSession()
{
    // The window manager is a client of the server: stop it first.
    windowManager_.reset();
    xServer_.reset();
}

// A server that quits at once has mostly lost its display to another test
// started at the same moment; one that keeps quitting has a problem of its
// own, shown by its log.
void XServerSession::startXServer()
{
    constexpr int maxEarlyExits = 5;
    int earlyExits = 0;
    for (int number = firstDisplay; number <= lastDisplay && earlyExits < maxEarlyExits; ++number) {
        if (!looksFree(number)) continue;
        if (tryXServerOn(number)) return;
        ++earlyExits;
    }
    throw std::runtime_error(QStringLiteral("could not start an X server on a free display between :%1 and :%2%3")
                                 .arg(firstDisplay)
                                 .arg(lastDisplay)
                                 .arg(xServer_ ? QStringLiteral("; Xvfb's log:\n") + xServer_->logTail() : QString())
                                 .toStdString());
}

// Returns false when another server won the display in the meantime (a test
// running in parallel), so the caller moves on to the next number. Throws
// when the server starts but never accepts connections.
bool XServerSession::tryXServerOn(int displayNumber)
{
    display_ = QStringLiteral(":%1").arg(displayNumber);
    environment_ = QProcessEnvironment::systemEnvironment();
    // Keys compose as the keyboard map and the locale's compose table say,
    // not as an input method of the caller's desktop would.
    environment_.insert(QStringLiteral("QT_IM_MODULE"), QStringLiteral("compose"));
    environment_.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    // Nor at a scale the caller's desktop asks for: a test that wants one says so.
    for (const char* name : {"XMODIFIERS", "GTK_IM_MODULE", "DBUS_SESSION_BUS_ADDRESS", "QT_SCALE_FACTOR",
                             "QT_SCREEN_SCALE_FACTORS", "QT_ENABLE_HIGHDPI_SCALING"})
        environment_.remove(QString::fromLatin1(name));
    environment_.insert(QStringLiteral("DISPLAY"), display_);
    environment_.remove(QStringLiteral("WAYLAND_DISPLAY"));
    commands_ = CommandRunner(environment_);

    const QString geometry = QStringLiteral("%1x%2x24").arg(screenSize_.width()).arg(screenSize_.height());
    xServer_ = std::make_unique<ChildProcess>(QStringLiteral("Xvfb"),
                                              QStringList{display_, QStringLiteral("-screen"), QStringLiteral("0"),
                                                          geometry, QStringLiteral("-noreset"),
                                                          QStringLiteral("-nolisten"), QStringLiteral("tcp")},
                                              environment_, scratchPath(QStringLiteral("xvfb.log")));

    const bool ready =
        waitFor([&] { return !xServer_->isRunning() || isOurServerAccepting(displayNumber); }, serverStartTimeout);
    if (!xServer_->isRunning()) return false;
    if (!ready)
        throw std::runtime_error(QStringLiteral("`%1` did not accept connections within %2 s; its log:\n%3")
                                     .arg(xServer_->description())
                                     .arg(serverStartTimeout.count())
                                     .arg(xServer_->logTail())
                                     .toStdString());
    return true;
}

// A server may answer on this display before ours has given up on it, so the
// lock file must name our process too.
bool XServerSession::isOurServerAccepting(int displayNumber) const
{
    return lockOwner(displayNumber) == xServer_->pid() && commands_.run(QStringLiteral("xdpyinfo"), {}).exitCode == 0;
}

// Points the XDG directories into the scratch directory: openbox then uses
// the system's default configuration (with Alt+F4 bound to Close) whatever the
// user has configured, and neither it nor the program under test reads or
// writes settings and caches in the user's home.
void XServerSession::isolateUserDirectories()
{
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"}) {
        const QString dir = scratchPath(QString::fromLatin1(name).toLower());
        if (!QDir().mkpath(dir)) throw std::runtime_error("cannot create " + dir.toStdString());
        // Qt insists on a private XDG_RUNTIME_DIR.
        QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        environment_.insert(QString::fromLatin1(name), dir);
    }
    commands_ = CommandRunner(environment_);
}

// Xvfb shows its one output, "screen", as a monitor of the whole screen.
// The first monitor takes that output over, so that no monitor spans the
// others, and the rest have none. The window manager reads the monitors
// when it starts, so they are in place before.
void XServerSession::splitIntoMonitors()
{
    for (int index = 0; index < monitors_.size(); ++index)
        commands_.output(QStringLiteral("xrandr"),
                         {QStringLiteral("--setmonitor"), monitorName(index), monitorGeometry(monitors_[index]),
                          index == 0 ? QStringLiteral("screen") : QStringLiteral("none")});
    if (!waitFor([&] { return listsMonitors(); }, serverStartTimeout))
        throw std::runtime_error(
            "the X server on " + display_.toStdString() + " did not list the monitors; it lists:\n" +
            commands_.output(QStringLiteral("xrandr"), {QStringLiteral("--listmonitors")}).toStdString());
}

// `xrandr --listmonitors` names exactly the monitors asked for, at their places.
bool XServerSession::listsMonitors() const
{
    const QString listing =
        QString::fromUtf8(commands_.output(QStringLiteral("xrandr"), {QStringLiteral("--listmonitors")}));
    if (!listing.startsWith(QStringLiteral("Monitors: %1\n").arg(monitors_.size()))) return false;
    for (int index = 0; index < monitors_.size(); ++index)
        if (!listing.contains(monitorName(index) + QLatin1Char(' ') + monitorGeometry(monitors_[index]))) return false;
    return true;
}

void XServerSession::startWindowManager()
{
    if (windowManagerKind_ == WindowManager::metacity) startMetacity();
    else startOpenbox();
}

// openbox claims the screen (and answers _NET_SUPPORTING_WM_CHECK) well
// before it listens for windows, and a window mapped in that gap is never
// shown: seen under load, the program's window stayed unmapped for good.
// Its --startup command runs once it listens, so that marks it ready.
void XServerSession::startOpenbox()
{
    if (windowManagerKind_ == WindowManager::openboxLargeCaptions) configureLargeCaptions();
    const QString readyMark = scratchPath(QStringLiteral("openbox-ready"));
    windowManager_ =
        std::make_unique<ChildProcess>(QStringLiteral("openbox"),
                                       QStringList{QStringLiteral("--sm-disable"), QStringLiteral("--startup"),
                                                   QStringLiteral("touch '%1'").arg(readyMark)},
                                       environment_, scratchPath(QStringLiteral("openbox.log")));
    waitForWindowManager([&] { return QFile::exists(readyMark) && windowManagerAnswers(); });
}

// openbox reads the user's rc.xml instead of the system's: a copy of the
// system's with the captions' font at 16 points instead of 8.
void XServerSession::configureLargeCaptions()
{
    QFile system(QStringLiteral("/etc/xdg/openbox/rc.xml"));
    if (!system.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read openbox's configuration /etc/xdg/openbox/rc.xml");
    QString configuration = QString::fromUtf8(system.readAll());
    static const QRegularExpression captionFontSize(
        QStringLiteral("<font place=\"(?:Active|Inactive)Window\">\\s*<name>[^<]*</name>\\s*<size>(\\d+)"));
    int replaced = 0;
    for (auto match = captionFontSize.match(configuration); match.hasMatch();
         match = captionFontSize.match(configuration, match.capturedEnd()), ++replaced)
        configuration.replace(match.capturedStart(1), match.capturedLength(1), QStringLiteral("16"));
    if (replaced != 2)
        throw std::runtime_error("openbox's configuration names the captions' fonts in an unexpected way; found " +
                                 std::to_string(replaced) + " of 2");
    const QString directory = environment_.value(QStringLiteral("XDG_CONFIG_HOME")) + QStringLiteral("/openbox");
    QFile user(directory + QStringLiteral("/rc.xml"));
    if (!QDir().mkpath(directory) || !user.open(QIODevice::WriteOnly) || user.write(configuration.toUtf8()) < 0)
        throw std::runtime_error("cannot write " + user.fileName().toStdString());
}

// metacity takes over the root window's map requests before it announces
// itself, so a window mapped once it answers is managed.
void XServerSession::startMetacity()
{
    windowManager_ = std::make_unique<ChildProcess>(
        QStringLiteral("metacity"), QStringList{QStringLiteral("--sm-disable"), QStringLiteral("--no-composite")},
        environment_, scratchPath(QStringLiteral("metacity.log")));
    waitForWindowManager([&] { return windowManagerAnswers(); });
}

void XServerSession::waitForWindowManager(const std::function<bool()>& ready)
{
    const bool answered = waitFor([&] { return !windowManager_->isRunning() || ready(); }, serverStartTimeout);
    if (!answered || !windowManager_->isRunning())
        throw std::runtime_error(QStringLiteral("%1 did not come up on %2 within %3 s (%4); its log:\n%5")
                                     .arg(QString::fromLatin1(nameOf(windowManagerKind_)), display_)
                                     .arg(serverStartTimeout.count())
                                     .arg(QString::fromStdString(windowManager_->waitForExit(0ms).toString()))
                                     .arg(windowManager_->logTail())
                                     .toStdString());
}

// A window manager announces itself through _NET_SUPPORTING_WM_CHECK on the
// root window once it manages the screen.
bool XServerSession::windowManagerAnswers() const
{
    const CommandResult result =
        commands_.run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
    return result.exitCode == 0 && result.standardOutput.contains("window id");
}

QString XServerSession::scratchPath(const QString& name) const { return scratch_.filePath(name); }

} // namespace e2e
