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
constexpr int kBasePopupHeight = 153 + 32 + 58 + 19;
constexpr int kIrqPopupHeight = 230 + 32 + 58 + 19;

std::string Text(const QRect& r)
{
    return QStringLiteral("%1 x %2 at (%3, %4)").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y()).toStdString();
}

const auto kBothWindowManagers = ::testing::Values(TWindowManager::Openbox, TWindowManager::Metacity);

class RoadsOnDesktop : public TCalculatorOnScreen, public ::testing::WithParamInterface<TWindowManager> {
protected:
    RoadsOnDesktop() : TCalculatorOnScreen(GetParam()) {}

    void SetUp() override
    {
        TCalculatorOnScreen::SetUp();
        if (HasFatalFailure()) return;
        FSettingsMenuAtStart = SettingsMenu();
    }

    // Rests the pointer on a circle, gliding onto it from a quiet spot of the
    // board below it, and waits for the circle's popup.
    TWindowId Hover(int circleIndex, const QString& title)
    {
        const QRect box = OnScreen(kCircles[circleIndex].Box);
        FProgram.MovePointer({box.center().x(), box.bottom() + 40});
        FProgram.GlidePointer(box.center());
        const TWindowId popup = FProgram.WaitForWindow(title);
        const QRect client = FProgram.SettledGeometry(popup);
        FClient = client.topLeft();
        FClientSize = client.size();
        return popup;
    }

    // Hovers "Base Address" and jumps straight onto its popup, which pins
    // the popup until the pointer leaves it.
    QRect PinByMovingOnto()
    {
        const QRect outer = FProgram.OuterGeometry(Hover(0, kBasePopup));
        FProgram.MovePointer(outer.center());
        FProgram.GlidePointer(outer.center() + QPoint(6, 6));
        EXPECT_TRUE(FProgram.ShowsWindow(kBasePopup)) << "the popup closed as the pointer moved onto it";
        return outer;
    }

    // The Settings menu as it looks now, opened from the keyboard after a
    // click on a quiet part of the main window.
    QImage SettingsMenu()
    {
        const QRect client = FProgram.Geometry(FWindow);
        FProgram.Click({client.right() - 20, client.bottom() - 20});
        FProgram.WaitUntilActive(FWindow);
        FProgram.PressKeys(QStringLiteral("alt+s"));
        const QRect menu = FProgram.Geometry(FProgram.WaitForPopupMenu());
        // Painted once two looks in a row agree.
        QImage image, last;
        WaitFor(
            [&] {
                last = image;
                image = FProgram.Screenshot().copy(menu);
                return image == last;
            },
            5s, 100ms);
        FProgram.PressKeys(QStringLiteral("Escape Escape"));
        EXPECT_TRUE(WaitFor([&] { return !FProgram.ShowsPopupMenu(); }, 10s)) << "the Settings menu stayed open";
        return image;
    }

    // Whether the circle shows its glint: a white core along its ring,
    // where the circle at rest showed none.
    bool CircleGlints(int circleIndex, const QImage& atRest) const
    {
        const auto whitish = [](QRgb pixel) { return std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)}) > 224; };
        const QImage screen = FProgram.Screenshot();
        const QRect box = OnScreen(kCircles[circleIndex].Box);
        int core = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                core += whitish(screen.pixel(x, y)) && !whitish(atRest.pixel(x, y));
        return core > 10;
    }

    // Where a hand takes the window's bottom-right corner to resize it:
    // openbox's corner grip lies inside the frame it declares; metacity's
    // resize border, invisible, lies outside it.
    QPoint CornerGrip(const QRect& outer) const
    {
        return GetParam() == TWindowManager::Metacity ? outer.bottomRight() + QPoint(3, 3)
                                                      : outer.bottomRight() - QPoint(2, 2);
    }

    QImage FSettingsMenuAtStart;
};

TEST_P(RoadsOnDesktop, TheFirstHoverOfBaseAddressActivatesItsPopupWithTheJumpersOf300)
{
    const QImage atRest = FProgram.Screenshot();
    const TWindowId popup = Hover(0, kBasePopup);
    FProgram.WaitUntilActive(popup);
    std::vector<QRect> rows;
    for (int row = 0; row < 5; ++row) rows.push_back(BaseJumper(row));
    EXPECT_TRUE(JumpersShow(rows, "CCCOO"));
    EXPECT_TRUE(WaitFor([&] { return CircleGlints(0, atRest); }, 10s))
        << "the circle of the active popup does not glint";
    EXPECT_EQ(FClientSize.height(), kBasePopupHeight);
}

