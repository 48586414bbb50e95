// The highlight circles on the real screen: six rings in their kinds'
// colours over the board picture, the pointer lighting the one it rests
// on, and the kind menus in the menu bar, opened from the keyboard.

#include "highlightonscreen.h"

#include <memory>

namespace e2e {
namespace {

bool Tinted(QRgb pixel, TTint tint)
{
    if (tint == TTint::Yellow) return std::min(qRed(pixel), qGreen(pixel)) - qBlue(pixel) > 60;
    return qBlue(pixel) - std::max(qRed(pixel), qGreen(pixel)) > 10;
}

TEST_F(HighlightOnScreen, ShowsEveryRingInItsKindsColour)
{
    const QImage screen = FProgram.Screenshot();
    for (const auto& circle : kCircles) {
        SCOPED_TRACE(circle.Title);
        // Along the middle row the ring crosses twice: left and right.
        const QRect box = OnScreen(circle.Box);
        const int row = box.top() + box.height() / 2;
        int left = 0, right = 0;
        for (int x = box.left(); x <= box.right(); ++x)
            if (Tinted(screen.pixel(x, row), circle.Tint)) (x < box.center().x() ? left : right) += 1;
        EXPECT_GT(left, 0);
        EXPECT_GT(right, 0);
    }
}

TEST_F(HighlightOnScreen, ThePointerOnBaseAddressLightsItAndOpensItsPopupAndLightsNothingElse)
{
    const QRect base = OnScreen(kCircles[0].Box);
    const QImage idle = FProgram.Screenshot();
    FProgram.MovePointer(base.center());
    ASSERT_TRUE(FProgram.WaitForPixelChange(base.center(), idle.pixelColor(base.center()))) << "the circle never lit";
    const QRect popup = FProgram.OuterGeometry(FProgram.WaitForWindow(QStringLiteral("Base Address")));
    const QImage lit = FProgram.Screenshot();
    for (const auto& circle : kCircles) {
        SCOPED_TRACE(circle.Title);
        if (&circle == &kCircles[0]) continue;
        const QRect box = OnScreen(circle.Box);
        int changed = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                if (!popup.contains(x, y) && lit.pixel(x, y) != idle.pixel(x, y)) ++changed;
        EXPECT_EQ(changed, 0);
    }
    // Lit is a stronger blend of yellow: less blue at the centre than idle.
    EXPECT_LT(qBlue(lit.pixel(base.center())), qBlue(idle.pixel(base.center())));
}

TEST_F(HighlightOnScreen, TheKindMenusFollowFileAndOpenFromTheKeyboard)
{
    const auto menuLeftFor = [&](const char* keys) {
        FProgram.Activate(FWindow);
        FProgram.PressKeys(QString::fromLatin1(keys));
        const int left = FProgram.Geometry(FProgram.WaitForPopupMenu()).left();
        FProgram.PressKeys(QStringLiteral("Escape Escape"));
        EXPECT_TRUE(WaitFor([&] { return !FProgram.ShowsPopupMenu(); }, 10s)) << keys << " left its menu open";
        return left;
    };
    const int file = menuLeftFor("alt+f");
    const int settings = menuLeftFor("alt+s");
    const int options = menuLeftFor("alt+o");
    EXPECT_LT(file, settings);
    EXPECT_LT(settings, options);
}

} // namespace
} // namespace e2e

namespace e2e {
namespace {

const QString kBasePopup = QStringLiteral("Base Address");
const QString kIrqPopup = QStringLiteral("IRQ Level");
// On the board, on no circle and away from where the popups open.
const QPoint kAwayOnTheBoard{470, 420};

// Which entries of an open menu carry a check mark, read from the strip at
// the menu's left edge where the mark is drawn.
std::vector<bool> CheckMarks(const QImage& menu, int entries)
{
    std::vector<bool> marks;
    const int rowHeight = menu.height() / entries;
    for (int entry = 0; entry < entries; ++entry) {
        int dark = 0;
        for (int y = entry * rowHeight + 2; y < (entry + 1) * rowHeight - 2; ++y)
            for (int x = 2; x < 18; ++x)
                if (qGray(menu.pixel(x, y)) < 100) ++dark;
        marks.push_back(dark > 4);
    }
    return marks;
}

class PopupOnScreen : public HighlightOnScreen {
protected:
    // The marks of the "&Settings" menu's three entries, read with the menu
    // open; once in a test, as the menu stays open.
    std::vector<bool> SettingsMarks()
    {
        FProgram.Activate(FWindow);
        FProgram.PressKeys(QStringLiteral("alt+s"));
        const TWindowId menu = FProgram.WaitForPopupMenu();
        return CheckMarks(FProgram.Screenshot().copy(FProgram.Geometry(menu)), 3);
    }

