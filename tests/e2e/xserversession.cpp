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
constexpr int kFirstDisplay = 110;
constexpr int kLastDisplay = 199;

constexpr auto kServerStartTimeout = 20s;

QString LockFile(int displayNumber) { return QStringLiteral("/tmp/.X%1-lock").arg(displayNumber); }

// A display is taken when its lock file or its socket exists, even if the
// server behind them is gone: leaving stale ones alone is safer than reusing them.
bool LooksFree(int displayNumber)
{
    return !QFile::exists(LockFile(displayNumber)) &&
           !QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(displayNumber));
}

// The X server writes its PID into the lock file as its first step.
qint64 LockOwner(int displayNumber)
{
    QFile lock(LockFile(displayNumber));
    if (!lock.open(QIODevice::ReadOnly)) return 0;
    return lock.readAll().trimmed().toLongLong();
}

QRect UnionOf(const QList<QRect>& rects)
{
    QRect whole;
    for (const QRect& rect : rects) whole |= rect;
    if (whole.topLeft() != QPoint(0, 0))
        throw std::runtime_error("the monitors must cover the screen from its top-left corner");
    return whole;
}

// xrandr's "W/MMxH/MM+X+Y", at 96 pixels to the inch.
QString MonitorGeometry(const QRect& monitor)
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

QString MonitorName(int index) { return QStringLiteral("monitor%1").arg(index); }

} // namespace

const char* NameOf(TWindowManager windowManager)
{
    switch (windowManager) {
    case TWindowManager::Openbox: return "openbox";
    case TWindowManager::OpenboxLargeCaptions: return "openboxLargeCaptions";
    case TWindowManager::Metacity: return "metacity";
    }
    return "?";
}

TXServerSession::TXServerSession(TWindowManager windowManager, QSize screenSize)
    : TXServerSession(windowManager, screenSize, {QRect(QPoint(0, 0), screenSize)})
{
}

TXServerSession::TXServerSession(TWindowManager windowManager, const QList<QRect>& monitors)
    : TXServerSession(windowManager, UnionOf(monitors).size(), monitors)
{
}

TXServerSession::TXServerSession(TWindowManager windowManager, QSize screenSize, const QList<QRect>& monitors)
    : FWindowManagerKind(windowManager), FScreenSize(screenSize), FMonitors(monitors), FCommands(QProcessEnvironment())
{
    if (!FScratch.isValid())
        throw std::runtime_error("cannot create a scratch directory for the X session: " +
                                 FScratch.errorString().toStdString());
    StartXServer();
    IsolateUserDirectories();
    if (FMonitors.size() > 1) SplitIntoMonitors();
    StartWindowManager();
}

TXServerSession::~TXServerSession()
{
    // The window manager is a client of the server: stop it first.
    FWindowManager.reset();
    FXServer.reset();
}

// A server that quits at once has mostly lost its display to another test
// started at the same moment; one that keeps quitting has a problem of its
// own, shown by its log.
void TXServerSession::StartXServer()
{
    constexpr int maxEarlyExits = 5;
    int earlyExits = 0;
    for (int number = kFirstDisplay; number <= kLastDisplay && earlyExits < maxEarlyExits; ++number) {
        if (!LooksFree(number)) continue;
        if (TryXServerOn(number)) return;
        ++earlyExits;
    }
    throw std::runtime_error(QStringLiteral("could not start an X server on a free display between :%1 and :%2%3")
                                 .arg(kFirstDisplay)
                                 .arg(kLastDisplay)
                                 .arg(FXServer ? QStringLiteral("; Xvfb's log:\n") + FXServer->LogTail() : QString())
                                 .toStdString());
}

