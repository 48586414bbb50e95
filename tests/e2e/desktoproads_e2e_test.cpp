// The user's roads through the program on a real desktop, under openbox and
// under metacity, driven as a hand drives them: the pointer glides a pixel
// or two at a time across frames and captions, keys are real keys, and the
// test never activates a window that the program must activate itself.

#include "calculatoronscreen.h"
#include "testfile.h"

#include <algorithm>
#include <functional>

namespace e2e {
namespace {

// The popups' client heights: the panel, 32 rows for the gap and buttons,
// the text box (58 rows on both) and the 19-row status bar.
constexpr int basePopupHeight = 153 + 32 + 58 + 19;
constexpr int irqPopupHeight = 230 + 32 + 58 + 19;

std::string text(const QRect& r)
{
    return QStringLiteral("%1 x %2 at (%3, %4)").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y()).toStdString();
}

std::string windowManagerName(const ::testing::TestParamInfo<WindowManager>& info) { return nameOf(info.param); }

const auto bothWindowManagers = ::testing::Values(WindowManager::openbox, WindowManager::metacity);

class RoadsOnDesktop : public CalculatorOnScreen, public ::testing::WithParamInterface<WindowManager> {
protected:
    RoadsOnDesktop() : CalculatorOnScreen(GetParam()) {}

    void SetUp() override
    {
        CalculatorOnScreen::SetUp();
        if (HasFatalFailure()) return;
        settingsMenuAtStart_ = settingsMenu();
    }

    // Rests the pointer on a circle, gliding onto it from a quiet spot of the
    // board below it, and waits for the circle's popup.
    WindowId hover(int circleIndex, const QString& title)
    {
        const QRect box = onScreen(circles[circleIndex].box);
        program_.movePointer({box.center().x(), box.bottom() + 40});
        program_.glidePointer(box.center());
        const WindowId popup = program_.waitForWindow(title);
        const QRect client = program_.settledGeometry(popup);
        client_ = client.topLeft();
        clientSize_ = client.size();
        return popup;
    }

    // Hovers "Base Address" and jumps straight onto its popup, which pins
    // the popup until the pointer leaves it.
    QRect pinByMovingOnto()
    {
        const QRect outer = program_.outerGeometry(hover(0, basePopup));
        program_.movePointer(outer.center());
        program_.glidePointer(outer.center() + QPoint(6, 6));
        EXPECT_TRUE(program_.showsWindow(basePopup)) << "the popup closed as the pointer moved onto it";
        return outer;
    }

    // The Settings menu as it looks now, opened from the keyboard after a
    // click on a quiet part of the main window.
    QImage settingsMenu()
    {
        const QRect client = program_.geometry(window_);
        program_.click({client.right() - 20, client.bottom() - 20});
        program_.waitUntilActive(window_);
        program_.pressKeys(QStringLiteral("alt+s"));
        const QRect menu = program_.geometry(program_.waitForPopupMenu());
        // Painted once two looks in a row agree.
        QImage image, last;
        waitFor(
            [&] {
                last = image;
                image = program_.screenshot().copy(menu);
                return image == last;
            },
            5s, 100ms);
        program_.pressKeys(QStringLiteral("Escape Escape"));
        EXPECT_TRUE(waitFor([&] { return !program_.showsPopupMenu(); }, 10s)) << "the Settings menu stayed open";
        return image;
    }

    // Whether the circle shows its glint: a white core along its ring,
    // where the circle at rest showed none.
    bool circleGlints(int circleIndex, const QImage& atRest) const
    {
        const auto whitish = [](QRgb pixel) { return std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)}) > 224; };
        const QImage screen = program_.screenshot();
        const QRect box = onScreen(circles[circleIndex].box);
        int core = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                core += whitish(screen.pixel(x, y)) && !whitish(atRest.pixel(x, y));
        return core > 10;
    }

    // Where a hand takes the window's bottom-right corner to resize it:
    // openbox's corner grip lies inside the frame it declares; metacity's
    // resize border, invisible, lies outside it.
    QPoint cornerGrip(const QRect& outer) const
    {
        return GetParam() == WindowManager::metacity ? outer.bottomRight() + QPoint(3, 3)
                                                     : outer.bottomRight() - QPoint(2, 2);
    }

    QImage settingsMenuAtStart_;
};

TEST_P(RoadsOnDesktop, TheFirstHoverOfBaseAddressActivatesItsPopupWithTheJumpersOf300)
{
    const QImage atRest = program_.screenshot();
    const WindowId popup = hover(0, basePopup);
    program_.waitUntilActive(popup);
    std::vector<QRect> rows;
    for (int row = 0; row < 5; ++row) rows.push_back(baseJumper(row));
    EXPECT_TRUE(jumpersShow(rows, "CCCOO"));
    EXPECT_TRUE(waitFor([&] { return circleGlints(0, atRest); }, 10s))
        << "the circle of the active popup does not glint";
    EXPECT_EQ(clientSize_.height(), basePopupHeight);
}

