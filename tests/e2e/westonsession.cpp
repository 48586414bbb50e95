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

const QString socketName = QStringLiteral("wayland-qk");
constexpr auto startTimeout = 20s;

// No panel, so a maximized window is the whole screen; no locking or
// blanking while a test waits.
const char* const westonIni = "[core]\nidle-time=0\n[shell]\npanel-position=none\nlocking=false\n";

bool acceptsConnections(const QString& socketPath)
{
    const QByteArray path = QFile::encodeName(socketPath);
    sockaddr_un address{};
    if (path.size() >= int(sizeof address.sun_path)) return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()) + 1);
    const int connection = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool accepted = connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(connection);
    return accepted;
}

} // namespace

WestonSession::WestonSession(XPrograms xPrograms, const XServerSession* host)
{
    if (!scratch_.isValid())
        throw std::runtime_error("cannot create a scratch directory for weston: " +
                                 scratch_.errorString().toStdString());
    start(xPrograms, host);
}

WestonSession::~WestonSession() { weston_.reset(); }

void WestonSession::start(XPrograms xPrograms, const XServerSession* host)
{
    const QString runtime = scratchPath(QStringLiteral("runtime"));
    QDir().mkpath(runtime);
    QDir().mkpath(scratchPath(QStringLiteral("home")));
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile ini(scratchPath(QStringLiteral("weston.ini")));
    if (!ini.open(QIODevice::WriteOnly) || ini.write(westonIni) < 0)
        throw std::runtime_error("cannot write " + ini.fileName().toStdString());
    ini.close();

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "DBUS_SESSION_BUS_ADDRESS",
                             "QT_SCALE_FACTOR", "QT_IM_MODULE", "XMODIFIERS"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("HOME"), scratchPath(QStringLiteral("home")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    environment.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));

    QStringList arguments = {QStringLiteral("--socket=") + socketName, QStringLiteral("--config=") + ini.fileName(),
                             QStringLiteral("--use-pixman"),           QStringLiteral("--debug"),
                             QStringLiteral("--width=1280"),           QStringLiteral("--height=1024")};
    QProcessEnvironment westonEnvironment = environment;
    if (host) {
        westonEnvironment.insert(QStringLiteral("DISPLAY"), host->display());
        arguments << QStringLiteral("--backend=x11-backend.so") << QStringLiteral("--fullscreen");
    } else {
        arguments << QStringLiteral("--backend=headless-backend.so");
    }
    if (xPrograms == XPrograms::throughXWayland) arguments << QStringLiteral("--xwayland");
    weston_ = std::make_unique<ChildProcess>(QStringLiteral("weston"), arguments, westonEnvironment,
                                             scratchPath(QStringLiteral("weston.log")));

    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), socketName);
    environment_ = environment;
    const QString socketPath = runtime + u'/' + socketName;
    if (!waitFor([&] { return !weston_->isRunning() || acceptsConnections(socketPath); }, startTimeout) ||
        !weston_->isRunning())
        throw std::runtime_error(("weston did not open its socket; its log:\n" + weston_->logTail()).toStdString());
    if (xPrograms == XPrograms::throughXWayland) environment_.insert(QStringLiteral("DISPLAY"), xWaylandDisplay());
}

// Weston starts XWayland on the first free display and says which in its log.
QString WestonSession::xWaylandDisplay() const
{
    static const QRegularExpression listening(QStringLiteral("xserver listening on display (:\\d+)"));
    QString display;
    waitFor(
        [&] {
            QFile log(scratchPath(QStringLiteral("weston.log")));
            if (!log.open(QIODevice::ReadOnly)) return false;
            display = listening.match(QString::fromUtf8(log.readAll())).captured(1);
            return !display.isEmpty();
        },
        startTimeout);
    if (display.isEmpty())
        throw std::runtime_error(("weston names no XWayland display; its log:\n" + weston_->logTail()).toStdString());
    return display;
}

QString WestonSession::sceneGraph() const
{
    return QString::fromUtf8(
        CommandRunner(environment_).output(QStringLiteral("weston-debug"), {QStringLiteral("scene-graph")}));
}

// The scene graph lists each view, topmost first, as
//     View 3 (role xdg_toplevel, PID 42, top-level window 'Setup' of io.github...):
//         position: (0, 0) -> (1280, 1024)
// and the pointer's picture as a view without a title.
QList<WestonView> WestonSession::views() const
{
    static const QRegularExpression view(QStringLiteral("^\\s*View \\d+ \\((.*)\\):$"));
    static const QRegularExpression title(QStringLiteral("'(.*)'"));
    static const QRegularExpression position(QStringLiteral("^\\s*position: \\((-?\\d+), (-?\\d+)\\) -> "
                                                            "\\((-?\\d+), (-?\\d+)\\)"));
    QList<WestonView> views;
    bool inView = false;
    for (const QString& line : sceneGraph().split(u'\n')) {
        if (const auto m = view.match(line); m.hasMatch()) {
            views.append({title.match(m.captured(1)).captured(1), m.captured(1), {}});
            inView = true;
        } else if (const auto p = position.match(line); p.hasMatch() && inView) {
            views.last().geometry = QRect(QPoint(p.captured(1).toInt(), p.captured(2).toInt()),
                                          QPoint(p.captured(3).toInt() - 1, p.captured(4).toInt() - 1));
            inView = false;
        }
    }
    return views;
}

} // namespace e2e