// Returns false when another server won the display in the meantime (a test
// running in parallel), so the caller moves on to the next number. Throws
// when the server starts but never accepts connections.
bool TXServerSession::TryXServerOn(int displayNumber)
{
    FDisplay = QStringLiteral(":%1").arg(displayNumber);
    FEnvironment = QProcessEnvironment::systemEnvironment();
    // Keys compose as the keyboard map and the locale's compose table say,
    // not as an input method of the caller's desktop would.
    FEnvironment.insert(QStringLiteral("QT_IM_MODULE"), QStringLiteral("compose"));
    FEnvironment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    // Nor at a scale the caller's desktop asks for: a test that wants one says so.
    for (const char* name : {"XMODIFIERS", "GTK_IM_MODULE", "DBUS_SESSION_BUS_ADDRESS", "QT_SCALE_FACTOR",
                             "QT_SCREEN_SCALE_FACTORS", "QT_ENABLE_HIGHDPI_SCALING"})
        FEnvironment.remove(QString::fromLatin1(name));
    FEnvironment.insert(QStringLiteral("DISPLAY"), FDisplay);
    FEnvironment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // No session bus on this desktop, said plainly: without an address
    // libdbus would start one from inside the program, forking it while its
    // other threads run, and under AddressSanitizer such a child can hang in
    // malloc before it execs, leaving the program hung without a window.
    FEnvironment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                        QStringLiteral("unix:path=") + ScratchPath(QStringLiteral("no-session-bus")));
    FCommands = TCommandRunner(FEnvironment);

    const QString geometry = QStringLiteral("%1x%2x24").arg(FScreenSize.width()).arg(FScreenSize.height());
    FXServer = std::make_unique<TChildProcess>(QStringLiteral("Xvfb"),
                                               QStringList{FDisplay, QStringLiteral("-screen"), QStringLiteral("0"),
                                                           geometry, QStringLiteral("-noreset"),
                                                           QStringLiteral("-nolisten"), QStringLiteral("tcp")},
                                               FEnvironment, ScratchPath(QStringLiteral("xvfb.log")));

    const bool ready =
        WaitFor([&] { return !FXServer->IsRunning() || IsOurServerAccepting(displayNumber); }, kServerStartTimeout);
    if (!FXServer->IsRunning()) return false;
    if (!ready)
        throw std::runtime_error(QStringLiteral("`%1` did not accept connections within %2 s; its log:\n%3")
                                     .arg(FXServer->Description())
                                     .arg(kServerStartTimeout.count())
                                     .arg(FXServer->LogTail())
                                     .toStdString());
    return true;
}

// A server may answer on this display before ours has given up on it, so the
// lock file must name our process too.
bool TXServerSession::IsOurServerAccepting(int displayNumber) const
{
    return LockOwner(displayNumber) == FXServer->Pid() && FCommands.Run(QStringLiteral("xdpyinfo"), {}).ExitCode == 0;
}

// Points the XDG directories into the scratch directory: openbox then uses
// the system's default configuration (with Alt+F4 bound to Close) whatever the
// user has configured, and neither it nor the program under test reads or
// writes settings and caches in the user's home.
void TXServerSession::IsolateUserDirectories()
{
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"}) {
        const QString dir = ScratchPath(QString::fromLatin1(name).toLower());
        if (!QDir().mkpath(dir)) throw std::runtime_error("cannot create " + dir.toStdString());
        // Qt insists on a private XDG_RUNTIME_DIR.
        QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        FEnvironment.insert(QString::fromLatin1(name), dir);
    }
    FCommands = TCommandRunner(FEnvironment);
}

// Xvfb shows its one output, "screen", as a monitor of the whole screen.
// The first monitor takes that output over, so that no monitor spans the
// others, and the rest have none. The window manager reads the monitors
// when it starts, so they are in place before.
void TXServerSession::SplitIntoMonitors()
{
    for (int index = 0; index < FMonitors.size(); ++index)
        FCommands.Output(QStringLiteral("xrandr"),
                         {QStringLiteral("--setmonitor"), MonitorName(index), MonitorGeometry(FMonitors[index]),
                          index == 0 ? QStringLiteral("screen") : QStringLiteral("none")});
    if (!WaitFor([&] { return ListsMonitors(); }, kServerStartTimeout))
        throw std::runtime_error(
            "the X server on " + FDisplay.toStdString() + " did not list the monitors; it lists:\n" +
            FCommands.Output(QStringLiteral("xrandr"), {QStringLiteral("--listmonitors")}).toStdString());
}

