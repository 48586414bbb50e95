#pragma once
// The help window comes up over the board by itself shortly after the
// program starts; tests of other things wait for it and put it away.

#include "programdriver.h"
#include "waitfor.h"

#include <gtest/gtest.h>

namespace e2e {

inline const QString helpWindowTitle = QStringLiteral("Instructions for Settings utility");

// Waits for the help window and closes it with its title bar's close box
// (Alt+F4 in openbox), which only hides it.
inline void closeHelpWindow(ProgramDriver &program)
{
    program.activate(program.waitForWindow(helpWindowTitle));
    program.pressKeys(QStringLiteral("alt+F4"));
    ASSERT_TRUE(waitFor([&] { return !program.showsWindow(helpWindowTitle); }, 10s)) << "the help window stayed";
}

} // namespace e2e