TEST_P(RoadsOnDesktop, TheFirstHoverOfIrqLevelShowsNoneInItsBox)
{
    FProgram.WaitUntilActive(Hover(1, kIrqPopup));
    const auto boxHasText = [&] {
        const QImage box = Region(kIrqBox.adjusted(3, 3, -20, -3));
        for (int y = 0; y < box.height(); ++y)
            for (int x = 0; x < box.width(); ++x)
                if (qGray(box.pixel(x, y)) < 96) return true;
        return false;
    };
    EXPECT_TRUE(WaitFor(boxHasText, 10s)) << "the IRQ box is empty";
    EXPECT_EQ(FClientSize.height(), kIrqPopupHeight);
}

TEST_P(RoadsOnDesktop, APopupPinnedByMovingOntoItClosesWhenThePointerGlidesOutOfItAnyWay)
{
    struct TExit {
        const char* Name;
        std::function<QPoint(const QRect& outer)> Beyond;
    };
    // Past the window manager's resize borders, which belong to the window
    // (metacity's, invisible, reach up to 16 pixels beyond its frame).
    constexpr int pastBorders = 24;
    const TExit exits[] = {
        {"through the caption", [](const QRect& o) { return QPoint(o.center().x(), o.top() - pastBorders); }},
        {"through the left side", [](const QRect& o) { return QPoint(o.left() - pastBorders, o.center().y()); }},
        {"through the right side, onto the board",
         [](const QRect& o) { return QPoint(o.right() + pastBorders, o.center().y()); }},
        {"through the bottom edge", [](const QRect& o) { return QPoint(o.center().x(), o.bottom() + pastBorders); }},
        {"through the caption's corner",
         [](const QRect& o) { return QPoint(o.right() + pastBorders, o.top() - pastBorders); }},
    };
    for (const auto& exit : exits) {
        SCOPED_TRACE(exit.Name);
        const QRect outer = PinByMovingOnto();
        FProgram.GlidePointer(exit.Beyond(outer));
        EXPECT_TRUE(WaitFor([&] { return !FProgram.ShowsWindow(kBasePopup); }, 10s)) << "the popup stayed";
        EXPECT_TRUE(SettingsMenu() == FSettingsMenuAtStart) << "its menu entry kept a check mark";
    }
}

TEST_P(RoadsOnDesktop, APopupPinnedByMovingOntoItStaysWhileItsFrameIsDraggedAndClosesWhenLeftAfter)
{
    struct TDrag {
        const char* Name;
        bool ByCorner; // the bottom-right corner resizes, the caption moves
        int Step;      // pixels the hand moves every 16 ms
        QPoint By;
    };
    const TDrag drags[] = {
        {"the corner, slowly", true, 6, {40, 30}},
        {"the corner, quickly", true, 20, {40, 30}},
        {"the caption, slowly", false, 6, {60, 40}},
        {"the caption, quickly", false, 20, {-60, -40}},
    };
    for (const auto& drag : drags) {
        SCOPED_TRACE(drag.Name);
        const QRect outer = PinByMovingOnto();
        const QPoint grip = drag.ByCorner ? CornerGrip(outer) : QPoint(outer.center().x() - 30, outer.top() + 8);
        FProgram.GlidePointer(grip, 1);
        ASSERT_TRUE(FProgram.ShowsWindow(kBasePopup)) << "the popup closed as the pointer reached its frame";
        FProgram.Drag(grip, grip + drag.By, drag.Step, 16ms);
        ASSERT_TRUE(FProgram.ShowsWindow(kBasePopup)) << "the popup closed under the drag";
        const QRect expected =
            drag.ByCorner ? outer.adjusted(0, 0, drag.By.x(), drag.By.y()) : outer.translated(drag.By);
        const TWindowId popup = FProgram.WaitForWindow(kBasePopup);
        EXPECT_TRUE(WaitFor([&] { return FProgram.OuterGeometry(popup) == expected; }, 10s))
            << "the popup is at " << Text(FProgram.OuterGeometry(popup)) << ", not " << Text(expected);
        ASSERT_TRUE(FProgram.ShowsWindow(kBasePopup)) << "the popup closed after the drag";
        // Off the frame onto the board, the button released: a leave like any other.
        FProgram.GlidePointer({expected.left() - 40, expected.center().y()});
        ASSERT_TRUE(WaitFor([&] { return !FProgram.ShowsWindow(kBasePopup); }, 10s)) << "the popup stayed";
        EXPECT_EQ(Text(FProgram.OuterGeometry(Hover(0, kBasePopup))), Text(expected))
            << "the popup came back elsewhere than the user left it";
    }
}

