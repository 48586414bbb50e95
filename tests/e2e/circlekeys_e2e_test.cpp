// The circles from the keyboard, on a real desktop under openbox and under
// metacity: Tab and Shift+Tab on the main window move a focus frame from
// circle to circle in the order of the kind menus, and Return on the framed
// circle opens its popup pinned, as choosing its menu entry does.

#include "highlightonscreen.h"

#include <set>

namespace e2e {
namespace {

std::string windowManagerName(const ::testing::TestParamInfo<WindowManager>& info) { return nameOf(info.param); }

class CircleKeysOnDesktop : public HighlightOnScreen, public ::testing::WithParamInterface<WindowManager> {
protected:
    CircleKeysOnDesktop() : HighlightOnScreen(GetParam()) {}

    // A click on a quiet part of the main window, below the board picture,
    // gives it the keyboard as a hand would.
    void clickMainWindow()
    {
        const QRect client = program_.geometry(window_);
        program_.click({client.left() + 10, client.bottom() - 10});
        program_.waitUntilActive(window_);
    }

    // The circles whose focus frame shows: two of its corners, which lie
    // outside the ring, differ from the board at rest.
    std::set<int> framedCircles(const QImage& atRest) const
    {
        const QImage screen = program_.screenshot();
        std::set<int> framed;
        for (int i = 0; i < int(std::size(circles)); ++i) {
            const QRect box = onScreen(circles[i].box);
            const QPoint corners[] = {box.topLeft() + QPoint(2, 2), box.bottomRight() - QPoint(2, 2)};
            if (std::all_of(std::begin(corners), std::end(corners),
                            [&](QPoint p) { return screen.pixel(p) != atRest.pixel(p); }))
                framed.insert(i);
        }
        return framed;
    }

    bool frameMovesTo(int circleIndex, const QImage& atRest) const
    {
        return waitFor([&] { return framedCircles(atRest) == std::set<int>{circleIndex}; }, 10s);
    }
};

TEST_P(CircleKeysOnDesktop, TabMovesTheFocusFrameAlongTheKindMenusAndReturnOpensTheFramedCirclesPopupPinned)
{
    clickMainWindow();
    const QImage atRest = program_.screenshot();

    // Settings, then Options, as the menu bar lists them: the order of the
    // table of circles. Round the end to the first, and back again.
    for (int step = 0; step <= int(std::size(circles)); ++step) {
        const int expected = step % int(std::size(circles));
        program_.pressKeys(QStringLiteral("Tab"));
        ASSERT_TRUE(frameMovesTo(expected, atRest))
            << "Tab " << step + 1 << " did not frame " << circles[expected].title;
    }
    program_.pressKeys(QStringLiteral("shift+Tab"));
    const int last = int(std::size(circles)) - 1;
    ASSERT_TRUE(frameMovesTo(last, atRest)) << "Shift+Tab did not go back round the start";

    // Return opens the popup and gives it the keyboard.
    const QString title = QStringLiteral("Counter/Timer Connector");
    program_.pressKeys(QStringLiteral("Return"));
    const WindowId popup = program_.waitForWindow(title);
    program_.waitUntilActive(popup);

    // Back on the main window the frame is on the circle again; Return now
    // closes the popup, which only a pinned popup's marked entry does.
    clickMainWindow();
    ASSERT_TRUE(program_.showsWindow(title)) << "the popup closed as the main window took the keyboard";
    ASSERT_TRUE(frameMovesTo(last, atRest)) << "the focus did not come back to the circle";
    program_.pressKeys(QStringLiteral("Return"));
    EXPECT_TRUE(waitFor([&] { return !program_.showsWindow(title); }, 10s)) << "Return left the popup open";
}

INSTANTIATE_TEST_SUITE_P(, CircleKeysOnDesktop, ::testing::Values(WindowManager::openbox, WindowManager::metacity),
                         windowManagerName);

} // namespace
} // namespace e2e
