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

const QList<QRect> twoAlike{{0, 0, 1280, 1024}, {1280, 0, 1280, 1024}};
// A short monitor beside a wide one, their bottoms in line. Maximized on
// it, the board stands so high that the Upgrade Connector's popup, 58 rows
// above its panel's place, would reach above the monitor's top.
const QList<QRect> wideAndShort{{0, 0, 1920, 1080}, {1920, 440, 1024, 640}};

struct MonitorCase {
    const char* name;
    WindowManager windowManager;
    QList<QRect> monitors;
    int mainMonitor;  // the one the main window is maximized on
    int circle;       // in `circles`
    QPoint panel;     // where the description puts the circle's panel
    bool keptOnEdges; // the popup's place runs off the monitor
};

void PrintTo(const MonitorCase& c, std::ostream* out) { *out << c.name; }

const QPoint basePanel{272, 112};
const QPoint upgradePanel{248, 24};

const MonitorCase monitorCases[] = {
    {"openboxLeft", WindowManager::openbox, twoAlike, 0, 0, basePanel, false},
    {"openboxRight", WindowManager::openbox, twoAlike, 1, 0, basePanel, false},
    {"metacityLeft", WindowManager::metacity, twoAlike, 0, 0, basePanel, false},
    {"metacityRight", WindowManager::metacity, twoAlike, 1, 0, basePanel, false},
    {"openboxShortRightKeepsThePopupBelowItsTop", WindowManager::openbox, wideAndShort, 1, 2, upgradePanel, true},
};

class PopupsOnTwoMonitors : public HighlightOnScreen, public ::testing::WithParamInterface<MonitorCase> {
protected:
    PopupsOnTwoMonitors() : HighlightOnScreen(GetParam().windowManager, GetParam().monitors) {}

    void SetUp() override
    {
        HighlightOnScreen::SetUp();
        if (HasFatalFailure()) return;
        const QRect first = GetParam().monitors.first();
        // The main window opens where its designed place lies.
        ASSERT_TRUE(waitFor([&] { return program_.outerGeometry(window_) == first; }, 10s))
            << "the main window is not maximized on the first monitor";
        if (GetParam().mainMonitor == 0) return;
        takeMainWindowTo(GetParam().monitors[GetParam().mainMonitor]);
        if (HasFatalFailure()) return;
        findBoard();
    }

    // Where a double click or a drag takes the main window's caption.
    QPoint caption() const
    {
        const QRect outer = program_.outerGeometry(window_);
        return {outer.center().x(), (outer.top() + program_.geometry(window_).top()) / 2};
    }

    void takeMainWindowTo(const QRect& monitor)
    {
        const auto maximized = [&] {
            return program_.windowState(window_).contains(QStringLiteral("_NET_WM_STATE_MAXIMIZED_VERT"));
        };
        program_.doubleClick(caption());
        ASSERT_TRUE(waitFor([&] { return !maximized(); }, 10s)) << "a double click did not restore the window";
        const QPoint grip = caption();
        const QPoint corner = program_.outerGeometry(window_).topLeft();
        program_.drag(grip, grip + monitor.topLeft() + QPoint(40, 40) - corner);
        ASSERT_TRUE(waitFor([&] { return monitor.contains(program_.outerGeometry(window_).center()); }, 10s))
            << "the window was not dragged onto the monitor";
        program_.doubleClick(caption());
        ASSERT_TRUE(waitFor([&] { return program_.outerGeometry(window_) == monitor; }, 10s))
            << "the window is not maximized on the monitor";
    }
};

TEST_P(PopupsOnTwoMonitors, APopupOpensAtItsPlaceFromTheMainWindowsMonitorCornerAndStaysOnThatMonitor)
{
    const MonitorCase& c = GetParam();
    const QRect monitor = c.monitors[c.mainMonitor];
    const QRect box = onScreen(circles[c.circle].box);
    program_.movePointer({box.center().x(), box.bottom() + 40});
    program_.glidePointer(box.center());
    const QString title = QString::fromLatin1(circles[c.circle].title).remove(u'&');
    const WindowId popup = program_.waitForWindow(title);
    program_.settledGeometry(popup);
    const QRect outer = program_.outerGeometry(popup);
    const QRect unkept(unkeptPopupPlace(c.panel, monitor), outer.size());
    ASSERT_EQ(!monitor.contains(unkept), c.keptOnEdges) << "the case does not show what it is named for";
    EXPECT_EQ(outer.topLeft(), expectedPopupPlace(c.panel, outer.size(), monitor));
    EXPECT_TRUE(monitor.contains(outer));
}

INSTANTIATE_TEST_SUITE_P(Monitors, PopupsOnTwoMonitors, ::testing::ValuesIn(monitorCases),
                         [](const ::testing::TestParamInfo<MonitorCase>& info) { return info.param.name; });

} // namespace
} // namespace e2e
