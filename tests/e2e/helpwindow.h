#pragma once
// The help window comes up over the board by itself shortly after the
// program starts; tests of other things wait for it and put it away.

#include "programdriver.h"
#include "waitfor.h"

#include <gtest/gtest.h>

namespace e2e {

inline const QString helpWindowTitle = QStringLiteral("Instructions for Settings utility");

// Waits until the help window has come by itself and the window manager
// has made it the active window as the program asked: only then does the
// focus stay where a test puts it.
inline WindowId waitForHelpWindow(ProgramDriver& program)
{
    const WindowId help = program.waitForWindow(helpWindowTitle);
    program.waitUntilActive(help);
    return help;
}

// Waits for the help window and closes it with its title bar's close box,
// which only hides it. A click, not Alt+F4: now and then openbox let that
// key go by for a window that had just come up.
inline void closeHelpWindow(ProgramDriver& program)
{
    program.click(program.closeButton(waitForHelpWindow(program)));
    ASSERT_TRUE(waitFor([&] { return !program.showsWindow(helpWindowTitle); }, 10s)) << "the help window stayed";
}

} // namespace e2e