// `xrandr --listmonitors` names exactly the monitors asked for, at their places.
bool TXServerSession::ListsMonitors() const
{
    const QString listing =
        QString::fromUtf8(FCommands.Output(QStringLiteral("xrandr"), {QStringLiteral("--listmonitors")}));
    if (!listing.startsWith(QStringLiteral("Monitors: %1\n").arg(FMonitors.size()))) return false;
    for (int index = 0; index < FMonitors.size(); ++index)
        if (!listing.contains(MonitorName(index) + QLatin1Char(' ') + MonitorGeometry(FMonitors[index]))) return false;
    return true;
}

void TXServerSession::StartWindowManager()
{
    if (FWindowManagerKind == TWindowManager::Metacity) StartMetacity();
    else StartOpenbox();
}

// openbox claims the screen (and answers _NET_SUPPORTING_WM_CHECK) well
// before it listens for windows, and a window mapped in that gap is never
// shown: seen under load, the program's window stayed unmapped for good.
// Its --startup command runs once it listens, so that marks it ready.
void TXServerSession::StartOpenbox()
{
    if (FWindowManagerKind == TWindowManager::OpenboxLargeCaptions) ConfigureLargeCaptions();
    const QString readyMark = ScratchPath(QStringLiteral("openbox-ready"));
    FWindowManager =
        std::make_unique<TChildProcess>(QStringLiteral("openbox"),
                                        QStringList{QStringLiteral("--sm-disable"), QStringLiteral("--startup"),
                                                    QStringLiteral("touch '%1'").arg(readyMark)},
                                        FEnvironment, ScratchPath(QStringLiteral("openbox.log")));
    WaitForWindowManager([&] { return QFile::exists(readyMark) && WindowManagerAnswers(); });
}

// openbox reads the user's rc.xml instead of the system's: a copy of the
// system's with the captions' font at 16 points instead of 8.
void TXServerSession::ConfigureLargeCaptions()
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
    const QString directory = FEnvironment.value(QStringLiteral("XDG_CONFIG_HOME")) + QStringLiteral("/openbox");
    QFile user(directory + QStringLiteral("/rc.xml"));
    if (!QDir().mkpath(directory) || !user.open(QIODevice::WriteOnly) || user.write(configuration.toUtf8()) < 0)
        throw std::runtime_error("cannot write " + user.fileName().toStdString());
}

// metacity takes over the root window's map requests before it announces
// itself, so a window mapped once it answers is managed.
void TXServerSession::StartMetacity()
{
    FWindowManager = std::make_unique<TChildProcess>(
        QStringLiteral("metacity"), QStringList{QStringLiteral("--sm-disable"), QStringLiteral("--no-composite")},
        FEnvironment, ScratchPath(QStringLiteral("metacity.log")));
    WaitForWindowManager([&] { return WindowManagerAnswers(); });
}

void TXServerSession::WaitForWindowManager(const std::function<bool()>& ready)
{
    const bool answered = WaitFor([&] { return !FWindowManager->IsRunning() || ready(); }, kServerStartTimeout);
    if (!answered || !FWindowManager->IsRunning())
        throw std::runtime_error(QStringLiteral("%1 did not come up on %2 within %3 s (%4); its log:\n%5")
                                     .arg(QString::fromLatin1(NameOf(FWindowManagerKind)), FDisplay)
                                     .arg(kServerStartTimeout.count())
                                     .arg(QString::fromStdString(FWindowManager->WaitForExit(0ms).ToString()))
                                     .arg(FWindowManager->LogTail())
                                     .toStdString());
}

// A window manager announces itself through _NET_SUPPORTING_WM_CHECK on the
// root window once it manages the screen.
bool TXServerSession::WindowManagerAnswers() const
{
    const TCommandResult result =
        FCommands.Run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
    return result.ExitCode == 0 && result.StandardOutput.contains("window id");
}

QString TXServerSession::ScratchPath(const QString& name) const { return FScratch.filePath(name); }

} // namespace e2e
