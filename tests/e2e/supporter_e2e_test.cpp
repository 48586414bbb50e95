// The header title, the help window and the support window on the real
// screen: the help window comes by itself, Enter or Esc in it start the
// tour, and the Help menu brings both windows back.

#include "boardonscreen.h"
#include "failurescreenshot.h"
#include "helpwindow.h"
#include "programdriver.h"
#include "testfile.h"
#include "waitfor.h"
#include "xserversession.h"

#include <gtest/gtest.h>

#ifndef QK_SETTINGS_PROGRAM
#error "QK_SETTINGS_PROGRAM must name the Settings executable under test"
#endif

namespace e2e {
namespace {

const QString helpTitle = helpWindowTitle;
const QString supportTitle = QStringLiteral("Technical Support");

bool dark(QRgb pixel) { return qGray(pixel) < 96; }

class SupporterOnScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        window_ = program_.waitForWindow(QStringLiteral("Setup"));
        help_ = waitForHelpWindow(program_); // nobody asked for it
    }

    void TearDown() override { saveScreenshotIfFailed(program_); }

    // Presses a key in a window of the program and waits for it to go.
    void pressKeyToHide(WindowId window, const QString& title, const char* key)
    {
        program_.activate(window);
        program_.pressKeys(QString::fromLatin1(key));
        EXPECT_TRUE(waitFor([&] { return !program_.showsWindow(title); }, 10s))
            << key << " left " << title.toStdString();
    }

    // Start in the help window, pressed with a key, hides it and opens the
    // first circle's popup, pinned; the program makes that popup the active
    // window, and only once it is does the focus stay where a test puts it.
    void startTourWith(const char* key)
    {
        pressKeyToHide(help_, helpTitle, key);
        program_.waitUntilActive(program_.waitForWindow(QStringLiteral("Base Address")));
    }

    // Chooses an entry of the Help menu by its accelerator.
    WindowId chooseFromHelp(const char* key, const QString& title)
    {
        program_.activate(window_);
        program_.pressKeys(QStringLiteral("alt+h"));
        program_.waitForPopupMenu();
        program_.pressKeys(QString::fromLatin1(key));
        return program_.waitForWindow(title);
    }

    XServerSession session_;
    ProgramDriver program_{session_, TestFile(QK_SETTINGS_PROGRAM)};
    WindowId window_ = 0;
    WindowId help_ = 0;
};

TEST_F(SupporterOnScreen, TheHeaderTitleStandsCentredAcrossTheTopOfTheMainWindow)
{
    const QRect client = program_.geometry(window_);
    QRect text;
    const bool shown = waitFor(
        [&] {
            const QImage screen = program_.screenshot();
            const int top = firstWhiteRow(screen, client);
            text = QRect();
            for (int y = top; top >= 0 && y < top + 40; ++y)
                for (int x = client.left(); x <= client.right(); ++x)
                    if (dark(screen.pixel(x, y))) text |= QRect(x, y, 1, 1);
            return text.width() > 200;
        },
        10s);
    ASSERT_TRUE(shown) << "no header text under the menu bar";
    EXPECT_NEAR(text.center().x(), client.center().x(), 3);
    EXPECT_GT(text.height(), 15) << "an 18-point title";
}

TEST_F(SupporterOnScreen, EnterInTheHelpWindowHidesItAndTheMainWindowGoesOn)
{
    startTourWith("Return");
    EXPECT_TRUE(program_.showsWindow(QStringLiteral("Setup")));
}

TEST_F(SupporterOnScreen, TheHelpMenuShowsTheHelpWindowAgainAndEscHidesIt)
{
    startTourWith("Return");
    const WindowId again = chooseFromHelp("o", helpTitle);
    pressKeyToHide(again, helpTitle, "Escape");
}

TEST_F(SupporterOnScreen, TechnicalSupportShowsTheSupportWindowAndEscHidesIt)
{
    startTourWith("Return");
    const WindowId support = chooseFromHelp("t", supportTitle);
    EXPECT_EQ(program_.geometry(support).size(), QSize(305, 122));
    pressKeyToHide(support, supportTitle, "Escape");
}

} // namespace
} // namespace e2e
