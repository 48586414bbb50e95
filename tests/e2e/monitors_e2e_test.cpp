// The popups of a main window maximized on one of two monitors side by
// side: a popup opens where it would on a single monitor of that size,
// moved by that monitor's corner, and is kept on that monitor's edges. The
// pointer glides onto the circles; the window reaches the other monitor as
// a user takes it there: restored by a double click on its caption, dragged
// across by the caption, maximized again by a double click.

#include "highlightonscreen.h"

#include <ostream>

namespace e2e {
namespace {

const QList<QRect> kTwoAlike{{0, 0, 1280, 1024}, {1280, 0, 1280, 1024}};
// A short monitor beside a wide one, their bottoms in line. Maximized on
// it, the board stands so high that the Upgrade Connector's popup, 58 rows
// above its panel's place, would reach above the monitor's top.
const QList<QRect> kWideAndShort{{0, 0, 1920, 1080}, {1920, 440, 1024, 640}};

struct TMonitorCase {
    const char* Name;
    TWindowManager WindowManager;
    QList<QRect> Monitors;
    int MainMonitor;  // the one the main window is maximized on
    int Circle;       // in `kCircles`
    QPoint Panel;     // where the description puts the circle's panel
    bool KeptOnEdges; // the popup's place runs off the monitor
};

void PrintTo(const TMonitorCase& c, std::ostream* out) { *out << c.Name; }

const QPoint kBasePanel{272, 112};
const QPoint kUpgradePanel{248, 24};

const TMonitorCase kMonitorCases[] = {
    {"openboxLeft", TWindowManager::Openbox, kTwoAlike, 0, 0, kBasePanel, false},
    {"openboxRight", TWindowManager::Openbox, kTwoAlike, 1, 0, kBasePanel, false},
    {"metacityLeft", TWindowManager::Metacity, kTwoAlike, 0, 0, kBasePanel, false},
    {"metacityRight", TWindowManager::Metacity, kTwoAlike, 1, 0, kBasePanel, false},
    {"openboxShortRightKeepsThePopupBelowItsTop", TWindowManager::Openbox, kWideAndShort, 1, 2, kUpgradePanel, true},
};

class PopupsOnTwoMonitors : public HighlightOnScreen, public ::testing::WithParamInterface<TMonitorCase> {
protected:
    PopupsOnTwoMonitors() : HighlightOnScreen(GetParam().WindowManager, GetParam().Monitors) {}

    void SetUp() override
    {
        HighlightOnScreen::SetUp();
        if (HasFatalFailure()) return;
        const QRect first = GetParam().Monitors.first();
        // The main window opens where its designed place lies.
        ASSERT_TRUE(WaitFor([&] { return FProgram.OuterGeometry(FWindow) == first; }, 10s))
            << "the main window is not maximized on the first monitor";
        if (GetParam().MainMonitor == 0) return;
        TakeMainWindowTo(GetParam().Monitors[GetParam().MainMonitor]);
        if (HasFatalFailure()) return;
        FindBoard();
    }

    // Where a double click or a drag takes the main window's caption.
    QPoint Caption() const
    {
        const QRect outer = FProgram.OuterGeometry(FWindow);
        return {outer.center().x(), (outer.top() + FProgram.Geometry(FWindow).top()) / 2};
    }

    void TakeMainWindowTo(const QRect& monitor)
    {
        const auto maximized = [&] {
            return FProgram.WindowState(FWindow).contains(QStringLiteral("_NET_WM_STATE_MAXIMIZED_VERT"));
        };
        FProgram.DoubleClick(Caption());
        ASSERT_TRUE(WaitFor([&] { return !maximized(); }, 10s)) << "a double click did not restore the window";
        const QPoint grip = Caption();
        const QPoint corner = FProgram.OuterGeometry(FWindow).topLeft();
        FProgram.Drag(grip, grip + monitor.topLeft() + QPoint(40, 40) - corner);
        ASSERT_TRUE(WaitFor([&] { return monitor.contains(FProgram.OuterGeometry(FWindow).center()); }, 10s))
            << "the window was not dragged onto the monitor";
        FProgram.DoubleClick(Caption());
        ASSERT_TRUE(WaitFor([&] { return FProgram.OuterGeometry(FWindow) == monitor; }, 10s))
            << "the window is not maximized on the monitor";
    }
};

TEST_P(PopupsOnTwoMonitors, APopupOpensAtItsPlaceFromTheMainWindowsMonitorCornerAndStaysOnThatMonitor)
{
    const TMonitorCase& c = GetParam();
    const QRect monitor = c.Monitors[c.MainMonitor];
    const QRect box = OnScreen(kCircles[c.Circle].Box);
    FProgram.MovePointer({box.center().x(), box.bottom() + 40});
    FProgram.GlidePointer(box.center());
    const QString title = QString::fromLatin1(kCircles[c.Circle].Title).remove(u'&');
    const TWindowId popup = FProgram.WaitForWindow(title);
    FProgram.SettledGeometry(popup);
    const QRect outer = FProgram.OuterGeometry(popup);
    const QRect unkept(UnkeptPopupPlace(c.Panel, monitor), outer.size());
    ASSERT_EQ(!monitor.contains(unkept), c.KeptOnEdges) << "the case does not show what it is named for";
    EXPECT_EQ(outer.topLeft(), ExpectedPopupPlace(c.Panel, outer.size(), monitor));
    EXPECT_TRUE(monitor.contains(outer));
}

INSTANTIATE_TEST_SUITE_P(Monitors, PopupsOnTwoMonitors, ::testing::ValuesIn(kMonitorCases),
                         [](const ::testing::TestParamInfo<TMonitorCase>& info) { return info.param.Name; });

} // namespace
} // namespace e2e
