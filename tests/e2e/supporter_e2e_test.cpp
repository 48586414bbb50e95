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

const QString kHelpTitle = kHelpWindowTitle;
const QString kSupportTitle = QStringLiteral("Technical Support");

bool Dark(QRgb pixel) { return qGray(pixel) < 96; }

class SupporterOnScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        FWindow = FProgram.WaitForWindow(QStringLiteral("Setup"));
        FHelp = WaitForHelpWindow(FProgram); // nobody asked for it
    }

    void TearDown() override { SaveScreenshotIfFailed(FProgram); }

    // Presses a key in a window of the program and waits for it to go.
    void PressKeyToHide(TWindowId window, const QString& title, const char* key)
    {
        FProgram.Activate(window);
        FProgram.PressKeys(QString::fromLatin1(key));
        EXPECT_TRUE(WaitFor([&] { return !FProgram.ShowsWindow(title); }, 10s))
            << key << " left " << title.toStdString();
    }

    // Start in the help window, pressed with a key, hides it and opens the
    // first circle's popup, pinned; the program makes that popup the active
    // window, and only once it is does the focus stay where a test puts it.
    void StartTourWith(const char* key)
    {
        PressKeyToHide(FHelp, kHelpTitle, key);
        FProgram.WaitUntilActive(FProgram.WaitForWindow(QStringLiteral("Base Address")));
    }

    // Chooses an entry of the Help menu by its accelerator.
    TWindowId ChooseFromHelp(const char* key, const QString& title)
    {
        FProgram.Activate(FWindow);
        FProgram.PressKeys(QStringLiteral("alt+h"));
        FProgram.WaitForPopupMenu();
        FProgram.PressKeys(QString::fromLatin1(key));
        return FProgram.WaitForWindow(title);
    }

    TXServerSession FSession;
    TProgramDriver FProgram{FSession, TestFile(QK_SETTINGS_PROGRAM)};
    TWindowId FWindow = 0;
    TWindowId FHelp = 0;
};

TEST_F(SupporterOnScreen, TheHeaderTitleStandsCentredAcrossTheTopOfTheMainWindow)
{
    const QRect client = FProgram.Geometry(FWindow);
    QRect text;
    const bool shown = WaitFor(
        [&] {
            const QImage screen = FProgram.Screenshot();
            const int top = FirstWhiteRow(screen, client);
            text = QRect();
            for (int y = top; top >= 0 && y < top + 40; ++y)
                for (int x = client.left(); x <= client.right(); ++x)
                    if (Dark(screen.pixel(x, y))) text |= QRect(x, y, 1, 1);
            return text.width() > 200;
        },
        10s);
    ASSERT_TRUE(shown) << "no header text under the menu bar";
    EXPECT_NEAR(text.center().x(), client.center().x(), 3);
    EXPECT_GT(text.height(), 15) << "an 18-point title";
}

TEST_F(SupporterOnScreen, EnterInTheHelpWindowHidesItAndTheMainWindowGoesOn)
{
    StartTourWith("Return");
    EXPECT_TRUE(FProgram.ShowsWindow(QStringLiteral("Setup")));
}

TEST_F(SupporterOnScreen, TheHelpMenuShowsTheHelpWindowAgainAndEscHidesIt)
{
    StartTourWith("Return");
    const TWindowId again = ChooseFromHelp("o", kHelpTitle);
    PressKeyToHide(again, kHelpTitle, "Escape");
}

TEST_F(SupporterOnScreen, TechnicalSupportShowsTheSupportWindowAndEscHidesIt)
{
    StartTourWith("Return");
    const TWindowId support = ChooseFromHelp("t", kSupportTitle);
    EXPECT_EQ(FProgram.Geometry(support).size(), QSize(305, 122));
    PressKeyToHide(support, kSupportTitle, "Escape");
}

} // namespace
} // namespace e2e
