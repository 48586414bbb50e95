// The popups and the help window on a desktop of two monitors side by side:
// a wide one (1920 x 1080, the primary) on the left and a squarer one
// (1280 x 1024) on its right. The places the board gives are counted from
// the corner of the monitor that holds the board's window, and a popup is
// kept on that monitor's edges.
#include <gtest/gtest.h>

#include <optional>

#include "circleboard.h"
#include "gui/forms/application.h"
#include "setupctrls/helpform.h"
#include "setupctrls/manualtimersource.h"
#include "setupctrls/popupform.h"
#include "setupctrls/radiopanel.h"
#include "setupctrls/setupsupporter.h"

namespace {

const TRect kWide = Bounds(0, 0, 1920, 1080);
const TRect kSquare = Bounds(1920, 0, 1280, 1024);

// In an expected place: the popup's far edge on the monitor's far edge.
constexpr int kFar = -1;

struct PlaceCase {
    const char* name;
    TRect monitor;               // the one the board's window stands on
    std::optional<TPoint> panel; // where the description puts it; none: a circle without one
    TPoint expected;             // the popup's outer top-left
};

const PlaceCase kPlaces[] = {
    {"wide, the panel's place", kWide, TPoint{40, 30}, {40, 30}},
    {"square, the panel's place from its corner", kSquare, TPoint{40, 30}, {1960, 30}},
    {"square, 38 rows below the board without a panel", kSquare, std::nullopt, {1920, 238}},
    {"wide, off its bottom", kWide, TPoint{40, 1000}, {40, kFar}},
    {"square, off its shorter bottom", kSquare, TPoint{40, 1000}, {1960, kFar}},
    {"square, off its right edge", kSquare, TPoint{1250, 30}, {kFar, 30}},
    {"wide, off its right edge, not onto the square one", kWide, TPoint{1900, 30}, {kFar, 30}},
    {"square, left of it, not onto the wide one", kSquare, TPoint{-300, -400}, {1920, 0}},
};

class TwoMonitors : public ::testing::Test {
protected:
    void SetUp() override { uitest::LearnFrame(bsSizeToolWin); }
};

TEST_F(TwoMonitors, APopupOpensAtItsPlaceFromTheCornerOfTheBoardsMonitorAndStaysOnIt)
{
    for (const auto& c : kPlaces) {
        SCOPED_TRACE(c.name);
        TCircleBoard board;
        board.form.SetLeft(c.monitor.Left + 100);
        auto* circle = board.AddCircle("&Spot");
        if (c.panel) {
            auto* panel = new TRadioPanel(&board.form);
            panel->SetParent(&board.form);
            panel->SetBounds(c.panel->X, c.panel->Y, 100, 40);
            circle->SetRadioPanel(panel);
        }
        board.Paint();
        uitest::MovePointerTo(QPoint(c.monitor.Right - 1, c.monitor.Bottom - 1));
        circle->Perform(CM_MOUSEENTER, 0, 0);
        uitest::ProcessEvents();
        auto* popup = circle->Popup();
        ASSERT_NE(popup, nullptr);
        const int left = c.expected.X == kFar ? c.monitor.Right - popup->Width() : c.expected.X;
        const int top = c.expected.Y == kFar ? c.monitor.Bottom - popup->Height() : c.expected.Y;
        EXPECT_EQ((TPoint{popup->Left(), popup->Top()}), (TPoint{left, top}));
        popup->Hide();
    }
}

// The help window grows with the monitor the user reads the board on: by
// 2.4 on the wide one, by 1.6 on the square one.
TEST_F(TwoMonitors, TheHelpWindowGrowsWithTheMonitorThatHoldsTheMainWindow)
{
    const struct {
        const char* name;
        TRect monitor;
        int clientWidth, clientHeight;
    } cases[] = {
        {"wide", kWide, 732, 331},
        {"square", kSquare, 488, 221},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TManualTimers timers;
        TForm* mainWindow = nullptr;
        Application->CreateForm(mainWindow);
        mainWindow->SetBounds(c.monitor.Left + 100, 100, 800, 600);
        auto* supporter = new TSetupSupporter(mainWindow);
        bool done = true;
        supporter->AppIdle(Application, done);
        ASSERT_NE(supporter->HelpForm(), nullptr);
        EXPECT_EQ(supporter->HelpForm()->ClientWidth(), c.clientWidth);
        EXPECT_EQ(supporter->HelpForm()->ClientHeight(), c.clientHeight);
        delete mainWindow;
    }
}

} // namespace
