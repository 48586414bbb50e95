#pragma once
// The help window comes up over the board by itself shortly after the
// program starts; tests of other things wait for it and put it away.

#include "programdriver.h"
#include "waitfor.h"

#include <gtest/gtest.h>

namespace e2e {

inline const QString kHelpWindowTitle = QStringLiteral("Instructions for Settings utility");

// Waits until the help window has come by itself and the window manager
// has made it the active window as the program asked: only then does the
// focus stay where a test puts it.
inline TWindowId WaitForHelpWindow(TProgramDriver& program)
{
    const TWindowId help = program.WaitForWindow(kHelpWindowTitle);
    program.WaitUntilActive(help);
    return help;
}

// Waits for the help window and closes it with its title bar's close box,
// which only hides it. A click, not Alt+F4: now and then openbox let that
// key go by for a window that had just come up.
inline void CloseHelpWindow(TProgramDriver& program)
{
    program.Click(program.CloseButton(WaitForHelpWindow(program)));
    ASSERT_TRUE(WaitFor([&] { return !program.ShowsWindow(kHelpWindowTitle); }, 10s)) << "the help window stayed";
}

} // namespace e2e
