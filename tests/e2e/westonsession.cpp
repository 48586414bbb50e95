/*
 * Runs a weston compositor for one test inside a scratch directory and reads back what it shows.
 * The constructor checks that directory and calls Start, which writes weston.ini, builds a cleaned
 * environment and launches weston either headless or nested full-screen on a host X server. Start
 * then polls until weston's socket accepts connections, and with XWayland it also reads the X
 * display from weston's log. Programs get that environment through Environment(). Views and
 * SceneGraph run weston-debug against the same environment and parse the scene graph into titles,
 * labels and rectangles.
 */
#include "westonsession.h"

#include "waitfor.h"
#include "xserversession.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <cstring>
#include <stdexcept>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace e2e {

namespace {

const QString kSocketName = QStringLiteral("wayland-qk");
constexpr auto kStartTimeout = 20s;

// No panel, so a maximized window is the whole screen; no locking or
// blanking while a test waits.
const char* const kWestonIni = "[core]\nidle-time=0\n[shell]\npanel-position=none\nlocking=false\n";

// Probes by actually connecting, because the socket file can exist before weston listens on it.
bool AcceptsConnections(const QString& socketPath)
{
    const QByteArray path = QFile::encodeName(socketPath);
    sockaddr_un address{};
    // A path must leave room for its terminating NUL, which the memcpy below copies along with it.
    // If sun_path holds 108 bytes, a 108-byte path is refused here.
    if (path.size() >= int(sizeof address.sun_path)) return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()) + 1);
    const int connection = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // If socket() failed, connect() on the bad descriptor fails as well, so the probe reports
    // false.
    const bool accepted = connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(connection);
    return accepted;
}

} // namespace

TWestonSession::TWestonSession(TXPrograms xPrograms, const TXServerSession* host)
{
    if (!FScratch.isValid())
        throw std::runtime_error("cannot create a scratch directory for weston: " +
                                 FScratch.errorString().toStdString());
    Start(xPrograms, host);
}

// Weston ends before the scratch directory holding its socket and log is removed.
TWestonSession::~TWestonSession() { FWeston.reset(); }

void TWestonSession::Start(TXPrograms xPrograms, const TXServerSession* host)
{
    const QString runtime = ScratchPath(QStringLiteral("runtime"));
    QDir().mkpath(runtime);
    QDir().mkpath(ScratchPath(QStringLiteral("home")));
    // The runtime directory is made owner-only because Qt insists on a private XDG_RUNTIME_DIR.
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile ini(ScratchPath(QStringLiteral("weston.ini")));
    if (!ini.open(QIODevice::WriteOnly) || ini.write(kWestonIni) < 0)
        throw std::runtime_error("cannot write " + ini.fileName().toStdString());
    ini.close();

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The caller's display, Wayland socket, platform choice, session bus, scaling and input method
    // are dropped. This keeps the program from reaching the caller's desktop or behaving
    // differently there.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "DBUS_SESSION_BUS_ADDRESS",
                             "QT_SCALE_FACTOR", "QT_IM_MODULE", "XMODIFIERS"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("HOME"), ScratchPath(QStringLiteral("home")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    environment.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));

    QStringList arguments = {QStringLiteral("--socket=") + kSocketName,
                             QStringLiteral("--config=") + ini.fileName(),
                             QStringLiteral("--use-pixman"),
                             QStringLiteral("--debug"),
                             QStringLiteral("--width=1280"),
                             QStringLiteral("--height=1024")};
    // Only weston's copy gets the host's DISPLAY. Programs never see it, so they cannot open
    // windows on the host X server instead of on this desktop.
    QProcessEnvironment westonEnvironment = environment;
    if (host) {
        westonEnvironment.insert(QStringLiteral("DISPLAY"), host->Display());
        arguments << QStringLiteral("--backend=x11-backend.so") << QStringLiteral("--fullscreen");
    } else {
        arguments << QStringLiteral("--backend=headless-backend.so");
    }
    if (xPrograms == TXPrograms::ThroughXWayland) arguments << QStringLiteral("--xwayland");
    FWeston = std::make_unique<TChildProcess>(QStringLiteral("weston"), arguments, westonEnvironment,
                                              ScratchPath(QStringLiteral("weston.log")));

    // Weston creates its socket under XDG_RUNTIME_DIR, which is why the probe below looks for
    // runtime/wayland-qk.
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), kSocketName);
    FEnvironment = environment;
    const QString socketPath = runtime + u'/' + kSocketName;
    // The wait ends early if weston exits. The second IsRunning check then separates that exit
    // from a real connection.
    if (!WaitFor([&] { return !FWeston->IsRunning() || AcceptsConnections(socketPath); }, kStartTimeout) ||
        !FWeston->IsRunning())
        throw std::runtime_error(("weston did not open its socket; its log:\n" + FWeston->LogTail()).toStdString());
    // DISPLAY is added only after the socket is up, because weston logs the XWayland display once
    // it starts it.
    if (xPrograms == TXPrograms::ThroughXWayland) FEnvironment.insert(QStringLiteral("DISPLAY"), XWaylandDisplay());
}

