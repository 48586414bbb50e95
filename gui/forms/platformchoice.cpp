/*
 * Picks Qt's platform before Qt starts. It tries the user's QT_QPA_PLATFORM list, or xcb then
 * wayland when that is unset, and returns the first entry with no obstacle. The probes are asked
 * only while entries fail, and for each entry they stop at its first obstacle. When every entry
 * fails, one obstacle per entry is joined into a single line, with package advice when only Qt's
 * Wayland platform is missing, and thrown. ChooseWindowPlatform then narrows QT_QPA_PLATFORM to
 * the winner.
 */
#include "gui/forms/platformchoice.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "gui/forms/displaycheck.h"

namespace {

// Tried in this order when the user named no platform.
const std::vector<std::string> kAutomatic = {"xcb", "wayland"};

// Remedy finds this text by comparing values, so WaylandObstacle must return exactly this string
// for the install advice to appear.
const char* const kNoQtWayland = "Qt's Wayland platform is not installed";

const char* const kWaylandNotice =
    "on Wayland, popups open where the desktop puts them, not over the parts of the board they explain";

// Qt's name of a platform, without any options after a colon.
std::string NameOf(const std::string& entry) { return entry.substr(0, entry.find(':')); }

// rfind at position 0 is a prefix test on the name with its options cut off, so "wayland-egl:opts"
// counts as Wayland.
bool IsWayland(const std::string& entry) { return NameOf(entry).rfind("wayland", 0) == 0; }

// Splits on ';' and drops empty pieces, so "xcb;;wayland;" gives {"xcb", "wayland"} and ";" gives
// none.
std::vector<std::string> Entries(const std::string& list)
{
    std::vector<std::string> entries;
    // Running while start <= size takes the last piece. For "xcb;wayland", the first pass ends at
    // 3; the next finds no ';', so end becomes 11; start then becomes 12 and the loop stops.
    for (size_t start = 0; start <= list.size();) {
        const size_t end = std::min(list.find(';', start), list.size());
        if (end > start) entries.push_back(list.substr(start, end - start));
        start = end + 1;
    }
    return entries;
}

std::string XObstacle(const TDisplayProbes& probes)
{
    // DISPLAY alone decides X: an empty value fails before the display is probed at all.
    const std::string display = probes.Variable("DISPLAY");
    if (display.empty()) return "no X display is set (DISPLAY is empty)";
    if (!probes.XAnswers(display)) return "the X display \"" + display + "\" does not answer";
    return {};
}

std::string WaylandObstacle(const TDisplayProbes& probes)
{
    // Each check runs only when the one before passed, so a Wayland entry gets exactly one reason.
    const std::string display = probes.Variable("WAYLAND_DISPLAY");
    if (display.empty()) return "no Wayland display is set (WAYLAND_DISPLAY is empty)";
    if (!probes.WaylandAnswers(display)) return "the Wayland display \"" + display + "\" does not answer";
    if (!probes.QtHasWayland()) return kNoQtWayland;
    return {};
}

// Why the platform cannot show the program here; empty when it can. Other
// platforms than X and Wayland (offscreen, vnc) are Qt's to judge.
std::string Obstacle(const std::string& entry, const TDisplayProbes& probes)
{
    if (NameOf(entry) == "xcb") return XObstacle(probes);
    if (IsWayland(entry)) return WaylandObstacle(probes);
    return {};
}

// A Wayland desktop that answers lacks only a package: name it.
std::string Remedy(const std::vector<std::string>& tried, const std::vector<std::string>& obstacles)
{
    // Without the missing-Qt-Wayland obstacle, no package would help.
    if (std::find(obstacles.begin(), obstacles.end(), kNoQtWayland) == obstacles.end())
        return ", so there is no screen to show the program on";
    // When xcb was tried as well, XWayland would make the X entry work too. For example, in
    // automatic mode with DISPLAY empty and no Qt Wayland, the message ends ": install xwayland,
    // or qt6-wayland, to show…".
    const bool xTried = std::any_of(tried.begin(), tried.end(), [](const auto& e) { return NameOf(e) == "xcb"; });
    return std::string(": install ") + (xTried ? "xwayland, or qt6-wayland," : "qt6-wayland") +
           " to show the program on this Wayland desktop";
}

std::string NoPlatformMessage(const std::string& asked, const std::vector<std::string>& tried,
                              const std::vector<std::string>& obstacles)
{
    // An empty tried list happens only for a user value with no entries, such as ";".
    if (tried.empty()) return "QT_QPA_PLATFORM \"" + asked + "\" names no platform to show the program on";
    // In automatic mode the message starts straight with the obstacles.
    std::string message = asked.empty() ? "" : "QT_QPA_PLATFORM asks for \"" + asked + "\", but ";
    for (size_t i = 0; i < obstacles.size(); ++i) message += (i ? " and " : "") + obstacles[i];
    return message + Remedy(tried, obstacles);
}

} // namespace

TPlatformChoice ChoosePlatform(const TDisplayProbes& probes)
{
    const std::string asked = probes.Variable("QT_QPA_PLATFORM");
    const std::vector<std::string> tried = asked.empty() ? kAutomatic : Entries(asked);
    std::vector<std::string> obstacles;
    for (const std::string& entry : tried) {
        std::string obstacle = Obstacle(entry, probes);
        // Only a Wayland choice carries the notice about popup placement.
        if (obstacle.empty()) return {entry, IsWayland(entry) ? kWaylandNotice : ""};
        obstacles.push_back(std::move(obstacle));
    }
    // Reached only when every tried entry gave an obstacle, so the message lists one per entry.
    throw std::runtime_error(NoPlatformMessage(asked, tried, obstacles));
}

std::string ChooseWindowPlatform()
{
    // A failed choice throws out of here before QT_QPA_PLATFORM is touched.
    const TPlatformChoice choice = ChoosePlatform(SystemDisplayProbes());
    // Only the one that works: Qt would try the others first and say so.
    setenv("QT_QPA_PLATFORM", choice.Platform.c_str(), 1);
    return choice.Notice;
}
