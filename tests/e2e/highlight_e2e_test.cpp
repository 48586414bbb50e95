// The highlight circles on the real screen: six rings in their kinds'
// colours over the board picture, the pointer lighting the one it rests
// on, and the kind menus in the menu bar, opened from the keyboard.

#include "boardonscreen.h"
#include "failurescreenshot.h"
#include "helpwindow.h"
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
        closeHelpWindow(program_);
        program_.movePointer({2, session_.screenSize().height() - 2});  // on no circle
        QRect area;
        const bool settled = waitFor(
            [&] {
                const QRect client = program_.geometry(window);
                const QImage screen = program_.screenshot();
                const int menuBottom = firstWhiteRow(screen, client);
                const int headerBottom = menuBottom < 0 ? -1 : belowHeader(screen, client, menuBottom);
                area = headerBottom < 0 ? QRect() : drawnArea(screen, client, headerBottom);
                return area.size() == QSize(499, 542);
            },
            10s);
        ASSERT_TRUE(settled) << "no board picture on the screen";
        picture_ = area.topLeft();
    }

    void TearDown() override { saveScreenshotIfFailed(program_); }

    QRect onScreen(const QRect &box) const { return box.translated(picture_); }

    XServerSession session_;
    ProgramDriver program_{session_, QStringLiteral(QK_SETTINGS_PROGRAM)};
    WindowId window_ = 0;
    QPoint picture_;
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

TEST_F(HighlightOnScreen, ThePointerOnBaseAddressLightsItAndNothingElse)
{
    const QRect base = onScreen(circles[0].box);
    const QImage idle = program_.screenshot();
    program_.movePointer(base.center());
    ASSERT_TRUE(program_.waitForPixelChange(base.center(), idle.pixelColor(base.center())))
        << "the circle never lit";
    const QImage lit = program_.screenshot();
    QRect changed;
    for (int y = 0; y < lit.height(); ++y)
        for (int x = 0; x < lit.width(); ++x)
            if (lit.pixel(x, y) != idle.pixel(x, y))
                changed |= QRect(x, y, 1, 1);
    EXPECT_TRUE(base.contains(changed)) << "changed " << changed.x() << "," << changed.y() << " "
                                        << changed.width() << "x" << changed.height();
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
