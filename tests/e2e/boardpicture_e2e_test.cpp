// The board picture on the real screen: drawn at 499 x 542 and centred on
// the main window's full size, frame and caption included.

#include "boardonscreen.h"
#include "helpwindow.h"
#include "programdriver.h"
#include "testfile.h"
#include "waitfor.h"
#include "xserversession.h"

#include <gtest/gtest.h>

#include <memory>

#ifndef QK_SETTINGS_PROGRAM
#error "QK_SETTINGS_PROGRAM must name the Settings executable under test"
#endif

namespace e2e {
namespace {

constexpr int kPictureWidth = 499;
constexpr int kPictureHeight = 542;

TEST(BoardPictureOnScreen, IsDrawnCentredOnTheMaximizedWindow)
{
    TXServerSession session;
    TProgramDriver program(session, TestFile(QK_SETTINGS_PROGRAM));
    const TWindowId window = program.WaitForWindow(QStringLiteral("Setup"));
    CloseHelpWindow(program);
    QRect client, area;
    int menuBottom = -1;
    // Wait for the maximized window's first paints to settle at their place.
    const bool settled = WaitFor(
        [&] {
            client = program.Geometry(window);
            const QImage screen = program.Screenshot();
            menuBottom = FirstWhiteRow(screen, client);
            if (menuBottom < 0) return false;
            const int headerBottom = BelowHeader(screen, client, menuBottom);
            area = headerBottom < 0 ? QRect() : DrawnArea(screen, client, headerBottom);
            return area.size() == QSize(kPictureWidth, kPictureHeight);
        },
        10s);
    ASSERT_TRUE(settled) << "drawn area " << area.width() << "x" << area.height();

    // Maximized, the window's outer rectangle starts at the screen's top-left
    // and its width is the client width: openbox adds only the title bar.
    const int outerWidth = client.width(), outerHeight = client.bottom() + 1;
    EXPECT_EQ(area.left() - client.left(), (outerWidth - kPictureWidth) / 2);
    EXPECT_EQ(area.top() - menuBottom, (outerHeight - kPictureHeight) / 2)
        << "centred on the outer height, not on the client area";

    // The card itself: mostly solder-mask green.
    const QImage picture = program.Screenshot().copy(area);
    int green = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            green += qGreen(pixel) > qRed(pixel) + 30 && qGreen(pixel) > qBlue(pixel) + 30;
        }
    EXPECT_GT(green, picture.width() * picture.height() / 2);
}

} // namespace
} // namespace e2e