// Weston starts XWayland on the first free display and says which in its log.
QString TWestonSession::XWaylandDisplay() const
{
    // From a log line such as "xserver listening on display :2" the capture is ":2". The whole log
    // is reread on each poll because it keeps growing.
    static const QRegularExpression listening(QStringLiteral("xserver listening on display (:\\d+)"));
    QString display;
    WaitFor(
        [&] {
            QFile log(ScratchPath(QStringLiteral("weston.log")));
            if (!log.open(QIODevice::ReadOnly)) return false;
            display = listening.match(QString::fromUtf8(log.readAll())).captured(1);
            return !display.isEmpty();
        },
        kStartTimeout);
    if (display.isEmpty())
        throw std::runtime_error(("weston names no XWayland display; its log:\n" + FWeston->LogTail()).toStdString());
    return display;
}

QString TWestonSession::SceneGraph() const
{
    return QString::fromUtf8(
        TCommandRunner(FEnvironment).Output(QStringLiteral("weston-debug"), {QStringLiteral("scene-graph")}));
}

// The scene graph lists each view, topmost first, as
//     View 3 (role xdg_toplevel, PID 42, top-level window 'Setup' of io.github...):
//         position: (0, 0) -> (1280, 1024)
// and the pointer's picture as a view without a title.
QList<TWestonView> TWestonSession::Views() const
{
    // Label is everything inside the header's parentheses. Title is the text between its first and
    // last quote, and stays empty for the unquoted pointer view.
    static const QRegularExpression view(QStringLiteral("^\\s*View \\d+ \\((.*)\\):$"));
    static const QRegularExpression title(QStringLiteral("'(.*)'"));
    static const QRegularExpression position(QStringLiteral("^\\s*position: \\((-?\\d+), (-?\\d+)\\) -> "
                                                            "\\((-?\\d+), (-?\\d+)\\)"));
    QList<TWestonView> views;
    bool inView = false;
    for (const QString& line : SceneGraph().split(u'\n')) {
        if (const auto m = view.match(line); m.hasMatch()) {
            views.append({title.match(m.captured(1)).captured(1), m.captured(1), {}});
            inView = true;
        } else if (const auto p = position.match(line); p.hasMatch() && inView) {
            // Weston's end point is exclusive and QRect's is inclusive, so (0, 0) -> (1280, 1024)
            // becomes a 1280×1024 rectangle.
            views.last().Geometry = QRect(QPoint(p.captured(1).toInt(), p.captured(2).toInt()),
                                          QPoint(p.captured(3).toInt() - 1, p.captured(4).toInt() - 1));
            // Only the first position after a header counts. inView also ignores position lines
            // seen before any view, where views.last() would have no element.
            inView = false;
        }
    }
    return views;
}

} // namespace e2e
