// Runs a test executable inside one application object, on the offscreen
// platform unless a display was asked for (or on the offscreen screens that
// QK_TEST_SCREENS describes), each test checked for the windows it left
// behind.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/template.h"
#include "gui/forms/application.h"
#include "setupctrls/setupctrls.h"
#include "support/besidethistest.h"
#include "support/leftwindowscheck.h"

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new TLeftWindowsCheck);
#ifdef QK_TEST_SCREENS
    // These tests need the offscreen platform's screens as the file describes them.
    const std::string platform = "offscreen:configfile=" + BesideThisTest(QK_TEST_SCREENS);
    setenv("QT_QPA_PLATFORM", platform.c_str(), 1);
#else
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
#endif
    RegisterSetupControls();
    TMainForm::Register();
    TApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
