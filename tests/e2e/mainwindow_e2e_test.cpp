// The user's first steps with Settings, on a real X display with a window
// manager: the main window comes up maximized and white, and each of the
// usual ways out of the program ends it cleanly.

#include "failurescreenshot.h"
#include "helpwindow.h"
#include "programdriver.h"
#include "testfile.h"
#include "waitfor.h"
#include "xserversession.h"

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <memory>
#include <string>

#ifndef QK_SETTINGS_PROGRAM
#error "QK_SETTINGS_PROGRAM must name the Settings executable under test"
#endif

namespace e2e {
namespace {

const QString kMainWindowTitle = QStringLiteral("Setup");
constexpr auto kExitTimeout = 10s;

std::string Describe(QRect r)
{
    return QStringLiteral("%1x%2 at (%3, %4)").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y()).toStdString();
}

std::string Describe(QColor c)
{
    return QStringLiteral("RGB(%1, %2, %3)").arg(c.red()).arg(c.green()).arg(c.blue()).toStdString();
}

// Where the "File" menu title sits: the first entry of the menu bar, which
// runs along the top of the client area, right under the title bar.
QPoint FileMenuTitle(const TProgramDriver& program, TWindowId window)
{
    return program.Geometry(window).topLeft() + QPoint(16, 10);
}

// Each test gets its own X server, window manager and program, so no test
// sees what another left on the screen.
class MainWindowOnScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        FSession = std::make_unique<TXServerSession>();
        FProgram = std::make_unique<TProgramDriver>(*FSession, TestFile(QK_SETTINGS_PROGRAM));
        FWindow = FProgram->WaitForWindow(kMainWindowTitle);
        // The help window comes by itself and takes the focus; the tests
        // start once it is up.
        WaitForHelpWindow(*FProgram);
    }

    void TearDown() override
    {
        if (FProgram) SaveScreenshotIfFailed(*FProgram);
    }

    std::unique_ptr<TXServerSession> FSession;
    std::unique_ptr<TProgramDriver> FProgram;
    TWindowId FWindow = 0;
};

TEST_F(MainWindowOnScreen, OpensMaximizedToTheWholeScreen)
{
    const QStringList wanted{QStringLiteral("_NET_WM_STATE_MAXIMIZED_VERT"),
                             QStringLiteral("_NET_WM_STATE_MAXIMIZED_HORZ")};
    auto isMaximized = [&] {
        const QStringList state = FProgram->WindowState(FWindow);
        return state.contains(wanted[0]) && state.contains(wanted[1]);
    };
    EXPECT_TRUE(WaitFor(isMaximized, 10s))
        << "_NET_WM_STATE is [" << FProgram->WindowState(FWindow).join(u", ").toStdString() << "]";

    // Maximized, openbox draws no side or bottom border, only the title bar
    // above; a few pixels of slack cover themes that draw a thin border.
    const QSize screen = FSession->ScreenSize();
    constexpr int frameSlack = 4;
    QRect client;
    auto fillsScreen = [&] {
        client = FProgram->Geometry(FWindow);
        return client.left() <= frameSlack && client.right() >= screen.width() - 1 - frameSlack &&
               client.bottom() >= screen.height() - 1 - frameSlack;
    };
    EXPECT_TRUE(WaitFor(fillsScreen, 10s))
        << "client area is " << Describe(client) << " on a " << screen.width() << "x" << screen.height() << " screen";
}

// Where it goes is the window manager's choice: openbox puts a window that
// it first mapped maximized at the corner of the screen.
TEST_F(MainWindowOnScreen, RestoredItTakesTheOuterSizeOfTheDescription)
{
    ASSERT_TRUE(WaitFor(
        [&] { return FProgram->WindowState(FWindow).contains(QStringLiteral("_NET_WM_STATE_MAXIMIZED_VERT")); }, 10s));
    // A double click on the title bar restores a maximized window in openbox.
    const QPoint titleBar = FProgram->Geometry(FWindow).topLeft() + QPoint(200, -10);
    FProgram->DoubleClick(titleBar);
    const QSize restored{981, 682};
    EXPECT_TRUE(WaitFor([&] { return FProgram->OuterGeometry(FWindow).size() == restored; }, 10s))
        << "outer bounds " << Describe(FProgram->OuterGeometry(FWindow));
}