    // Where the Done button lies on a popup of this outer rectangle.
    static QPoint DoneButton(const QRect& outer) { return outer.bottomRight() - QPoint(30, 40); }
};

TEST_F(PopupOnScreen, HoveringOpensThePopupWhereThePanelStoodAndLeavingOntoTheBoardClosesIt)
{
    const QColor idle = FProgram.Pixel(Circle(0));
    FProgram.MovePointer(Circle(0));
    const TWindowId popup = FProgram.WaitForWindow(kBasePopup);
    const QRect outer = FProgram.OuterGeometry(popup);
    EXPECT_EQ(outer.topLeft(), ExpectedPopupPlace({272, 112}, outer.size()));
    FProgram.MovePointer(FPicture + kAwayOnTheBoard);
    EXPECT_TRUE(WaitFor([&] { return !FProgram.ShowsWindow(kBasePopup); }, 10s)) << "the popup stayed";
    EXPECT_TRUE(WaitFor([&] { return FProgram.Pixel(Circle(0)) == idle; }, 10s)) << "the circle stayed lit";
}

TEST_F(PopupOnScreen, MovingFromTheCircleOntoItsPopupPinsItUntilThePointerLeavesThePopup)
{
    FProgram.MovePointer(Circle(0));
    const QRect outer = FProgram.OuterGeometry(FProgram.WaitForWindow(kBasePopup));
    FProgram.MovePointer(outer.center());
    // The Done button lights under the pointer once the popup has heard the
    // pointer arrive, and with it the circle's leave.
    const QColor before = FProgram.Pixel(DoneButton(outer));
    FProgram.MovePointer(DoneButton(outer));
    ASSERT_TRUE(FProgram.WaitForPixelChange(DoneButton(outer), before))
        << "the popup closed when the pointer moved onto it";
    FProgram.MovePointer(FPicture + kAwayOnTheBoard);
    EXPECT_TRUE(WaitFor([&] { return !FProgram.ShowsWindow(kBasePopup); }, 10s)) << "the popup stayed";
}

TEST_F(PopupOnScreen, AClickPinsThePopupSoItStaysLitAndMarkedWhenThePointerLeaves)
{
    const QColor idle = FProgram.Pixel(Circle(0));
    FProgram.Click(Circle(0));
    FProgram.WaitForWindow(kBasePopup);
    // Another circle's popup opening shows that the pointer's leaving was heard.
    FProgram.MovePointer(Circle(1));
    FProgram.WaitForWindow(kIrqPopup);
    EXPECT_TRUE(FProgram.ShowsWindow(kBasePopup));
    EXPECT_NE(FProgram.Pixel(Circle(0)), idle) << "a pinned popup's circle stays lit";
    EXPECT_EQ(SettingsMarks(), (std::vector<bool>{true, false, false}));
}

TEST_F(PopupOnScreen, DoneClosesAPinnedPopupAndClearsItsMark)
{
    FProgram.Click(Circle(0));
    const QRect outer = FProgram.OuterGeometry(FProgram.WaitForWindow(kBasePopup));
    FProgram.Click(DoneButton(outer));
    EXPECT_TRUE(WaitFor([&] { return !FProgram.ShowsWindow(kBasePopup); }, 10s));
    EXPECT_EQ(SettingsMarks(), (std::vector<bool>{false, false, false}));
}

TEST_F(PopupOnScreen, ChoosingAMarkedEntryClosesItsPopup)
{
    FProgram.Click(Circle(0));
    FProgram.WaitForWindow(kBasePopup);
    FProgram.Activate(FWindow);
    FProgram.PressKeys(QStringLiteral("alt+s"));
    FProgram.WaitForPopupMenu();
    FProgram.PressKeys(QStringLiteral("b")); // the entry's accelerator
    EXPECT_TRUE(WaitFor([&] { return !FProgram.ShowsWindow(kBasePopup); }, 10s));
}

TEST_F(PopupOnScreen, AMovedAndResizedPopupOpensAgainWhereAndAsTheUserLeftIt)
{
    FProgram.MovePointer(Circle(0));
    const TWindowId popup = FProgram.WaitForWindow(kBasePopup);
    const QRect outer = FProgram.OuterGeometry(popup);
    // By its title bar, then by its bottom right corner; to the left, so
    // that Done does not lie over the circle, which would open it again.
    FProgram.Drag(outer.topLeft() + QPoint(140, 8), outer.topLeft() + QPoint(40, 58));
    ASSERT_TRUE(
        WaitFor([&] { return FProgram.OuterGeometry(popup).topLeft() == outer.topLeft() + QPoint(-100, 50); }, 10s))
        << "at " << FProgram.OuterGeometry(popup).x() << "," << FProgram.OuterGeometry(popup).y() << " from "
        << outer.x() << "," << outer.y();
    const QRect moved = FProgram.OuterGeometry(popup);
    FProgram.Drag(moved.bottomRight() - QPoint(2, 1), moved.bottomRight() + QPoint(28, 19));
    ASSERT_TRUE(WaitFor([&] { return FProgram.OuterGeometry(popup).size() == moved.size() + QSize(30, 20); }, 10s));
    const QRect left = FProgram.OuterGeometry(popup);
    FProgram.Click(DoneButton(left));
    ASSERT_TRUE(WaitFor([&] { return !FProgram.ShowsWindow(kBasePopup); }, 10s));
    FProgram.MovePointer(Circle(0));
    EXPECT_EQ(FProgram.OuterGeometry(FProgram.WaitForWindow(kBasePopup)), left);
}

TEST_F(PopupOnScreen, SeveralPopupsStayPinnedAndFileExitEndsTheProgramAtOnce)
{
    // Three whose popups cover none of the circles clicked after them.
    const QString titles[] = {QStringLiteral("PPI 1 Connector"), QStringLiteral("PPI 0 Connector"), kBasePopup};
    const int indexes[] = {3, 4, 0};
    for (int i = 0; i < 3; ++i) {
        FProgram.Click(Circle(indexes[i]));
        FProgram.WaitForWindow(titles[i]);
    }
    FProgram.MovePointer(FPicture + kAwayOnTheBoard);
    FProgram.MovePointer(Circle(2));
    FProgram.WaitForWindow(QStringLiteral("Upgrade Connector"));
    for (const QString& title : titles) EXPECT_TRUE(FProgram.ShowsWindow(title)) << title.toStdString();
    FProgram.Activate(FWindow);
    FProgram.PressKeys(QStringLiteral("alt+f"));
    FProgram.WaitForPopupMenu();
    FProgram.PressKeys(QStringLiteral("e"));
    EXPECT_EQ(FProgram.WaitForExit(10s), TProcessExit::ExitedWith(0));
}

} // namespace
} // namespace e2e