TEST_P(RoadsOnDesktop, APopupLeftThroughItsCaptionStraightOntoItsCircleClosesAndOpensAgainThere)
{
    const QRect outer = PinByMovingOnto();
    // The popup dragged by its caption over the lower half of its circle.
    const QPoint circleMiddle = Circle(0);
    const QPoint grip{outer.left() + 30, outer.top() + 8};
    FProgram.GlidePointer(grip, 1);
    FProgram.Drag(grip, grip + QPoint(circleMiddle.x() - 40, circleMiddle.y() + 10) - outer.topLeft(), 6, 16ms);
    const TWindowId popup = FProgram.WaitForWindow(kBasePopup);
    ASSERT_TRUE(WaitFor([&] { return FProgram.OuterGeometry(popup).top() == circleMiddle.y() + 10; }, 10s));
    const int x = circleMiddle.x() - 10;
    FProgram.GlidePointer({x, circleMiddle.y() + 60});

    // Straight up, a pixel at a time, through the caption onto the circle.
    FProgram.GlidePointer({x, circleMiddle.y() - 5}, 1);
    QImage screen, last;
    WaitFor(
        [&] {
            last = screen;
            screen = FProgram.Screenshot();
            return screen == last;
        },
        5s, 100ms);
    EXPECT_TRUE(FProgram.ShowsWindow(kBasePopup)) << "the pointer rests on the circle, and its popup is gone";
    FProgram.GlidePointer({x, circleMiddle.y() - 15});
    EXPECT_TRUE(FProgram.ShowsWindow(kBasePopup)) << "hovering within the circle opens nothing";
}

TEST_P(RoadsOnDesktop, KeysThatTypeNoHexDigitLeaveTheAddressBoxAndTheJumpersAlone)
{
    // A keyboard map with dead keys: ' and ` compose accented letters.
    FSession.Commands().Output(QStringLiteral("setxkbmap"), {QStringLiteral("-layout"), QStringLiteral("us"),
                                                             QStringLiteral("-variant"), QStringLiteral("intl")});
    PinByMovingOnto();
    FProgram.Click(At(kBaseBox.center()));
    FProgram.PressKeys(QStringLiteral("End"));
    const QImage before = Region(kBaseBox);
    FProgram.PressKeys(QStringLiteral("alt+g alt+a dead_acute e dead_grave a"));
    FProgram.TypeText(QStringLiteral("0")); // a key the box takes, after all the others
    std::vector<QRect> rows;
    for (int row = 0; row < 5; ++row) rows.push_back(BaseJumper(row));
    // The box took the 0 after all the other keys: "3000" masks to 0, and
    // every jumper closes.
    EXPECT_TRUE(JumpersShow(rows, "CCCCC"));
    EXPECT_EQ(FProgram.Pixel(At(kBaseBox.bottomLeft() + QPoint(3, -3))), QColor(Qt::white)) << "the box turned grey";
    FProgram.PressKeys(QStringLiteral("BackSpace"));
    EXPECT_TRUE(JumpersShow(rows, "CCCOO"));
    EXPECT_TRUE(WaitFor([&] { return Region(kBaseBox) == before; }, 10s, 100ms)) << "the box holds more than 300";
}

INSTANTIATE_TEST_SUITE_P(WindowManagers, RoadsOnDesktop, kBothWindowManagers, WindowManagerName);

// The help and support windows as the program sizes them, whatever frame
// the window manager puts around them.
class WindowsOnDesktop : public ::testing::TestWithParam<TWindowManager> {
protected:
    void TearDown() override { SaveScreenshotIfFailed(FProgram); }

    TXServerSession FSession{GetParam()};
    TProgramDriver FProgram{FSession, TestFile(QK_SETTINGS_PROGRAM)};
};

TEST_P(WindowsOnDesktop, TheHelpAndSupportWindowsHaveTheirClientSizes)
{
    const TWindowId main = FProgram.WaitForWindow(QStringLiteral("Setup"));
    // A 1280 x 1024 screen scales the help window's 305 x 138 by 1.6.
    EXPECT_EQ(FProgram.SettledGeometry(WaitForHelpWindow(FProgram)).size(), QSize(488, 221));
    CloseHelpWindow(FProgram);
    FProgram.Click(FProgram.Geometry(main).bottomRight() - QPoint(20, 20));
    FProgram.WaitUntilActive(main);
    FProgram.PressKeys(QStringLiteral("alt+h"));
    FProgram.WaitForPopupMenu();
    FProgram.PressKeys(QStringLiteral("t"));
    EXPECT_EQ(FProgram.SettledGeometry(FProgram.WaitForWindow(QStringLiteral("Technical Support"))).size(),
              QSize(305, 122));
}

INSTANTIATE_TEST_SUITE_P(WindowManagers, WindowsOnDesktop,
                         ::testing::Values(TWindowManager::Openbox, TWindowManager::OpenboxLargeCaptions,
                                           TWindowManager::Metacity),
                         WindowManagerName);

} // namespace
} // namespace e2e
