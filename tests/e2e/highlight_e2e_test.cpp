// The highlight circles on the real screen: six rings in their kinds'
// colours over the board picture, the pointer lighting the one it rests
// on, and the kind menus in the menu bar, opened from the keyboard.

#include "boardonscreen.h"
#include "failurescreenshot.h"
#include "programdriver.h"
#include "waitfor.h"
#include "xserversession.h"

#include <gtest/gtest.h>

#include <memory>

#ifndef QK_SETTINGS_PROGRAM
#error "QK_SETTINGS_PROGRAM must name the Settings executable under test"
#endif

namespace e2e {
namespace {

enum class Tint { yellow, blue };

struct CircleOnBoard {
    const char *title;
    QRect box;  // in the board picture's coordinates, as the description places it
    Tint tint;
};

const CircleOnBoard circles[] = {
    {"&Base Address", {314, 261, 31, 84}, Tint::yellow},
    {"&IRQ Level", {393, 186, 31, 152}, Tint::yellow},
    {"&Upgrade Connector", {284, 220, 19, 111}, Tint::yellow},
    {"PPI 1 Connector", {75, 4, 323, 71}, Tint::blue},
    {"PPI &0 Connector", {62, 470, 337, 71}, Tint::blue},
    {"Counter/Timer Connector", {10, 359, 33, 70}, Tint::blue},
};

bool tinted(QRgb pixel, Tint tint)
{
    if (tint == Tint::yellow)
        return std::min(qRed(pixel), qGreen(pixel)) - qBlue(pixel) > 60;
    return qBlue(pixel) - std::max(qRed(pixel), qGreen(pixel)) > 10;
}

class HighlightOnScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        const WindowId window = program_.waitForWindow(QStringLiteral("Setup"));
        window_ = window;
        program_.movePointer({2, session_.screenSize().height() - 2});  // on no circle
        QRect area;
        const bool settled = waitFor(
            [&] {
                const QRect client = program_.geometry(window);
                const QImage screen = program_.screenshot();
                const int menuBottom = firstWhiteRow(screen, client);
                area = menuBottom < 0 ? QRect() : drawnArea(screen, client, menuBottom);
                return area.size() == QSize(499, 542);
            },
            10s);
        ASSERT_TRUE(settled) << "no board picture on the screen";
        picture_ = area.topLeft();
        // The board image's own place on the main window, which the popups
        // take as screen coordinates as they stand.
        const int clientTop = firstWhiteRow(program_.screenshot(), program_.geometry(window));
        board_ = {picture_.x() - program_.geometry(window).x(), picture_.y() - clientTop};
    }

    // Where the board description puts a panel's popup: the panel's place,
    // moved as far as the board image moved from (238, 82) when it centred
    // itself, kept on the screen.
    QPoint expectedPopupPlace(QPoint panel, QSize popup) const
    {
        const QPoint place = board_ + panel - QPoint(238, 82);
        const QSize screen = session_.screenSize();
        return {std::clamp(place.x(), 0, screen.width() - popup.width()),
                std::clamp(place.y(), 0, screen.height() - popup.height())};
    }

    void TearDown() override { saveScreenshotIfFailed(program_); }

    QRect onScreen(const QRect &box) const { return box.translated(picture_); }

    XServerSession session_;
    ProgramDriver program_{session_, QStringLiteral(QK_SETTINGS_PROGRAM)};
    WindowId window_ = 0;
    QPoint picture_;
    QPoint board_;
};

TEST_F(HighlightOnScreen, ShowsEveryRingInItsKindsColour)
{
    const QImage screen = program_.screenshot();
    for (const auto &circle : circles) {
        SCOPED_TRACE(circle.title);
        // Along the middle row the ring crosses twice: left and right.
        const QRect box = onScreen(circle.box);
        const int row = box.top() + box.height() / 2;
        int left = 0, right = 0;
        for (int x = box.left(); x <= box.right(); ++x)
            if (tinted(screen.pixel(x, row), circle.tint))
                (x < box.center().x() ? left : right) += 1;
        EXPECT_GT(left, 0);
        EXPECT_GT(right, 0);
    }
}

TEST_F(HighlightOnScreen, ThePointerOnBaseAddressLightsItAndOpensItsPopupAndLightsNothingElse)
{
    const QRect base = onScreen(circles[0].box);
    const QImage idle = program_.screenshot();
    program_.movePointer(base.center());
    ASSERT_TRUE(program_.waitForPixelChange(base.center(), idle.pixelColor(base.center())))
        << "the circle never lit";
    const QRect popup = program_.outerGeometry(program_.waitForWindow(QStringLiteral("Base Address")));
    const QImage lit = program_.screenshot();
    for (const auto &circle : circles) {
        SCOPED_TRACE(circle.title);
        if (&circle == &circles[0])
            continue;
        const QRect box = onScreen(circle.box);
        int changed = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                if (!popup.contains(x, y) && lit.pixel(x, y) != idle.pixel(x, y))
                    ++changed;
        EXPECT_EQ(changed, 0);
    }
    // Lit is a stronger blend of yellow: less blue at the centre than idle.
    EXPECT_LT(qBlue(lit.pixel(base.center())), qBlue(idle.pixel(base.center())));
}

TEST_F(HighlightOnScreen, TheKindMenusFollowFileAndOpenFromTheKeyboard)
{
    const auto menuLeftFor = [&](const char *keys) {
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

TEST_F(HighlightOnScreen, HoveringOpensThePopupWhereThePanelStoodAndLeavingOntoTheBoardClosesIt)
{
    program_.movePointer(onScreen(circles[0].box).center());
    const WindowId popup = program_.waitForWindow(basePopup);
    const QRect outer = program_.outerGeometry(popup);
    EXPECT_EQ(outer.topLeft(), expectedPopupPlace({272, 112}, outer.size()));
    program_.movePointer(picture_ + QPoint(470, 420));  // on the board, on no circle
    EXPECT_TRUE(waitFor([&] { return !program_.showsWindow(basePopup); }, 10s)) << "the popup stayed";
}

TEST_F(HighlightOnScreen, MovingFromTheCircleOntoItsPopupPinsItUntilThePointerLeavesThePopup)
{
    program_.movePointer(onScreen(circles[0].box).center());
    const QRect outer = program_.outerGeometry(program_.waitForWindow(basePopup));
    program_.movePointer(outer.center());
    // The Done button lights under the pointer once the popup has heard the
    // pointer arrive, and with it the circle's leave.
    const QPoint done = outer.bottomRight() - QPoint(30, 40);
    const QColor before = program_.pixel(done);
    program_.movePointer(done);
    ASSERT_TRUE(program_.waitForPixelChange(done, before)) << "the popup closed when the pointer moved onto it";
    program_.movePointer(picture_ + QPoint(470, 420));
    EXPECT_TRUE(waitFor([&] { return !program_.showsWindow(basePopup); }, 10s)) << "the popup stayed";
}

TEST_F(HighlightOnScreen, AClickPinsThePopupSoItStaysWhenThePointerLeaves)
{
    program_.click(onScreen(circles[0].box).center());
    program_.waitForWindow(basePopup);
    program_.movePointer(onScreen(circles[1].box).center());
    program_.waitForWindow(QStringLiteral("IRQ Level"));
    EXPECT_TRUE(program_.showsWindow(basePopup));
}

} // namespace
} // namespace e2e
