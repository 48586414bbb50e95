// The circles from the keyboard, on a real desktop under openbox and under
// metacity: Tab and Shift+Tab on the main window move a focus frame from
// circle to circle in the order of the kind menus, and Return on the framed
// circle opens its popup pinned, as choosing its menu entry does.

#include "highlightonscreen.h"

#include <set>

namespace e2e {
namespace {

class CircleKeysOnDesktop : public HighlightOnScreen, public ::testing::WithParamInterface<TWindowManager> {
protected:
    CircleKeysOnDesktop() : HighlightOnScreen(GetParam()) {}

    // A click on a quiet part of the main window, below the board picture,
    // gives it the keyboard as a hand would.
    void ClickMainWindow()
    {
        const QRect client = FProgram.Geometry(FWindow);
        FProgram.Click({client.left() + 10, client.bottom() - 10});
        FProgram.WaitUntilActive(FWindow);
    }

    // The circles whose focus frame shows: two of its corners, which lie
    // outside the ring, differ from the board at rest.
    std::set<int> FramedCircles(const QImage& atRest) const
    {
        const QImage screen = FProgram.Screenshot();
        std::set<int> framed;
        for (int i = 0; i < int(std::size(kCircles)); ++i) {
            const QRect box = OnScreen(kCircles[i].Box);
            const QPoint corners[] = {box.topLeft() + QPoint(2, 2), box.bottomRight() - QPoint(2, 2)};
            if (std::all_of(std::begin(corners), std::end(corners),
                            [&](QPoint p) { return screen.pixel(p) != atRest.pixel(p); }))
                framed.insert(i);
        }
        return framed;
    }

    bool FrameMovesTo(int circleIndex, const QImage& atRest) const
    {
        return WaitFor([&] { return FramedCircles(atRest) == std::set<int>{circleIndex}; }, 10s);
    }
};

TEST_P(CircleKeysOnDesktop, TabMovesTheFocusFrameAlongTheKindMenusAndReturnOpensTheFramedCirclesPopupPinned)
{
    ClickMainWindow();
    const QImage atRest = FProgram.Screenshot();

    // Settings, then Options, as the menu bar lists them: the order of the
    // table of circles. Round the end to the first, and back again.
    for (int step = 0; step <= int(std::size(kCircles)); ++step) {
        const int expected = step % int(std::size(kCircles));
        FProgram.PressKeys(QStringLiteral("Tab"));
        ASSERT_TRUE(FrameMovesTo(expected, atRest))
            << "Tab " << step + 1 << " did not frame " << kCircles[expected].Title;
    }
    FProgram.PressKeys(QStringLiteral("shift+Tab"));
    const int last = int(std::size(kCircles)) - 1;
    ASSERT_TRUE(FrameMovesTo(last, atRest)) << "Shift+Tab did not go back round the start";

    // Return opens the popup and gives it the keyboard.
    const QString title = QStringLiteral("Counter/Timer Connector");
    FProgram.PressKeys(QStringLiteral("Return"));
    const TWindowId popup = FProgram.WaitForWindow(title);
    FProgram.WaitUntilActive(popup);

    // Back on the main window the frame is on the circle again; Return now
    // closes the popup, which only a pinned popup's marked entry does.
    ClickMainWindow();
    ASSERT_TRUE(FProgram.ShowsWindow(title)) << "the popup closed as the main window took the keyboard";
    ASSERT_TRUE(FrameMovesTo(last, atRest)) << "the focus did not come back to the circle";
    FProgram.PressKeys(QStringLiteral("Return"));
    EXPECT_TRUE(WaitFor([&] { return !FProgram.ShowsWindow(title); }, 10s)) << "Return left the popup open";
}

INSTANTIATE_TEST_SUITE_P(, CircleKeysOnDesktop, ::testing::Values(TWindowManager::Openbox, TWindowManager::Metacity),
                         WindowManagerName);

} // namespace
} // namespace e2e
