// The highlight circles on the real screen: six rings in their kinds'
// colours over the board picture, the pointer lighting the one it rests
// on, and the kind menus in the menu bar, opened from the keyboard.

#include "highlightonscreen.h"

#include <memory>

namespace e2e {
namespace {

bool tinted(QRgb pixel, Tint tint)
{
    if (tint == Tint::yellow) return std::min(qRed(pixel), qGreen(pixel)) - qBlue(pixel) > 60;
    return qBlue(pixel) - std::max(qRed(pixel), qGreen(pixel)) > 10;
}

TEST_F(HighlightOnScreen, ShowsEveryRingInItsKindsColour)
{
    const QImage screen = program_.screenshot();
    for (const auto& circle : circles) {
        SCOPED_TRACE(circle.title);
        // Along the middle row the ring crosses twice: left and right.
        const QRect box = onScreen(circle.box);
        const int row = box.top() + box.height() / 2;
        int left = 0, right = 0;
        for (int x = box.left(); x <= box.right(); ++x)
            if (tinted(screen.pixel(x, row), circle.tint)) (x < box.center().x() ? left : right) += 1;
        EXPECT_GT(left, 0);
        EXPECT_GT(right, 0);
    }
}

TEST_F(HighlightOnScreen, ThePointerOnBaseAddressLightsItAndOpensItsPopupAndLightsNothingElse)
{
    const QRect base = onScreen(circles[0].box);
    const QImage idle = program_.screenshot();
    program_.movePointer(base.center());
    ASSERT_TRUE(program_.waitForPixelChange(base.center(), idle.pixelColor(base.center()))) << "the circle never lit";
    const QRect popup = program_.outerGeometry(program_.waitForWindow(QStringLiteral("Base Address")));
    const QImage lit = program_.screenshot();
    for (const auto& circle : circles) {
        SCOPED_TRACE(circle.title);
        if (&circle == &circles[0]) continue;
        const QRect box = onScreen(circle.box);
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
        program_.activate(window_);
        program_.pressKeys(QString::fromLatin1(keys));
        const int left = program_.geometry(program_.waitForPopupMenu()).left();
        program_.pressKeys(QStringLiteral("Escape Escape"));
        EXPECT_TRUE(waitFor([&] { return !program_.showsPopupMenu(); }, 10s)) << keys << " left its menu open";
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

const QString basePopup = QStringLiteral("Base Address");
const QString irqPopup = QStringLiteral("IRQ Level");
// On the board, on no circle and away from where the popups open.
const QPoint awayOnTheBoard{470, 420};

// Which entries of an open menu carry a check mark, read from the strip at
// the menu's left edge where the mark is drawn.
std::vector<bool> checkMarks(const QImage& menu, int entries)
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
    std::vector<bool> settingsMarks()
    {
        program_.activate(window_);
        program_.pressKeys(QStringLiteral("alt+s"));
        const WindowId menu = program_.waitForPopupMenu();
        return checkMarks(program_.screenshot().copy(program_.geometry(menu)), 3);
    }

    // Where the Done button lies on a popup of this outer rectangle.
    static QPoint doneButton(const QRect& outer) { return outer.bottomRight() - QPoint(30, 40); }
};

TEST_F(PopupOnScreen, HoveringOpensThePopupWhereThePanelStoodAndLeavingOntoTheBoardClosesIt)
{
    const QColor idle = program_.pixel(circle(0));
    program_.movePointer(circle(0));
    const WindowId popup = program_.waitForWindow(basePopup);
    const QRect outer = program_.outerGeometry(popup);
    EXPECT_EQ(outer.topLeft(), expectedPopupPlace({272, 112}, outer.size()));
    program_.movePointer(picture_ + awayOnTheBoard);
    EXPECT_TRUE(waitFor([&] { return !program_.showsWindow(basePopup); }, 10s)) << "the popup stayed";
    EXPECT_TRUE(waitFor([&] { return program_.pixel(circle(0)) == idle; }, 10s)) << "the circle stayed lit";
}

TEST_F(PopupOnScreen, MovingFromTheCircleOntoItsPopupPinsItUntilThePointerLeavesThePopup)
{
    program_.movePointer(circle(0));
    const QRect outer = program_.outerGeometry(program_.waitForWindow(basePopup));
    program_.movePointer(outer.center());
    // The Done button lights under the pointer once the popup has heard the
    // pointer arrive, and with it the circle's leave.
    const QColor before = program_.pixel(doneButton(outer));
    program_.movePointer(doneButton(outer));
    ASSERT_TRUE(program_.waitForPixelChange(doneButton(outer), before))
        << "the popup closed when the pointer moved onto it";
    program_.movePointer(picture_ + awayOnTheBoard);
    EXPECT_TRUE(waitFor([&] { return !program_.showsWindow(basePopup); }, 10s)) << "the popup stayed";
}

TEST_F(PopupOnScreen, AClickPinsThePopupSoItStaysLitAndMarkedWhenThePointerLeaves)
{
    const QColor idle = program_.pixel(circle(0));
    program_.click(circle(0));
    program_.waitForWindow(basePopup);
    // Another circle's popup opening shows that the pointer's leaving was heard.
    program_.movePointer(circle(1));
    program_.waitForWindow(irqPopup);
    EXPECT_TRUE(program_.showsWindow(basePopup));
    EXPECT_NE(program_.pixel(circle(0)), idle) << "a pinned popup's circle stays lit";
    EXPECT_EQ(settingsMarks(), (std::vector<bool>{true, false, false}));
}

TEST_F(PopupOnScreen, DoneClosesAPinnedPopupAndClearsItsMark)
{
    program_.click(circle(0));
    const QRect outer = program_.outerGeometry(program_.waitForWindow(basePopup));
    program_.click(doneButton(outer));
    EXPECT_TRUE(waitFor([&] { return !program_.showsWindow(basePopup); }, 10s));
    EXPECT_EQ(settingsMarks(), (std::vector<bool>{false, false, false}));
}

TEST_F(PopupOnScreen, ChoosingAMarkedEntryClosesItsPopup)
{
    program_.click(circle(0));
    program_.waitForWindow(basePopup);
    program_.activate(window_);
    program_.pressKeys(QStringLiteral("alt+s"));
    program_.waitForPopupMenu();
    program_.pressKeys(QStringLiteral("b")); // the entry's accelerator
    EXPECT_TRUE(waitFor([&] { return !program_.showsWindow(basePopup); }, 10s));
}

TEST_F(PopupOnScreen, AMovedAndResizedPopupOpensAgainWhereAndAsTheUserLeftIt)
{
    program_.movePointer(circle(0));
    const WindowId popup = program_.waitForWindow(basePopup);
    const QRect outer = program_.outerGeometry(popup);
    // By its title bar, then by its bottom right corner; to the left, so
    // that Done does not lie over the circle, which would open it again.
    program_.drag(outer.topLeft() + QPoint(140, 8), outer.topLeft() + QPoint(40, 58));
    ASSERT_TRUE(
        waitFor([&] { return program_.outerGeometry(popup).topLeft() == outer.topLeft() + QPoint(-100, 50); }, 10s))
        << "at " << program_.outerGeometry(popup).x() << "," << program_.outerGeometry(popup).y() << " from "
        << outer.x() << "," << outer.y();
    const QRect moved = program_.outerGeometry(popup);
    program_.drag(moved.bottomRight() - QPoint(2, 1), moved.bottomRight() + QPoint(28, 19));
    ASSERT_TRUE(waitFor([&] { return program_.outerGeometry(popup).size() == moved.size() + QSize(30, 20); }, 10s));
    const QRect left = program_.outerGeometry(popup);
    program_.click(doneButton(left));
    ASSERT_TRUE(waitFor([&] { return !program_.showsWindow(basePopup); }, 10s));
    program_.movePointer(circle(0));
    EXPECT_EQ(program_.outerGeometry(program_.waitForWindow(basePopup)), left);
}

TEST_F(PopupOnScreen, SeveralPopupsStayPinnedAndFileExitEndsTheProgramAtOnce)
{
    // Three whose popups cover none of the circles clicked after them.
    const QString titles[] = {QStringLiteral("PPI 1 Connector"), QStringLiteral("PPI 0 Connector"), basePopup};
    const int indexes[] = {3, 4, 0};
    for (int i = 0; i < 3; ++i) {
        program_.click(circle(indexes[i]));
        program_.waitForWindow(titles[i]);
    }
    program_.movePointer(picture_ + awayOnTheBoard);
    program_.movePointer(circle(2));
    program_.waitForWindow(QStringLiteral("Upgrade Connector"));
    for (const QString& title : titles) EXPECT_TRUE(program_.showsWindow(title)) << title.toStdString();
    program_.activate(window_);
    program_.pressKeys(QStringLiteral("alt+f"));
    program_.waitForPopupMenu();
    program_.pressKeys(QStringLiteral("e"));
    EXPECT_EQ(program_.waitForExit(10s), ProcessExit::exitedWith(0));
}

} // namespace
} // namespace e2e
