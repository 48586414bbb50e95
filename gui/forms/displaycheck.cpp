/*
 * Probes the session's displays before Qt starts: reads environment variables, tries an X
 * connection through xcb and a Wayland socket connection, and looks for Qt's Wayland plugin among
 * its platform plugins, handing these four functions over as one TDisplayProbes.
 */
#include "gui/forms/displaycheck.h"

#include <QDir>
#include <QLibraryInfo>
#include <cstdlib>
#include <cstring>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {

std::string Variable(const char* name)
{
    const char* value = std::getenv(name);
    // An unset variable reads as empty, the same as one set to nothing.
    return value ? value : "";
}

bool XAnswers(const std::string& display)
{
    // xcb_connect returns a connection object even when it fails, so the error is checked and the
    // connection is freed either way.
    xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answers;
}

// A Wayland display is a socket, named relative to XDG_RUNTIME_DIR unless
// its name is a path.
std::string WaylandSocketPath(const std::string& display)
{
    // rfind at position 0 tests for a leading slash; such a name is already a path.
    if (display.rfind('/', 0) == 0) return display;
    const std::string runtime = Variable("XDG_RUNTIME_DIR");
    return runtime.empty() ? "" : runtime + "/" + display;
}

bool WaylandAnswers(const std::string& display)
{
    const std::string path = WaylandSocketPath(display);
    sockaddr_un address{};
    // A path too long for sun_path with its terminating zero counts as no answer.
    if (path.empty() || path.size() >= sizeof(address.sun_path)) return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int connection = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (connection < 0) return false;
    const bool answers = connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(connection);
    return answers;
}

bool QtHasWayland()
{
    const QDir platforms(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"));
    return !platforms.entryList({QStringLiteral("libqwayland*")}, QDir::Files).isEmpty();
}

} // namespace

TDisplayProbes SystemDisplayProbes() { return {Variable, XAnswers, WaylandAnswers, QtHasWayland}; }
