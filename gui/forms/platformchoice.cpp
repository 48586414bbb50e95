#include "gui/forms/platformchoice.h"

#include <cstdlib>

void ChooseWindowPlatform()
{
    // Not overwriting: an empty QT_QPA_PLATFORM is unset for Qt too.
    const char* chosen = std::getenv("QT_QPA_PLATFORM");
    if (chosen && *chosen) return;
    setenv("QT_QPA_PLATFORM", "xcb", 1);
}
