// Runs the class library's tests inside one application object, on the
// offscreen platform unless a display was asked for, each checked for the
// windows it left behind.
#include <gtest/gtest.h>

#include <cstdlib>

#include "gui/forms/application.h"
#include "gui/forms/standardkinds.h"
#include "support/leftwindowscheck.h"

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new TLeftWindowsCheck);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    RegisterStandardKinds();
    TApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