TEST_P(RoadsOnDesktop, TheFirstHoverOfIrqLevelShowsNoneInItsBox)
{
    program_.waitUntilActive(hover(1, irqPopup));
    const auto boxHasText = [&] {
        const QImage box = region(irqBox.adjusted(3, 3, -20, -3));
        for (int y = 0; y < box.height(); ++y)
            for (int x = 0; x < box.width(); ++x)
                if (qGray(box.pixel(x, y)) < 96) return true;
        return false;
    };
    EXPECT_TRUE(waitFor(boxHasText, 10s)) << "the IRQ box is empty";
    EXPECT_EQ(clientSize_.height(), irqPopupHeight);
}

TEST_P(RoadsOnDesktop, APopupPinnedByMovingOntoItClosesWhenThePointerGlidesOutOfItAnyWay)
{
    struct Exit {
        const char* name;
        std::function<QPoint(const QRect& outer)> beyond;
    };
    // Past the window manager's resize borders, which belong to the window
    // (metacity's, invisible, reach up to 16 pixels beyond its frame).
    constexpr int pastBorders = 24;
    const Exit exits[] = {
        {"through the caption", [](const QRect& o) { return QPoint(o.center().x(), o.top() - pastBorders); }},
        {"through the left side", [](const QRect& o) { return QPoint(o.left() - pastBorders, o.center().y()); }},
        {"through the right side, onto the board",
         [](const QRect& o) { return QPoint(o.right() + pastBorders, o.center().y()); }},
        {"through the bottom edge", [](const QRect& o) { return QPoint(o.center().x(), o.bottom() + pastBorders); }},
        {"through the caption's corner",
         [](const QRect& o) { return QPoint(o.right() + pastBorders, o.top() - pastBorders); }},
    };
    for (const auto& exit : exits) {
        SCOPED_TRACE(exit.name);
        const QRect outer = pinByMovingOnto();
        program_.glidePointer(exit.beyond(outer));
        EXPECT_TRUE(waitFor([&] { return !program_.showsWindow(basePopup); }, 10s)) << "the popup stayed";
        EXPECT_TRUE(settingsMenu() == settingsMenuAtStart_) << "its menu entry kept a check mark";
    }
}

TEST_P(RoadsOnDesktop, APopupPinnedByMovingOntoItStaysWhileItsFrameIsDraggedAndClosesWhenLeftAfter)
{
    struct Drag {
        const char* name;
        bool byCorner; // the bottom-right corner resizes, the caption moves
        int step;      // pixels the hand moves every 16 ms
        QPoint by;
    };
    const Drag drags[] = {
        {"the corner, slowly", true, 6, {40, 30}},
        {"the corner, quickly", true, 20, {40, 30}},
        {"the caption, slowly", false, 6, {60, 40}},
        {"the caption, quickly", false, 20, {-60, -40}},
    };
    for (const auto& drag : drags) {
        SCOPED_TRACE(drag.name);
        const QRect outer = pinByMovingOnto();
        const QPoint grip = drag.byCorner ? cornerGrip(outer) : QPoint(outer.center().x() - 30, outer.top() + 8);
        program_.glidePointer(grip, 1);
        ASSERT_TRUE(program_.showsWindow(basePopup)) << "the popup closed as the pointer reached its frame";
        program_.drag(grip, grip + drag.by, drag.step, 16ms);
        ASSERT_TRUE(program_.showsWindow(basePopup)) << "the popup closed under the drag";
        const QRect expected =
            drag.byCorner ? outer.adjusted(0, 0, drag.by.x(), drag.by.y()) : outer.translated(drag.by);
        const WindowId popup = program_.waitForWindow(basePopup);
        EXPECT_TRUE(waitFor([&] { return program_.outerGeometry(popup) == expected; }, 10s))
            << "the popup is at " << text(program_.outerGeometry(popup)) << ", not " << text(expected);
        ASSERT_TRUE(program_.showsWindow(basePopup)) << "the popup closed after the drag";
        // Off the frame onto the board, the button released: a leave like any other.
        program_.glidePointer({expected.left() - 40, expected.center().y()});
        ASSERT_TRUE(waitFor([&] { return !program_.showsWindow(basePopup); }, 10s)) << "the popup stayed";
        EXPECT_EQ(text(program_.outerGeometry(hover(0, basePopup))), text(expected))
            << "the popup came back elsewhere than the user left it";
    }
}

