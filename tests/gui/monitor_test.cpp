// Windows on a desktop of two monitors side by side: a wide one (1920 x
// 1080, the primary) on the left and a squarer one (1280 x 1024) on its
// right, as the offscreen screens of QK_TEST_SCREENS lay them out (the
// platform makes the first by name, "left", the primary).
#include <gtest/gtest.h>

#include "gui/forms/application.h"
#include "gui/forms/form.h"
#include "gui/forms/screen.h"
#include "support/uitest.h"

namespace {

const TRect kWide = Bounds(0, 0, 1920, 1080);
const TRect kSquare = Bounds(1920, 0, 1280, 1024);

TEST(TwoMonitors, AWindowBelongsToTheMonitorThatHoldsTheMostOfIt)
{
    ASSERT_EQ(Screen->PrimaryMonitor().BoundsRect(), kWide);
    const struct {
        const char* name;
        TRect window;
        TRect monitor;
    } cases[] = {
        {"on the wide one", Bounds(100, 100, 400, 300), kWide},
        {"on the square one", Bounds(2000, 100, 400, 300), kSquare},
        {"across the seam, mostly on the square one", Bounds(1800, 100, 400, 300), kSquare},
        {"across the seam, mostly on the wide one", Bounds(1700, 100, 400, 300), kWide},
        {"below the square one, beside the wide one's bottom", Bounds(1900, 1030, 400, 40), kWide},
        {"on neither", Bounds(4000, 2000, 400, 300), kWide},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Screen->MonitorFromRect(c.window).BoundsRect(), c.monitor);
        TForm form(nullptr);
        form.SetBounds(c.window.Left, c.window.Top, c.window.Width(), c.window.Height());
        EXPECT_EQ(form.Monitor().BoundsRect(), c.monitor);
    }
}

// A window centred on the screen is centred on the monitor the user works
// on, the one that holds the main window, not across the seam of the two.
TEST(TwoMonitors, AWindowCentredOnTheScreenIsCentredOnTheMainWindowsMonitor)
{
    const struct {
        const char* name;
        int mainLeft;
        TPoint expected; // where a 200 x 100 form shows
    } cases[] = {
        {"main window on the wide one", 100, {(1920 - 200) / 2, (1080 - 100) / 2}},
        {"main window on the square one", 2000, {1920 + (1280 - 200) / 2, (1024 - 100) / 2}},
    };
    for (const auto position : {poScreenCenter, poDesktopCenter}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            TForm* mainForm = nullptr;
            Application->CreateForm(mainForm);
            ASSERT_EQ(Application->MainForm(), mainForm);
            mainForm->SetBounds(c.mainLeft, 100, 800, 600);
            {
                TForm form(nullptr);
                form.SetPosition(position);
                form.SetBounds(0, 0, 200, 100);
                form.Show();
                uitest::ProcessEvents();
                EXPECT_EQ((TPoint{form.Left(), form.Top()}), c.expected);
            }
            delete mainForm;
        }
    }
}

} // namespace
