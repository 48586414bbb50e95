#include "gui/forms/displaycheck.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

#include <xcb/xcb.h>

namespace {

std::string Variable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Qt goes to X unless it is told to use another platform, or finds a
// Wayland session.
bool UsesX()
{
    const std::string platform = Variable("QT_QPA_PLATFORM");
    if (!platform.empty()) return platform.rfind("xcb", 0) == 0;
    return Variable("WAYLAND_DISPLAY").empty();
}

} // namespace

void RequireDisplay()
{
    if (!UsesX()) return;
    const std::string display = Variable("DISPLAY");
    if (display.empty())
        throw std::runtime_error("no display is set (DISPLAY is empty), so there is no screen to show the program on");
    xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    if (!answers)
        throw std::runtime_error("cannot open the display \"" + display +
                                 "\": it does not answer, so there is no screen to show the program on");
}