TEST_P(RoadsOnDesktop, APopupLeftThroughItsCaptionStraightOntoItsCircleClosesAndOpensAgainThere)
{
    const QRect outer = pinByMovingOnto();
    // The popup dragged by its caption over the lower half of its circle.
    const QPoint circleMiddle = circle(0);
    const QPoint grip{outer.left() + 30, outer.top() + 8};
    program_.glidePointer(grip, 1);
    program_.drag(grip, grip + QPoint(circleMiddle.x() - 40, circleMiddle.y() + 10) - outer.topLeft(), 6, 16ms);
    const WindowId popup = program_.waitForWindow(basePopup);
    ASSERT_TRUE(waitFor([&] { return program_.outerGeometry(popup).top() == circleMiddle.y() + 10; }, 10s));
    const int x = circleMiddle.x() - 10;
    program_.glidePointer({x, circleMiddle.y() + 60});

    // Straight up, a pixel at a time, through the caption onto the circle.
    program_.glidePointer({x, circleMiddle.y() - 5}, 1);
    QImage screen, last;
    waitFor(
        [&] {
            last = screen;
            screen = program_.screenshot();
            return screen == last;
        },
        5s, 100ms);
    EXPECT_TRUE(program_.showsWindow(basePopup)) << "the pointer rests on the circle, and its popup is gone";
    program_.glidePointer({x, circleMiddle.y() - 15});
    EXPECT_TRUE(program_.showsWindow(basePopup)) << "hovering within the circle opens nothing";
}

TEST_P(RoadsOnDesktop, KeysThatTypeNoHexDigitLeaveTheAddressBoxAndTheJumpersAlone)
{
    // A keyboard map with dead keys: ' and ` compose accented letters.
    session_.commands().output(QStringLiteral("setxkbmap"), {QStringLiteral("-layout"), QStringLiteral("us"),
                                                             QStringLiteral("-variant"), QStringLiteral("intl")});
    pinByMovingOnto();
    program_.click(at(baseBox.center()));
    program_.pressKeys(QStringLiteral("End"));
    const QImage before = region(baseBox);
    program_.pressKeys(QStringLiteral("alt+g alt+a dead_acute e dead_grave a"));
    program_.typeText(QStringLiteral("0")); // a key the box takes, after all the others
    std::vector<QRect> rows;
    for (int row = 0; row < 5; ++row) rows.push_back(baseJumper(row));
    // The box took the 0 after all the other keys: "3000" masks to 0, and
    // every jumper closes.
    EXPECT_TRUE(jumpersShow(rows, "CCCCC"));
    EXPECT_EQ(program_.pixel(at(baseBox.bottomLeft() + QPoint(3, -3))), QColor(Qt::white)) << "the box turned grey";
    program_.pressKeys(QStringLiteral("BackSpace"));
    EXPECT_TRUE(jumpersShow(rows, "CCCOO"));
    EXPECT_TRUE(waitFor([&] { return region(baseBox) == before; }, 10s, 100ms)) << "the box holds more than 300";
}

INSTANTIATE_TEST_SUITE_P(WindowManagers, RoadsOnDesktop, bothWindowManagers, windowManagerName);

// The help and support windows as the program sizes them, whatever frame
// the window manager puts around them.
class WindowsOnDesktop : public ::testing::TestWithParam<WindowManager> {
protected:
    void TearDown() override { saveScreenshotIfFailed(program_); }

    XServerSession session_{GetParam()};
    ProgramDriver program_{session_, TestFile(QK_SETTINGS_PROGRAM)};
};

TEST_P(WindowsOnDesktop, TheHelpAndSupportWindowsHaveTheirClientSizes)
{
    const WindowId main = program_.waitForWindow(QStringLiteral("Setup"));
    // A 1280 x 1024 screen scales the help window's 305 x 138 by 1.6.
    EXPECT_EQ(program_.settledGeometry(waitForHelpWindow(program_)).size(), QSize(488, 221));
    closeHelpWindow(program_);
    program_.click(program_.geometry(main).bottomRight() - QPoint(20, 20));
    program_.waitUntilActive(main);
    program_.pressKeys(QStringLiteral("alt+h"));
    program_.waitForPopupMenu();
    program_.pressKeys(QStringLiteral("t"));
    EXPECT_EQ(program_.settledGeometry(program_.waitForWindow(QStringLiteral("Technical Support"))).size(),
              QSize(305, 122));
}

INSTANTIATE_TEST_SUITE_P(WindowManagers, WindowsOnDesktop,
                         ::testing::Values(WindowManager::openbox, WindowManager::openboxLargeCaptions,
                                           WindowManager::metacity),
                         windowManagerName);

} // namespace
} // namespace e2e
