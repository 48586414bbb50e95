#pragma once
#include <functional>
#include <string>

// What the program can learn, before Qt starts, about the displays it could
// show its windows on. Each question is asked only when its answer matters,
// so an X display that answers costs no look for Wayland.
struct TDisplayProbes {
    std::function<std::string(const char* name)> Variable;          // empty when unset
    std::function<bool(const std::string& display)> XAnswers;       // a DISPLAY value
    std::function<bool(const std::string& display)> WaylandAnswers; // a WAYLAND_DISPLAY value
    std::function<bool()> QtHasWayland;                             // Qt's Wayland platform is installed
};

// Qt's platform for the program's windows, and the line, if any, that the
// user should read about it.
struct TPlatformChoice {
    std::string Platform;
    std::string Notice;
};

// X, through the desktop's X server (XWayland on a Wayland desktop), when
// one answers: only there do the popups open where the board puts them.
// Otherwise Wayland, when a Wayland display answers and Qt can show windows
// on it. A list the user gave in QT_QPA_PLATFORM ("xcb;wayland", as Qt
// reads it) is tried in its own order instead. Throws std::runtime_error
// with one line naming why each platform tried cannot be used, and, on a
// Wayland desktop, which packages would make one usable.
TPlatformChoice ChoosePlatform(const TDisplayProbes& probes);

// Chooses with the real environment and tells Qt through QT_QPA_PLATFORM.
// Call before Qt starts. Returns the notice for the user, or empty.
std::string ChooseWindowPlatform();