TEST_F(MainWindowOnScreen, ClientAreaIsWhiteAwayFromTheCentre)
{
    const QRect client = FProgram->Geometry(FWindow);
    const int middle = client.center().y();
    const struct {
        const char* Where;
        QPoint Position;
    } probes[] = {
        {"near the left edge, halfway down", {client.left() + 8, middle}},
        {"near the right edge, halfway down", {client.right() - 8, middle}},
    };
    for (const auto& probe : probes) {
        SCOPED_TRACE(probe.Where);
        QColor seen;
        // The first paint may come after the window is mapped.
        EXPECT_TRUE(WaitFor([&] { return (seen = FProgram->Pixel(probe.Position)) == QColor(Qt::white); }, 10s))
            << "pixel at (" << probe.Position.x() << ", " << probe.Position.y() << ") is " << Describe(seen);
    }
}

// Ways a user ends the program; each must end it with exit status 0.
struct TExitRoute {
    const char* Name;
    std::function<void(TProgramDriver&, TWindowId)> Take;

    // Names the route in GoogleTest's messages.
    friend void PrintTo(const TExitRoute& route, std::ostream* out) { *out << route.Name; }
};

class ExitRoutes : public MainWindowOnScreen, public ::testing::WithParamInterface<TExitRoute> {};

void FileExitByKeyboard(TProgramDriver& program, TWindowId window)
{
    program.Activate(window);
    program.PressKeys(QStringLiteral("alt+f"));
    program.WaitForPopupMenu();
    program.PressKeys(QStringLiteral("e"));
}

void FileExitByMouse(TProgramDriver& program, TWindowId window)
{
    program.Activate(window);
    program.Click(FileMenuTitle(program, window));
    const QRect menu = program.Geometry(program.WaitForPopupMenu());

    // "Exit" is the menu's first entry. Qt acts on the entry under the
    // pointer, and learns of the pointer only from motion events that come in
    // late, so wait until the entry shows its hover highlight before clicking.
    const QPoint exitEntry = menu.topLeft() + QPoint(menu.width() / 2, 11);
    const QPoint entryMargin(menu.left() + 4, exitEntry.y());
    const QColor unhovered = program.Pixel(entryMargin);
    program.MovePointer(exitEntry);
    ASSERT_TRUE(program.WaitForPixelChange(entryMargin, unhovered))
        << "the first menu entry never showed a hover highlight";
    program.Click(exitEntry);
}

// Alt+F4 is openbox's own binding, so the window manager, not the program,
// asks the window to close, as with the close button of the title bar.
// Under load openbox now and then lets the keys pass and asks nothing (no
// close request reaches the program): a person whose Alt+F4 did nothing
// presses it again.
void CloseThroughWindowManager(TProgramDriver& program, TWindowId window)
{
    constexpr int presses = 3;
    for (int press = 1; press <= presses; ++press) {
        program.Activate(window);
        program.PressKeys(QStringLiteral("alt+F4"));
        if (press == presses || program.WaitForExit(3s) != TProcessExit::StillRunning()) return;
    }
}

TEST_P(ExitRoutes, EndsTheProgramWithStatusZero)
{
    GetParam().Take(*FProgram, FWindow);
    if (HasFatalFailure()) return;
    EXPECT_EQ(FProgram->WaitForExit(kExitTimeout), TProcessExit::ExitedWith(0));
}

INSTANTIATE_TEST_SUITE_P(UserEndsTheProgram, ExitRoutes,
                         ::testing::Values(TExitRoute{"FileExitByKeyboard", FileExitByKeyboard},
                                           TExitRoute{"FileExitByMouse", FileExitByMouse},
                                           TExitRoute{"CloseThroughWindowManager", CloseThroughWindowManager}),
                         [](const auto& route) { return std::string(route.param.Name); });

} // namespace
} // namespace e2e
