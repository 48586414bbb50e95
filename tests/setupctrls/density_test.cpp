// A board moved between screens of different pixel density: plain (1),
// dense (2) and fractional (1.5), side by side in that order.
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>
#include <string>

#include "circleboard.h"
#include "gui/graphics/picture.h"
#include "setupctrls/boardhighlight.h"
#include "setupctrls/radiopanel.h"
#include "setupctrls/twojumper.h"
#include "support/jpegfixture.h"
#include "support/ringblend.h"

namespace {

// A circle board with a picture under a ring at an odd place, and a jumper
// on a panel beside it.
struct TDensityBoard : TCircleBoard {
    TBoardHighlight* circle = AddCircle("&Base Address", htSettings, 37, 21);
    TRadioPanel* panel = new TRadioPanel(&form);
    TTwoJumper* jumper = new TTwoJumper(&form);

    TDensityBoard()
    {
        TPicture picture;
        picture.LoadFromData(fixture::PictureValue("TJPEGImage", fixture::MakeJpeg(60, 40, false)));
        image->SetStretch(true);
        image->SetPicture(picture);
        circle->SetBounds(37, 21, 31, 84);
        circle->SetCreatePopup(false);
        panel->SetParent(&form);
        panel->SetBounds(310, 10, 60, 40);
        panel->SetColor(clWhite);
        panel->SetVisible(true);
        jumper->SetParent(panel);
        jumper->SetBounds(11, 11, 34, 18);
    }

    // Shows the form with its top-left at x on the desktop and paints it.
    void PaintAt(int x)
    {
        form.SetLeft(x);
        uitest::ShowAndPaint(form);
    }

    // The board image as the screen shows it, in device pixels.
    QImage Shown() { return uitest::Snapshot(*image); }
};

// The device pixels of rect, logical, on an image at its ratio.
QImage DevicePart(const QImage& image, const TRect& rect)
{
    const double ratio = image.devicePixelRatio();
    return image.copy(qRound(rect.Left * ratio), qRound(rect.Top * ratio), qRound(rect.Width() * ratio),
                      qRound(rect.Height() * ratio));
}

struct TScreenCase {
    const char* screen;
    int left; // on the desktop
    double ratio;
    QSize ring;      // in device pixels
    bool movedThere; // first painted on the plain screen; otherwise first shown there
};

// Its looks are made at the first paint, before the frame, from what lies
// under the ring alone; or made again at a paint of a window moved to a
// screen of another density.
TEST(Density, OnADenserScreenTheRingIsItsFormulaAtThatScreensPixels)
{
    const TScreenCase cases[] = {{"dense", 900, 2.0, {62, 168}, true},
                                 {"fractional", 1700, 1.5, {47, 126}, true},
                                 {"dense", 900, 2.0, {62, 168}, false},
                                 {"fractional", 1700, 1.5, {47, 126}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.screen) + (c.movedThere ? ", moved there" : ", shown there first"));
        TDensityBoard board;
        if (c.movedThere) board.PaintAt(100); // its looks made first for the plain screen
        board.PaintAt(c.left);
        ASSERT_EQ(board.image->ClientHandle()->devicePixelRatioF(), c.ratio);
        const TRect place = board.circle->BoundsRect();
        const QImage ringed = DevicePart(board.Shown(), place);
        ASSERT_EQ(ringed.size(), c.ring);
        // Moved aside, the ring leaves the picture to show where it was.
        board.circle->SetLeft(200);
        uitest::Snapshot(board.form);
        // What the ring should be: the formula worked out for each device
        // pixel over the picture as painted at that density.
        TBitmap expected;
        expected.SetSize(31, 84, c.ratio);
        expected.Image() = DevicePart(board.Shown(), place);
        BlendRing(expected, c.ring.width(), c.ring.height(), board.circle->CircleColor(), board.circle->IdleLevel(),
                  false);
        int different = 0;
        for (int y = 0; y < c.ring.height(); ++y)
            for (int x = 0; x < c.ring.width(); ++x) different += ringed.pixel(x, y) != expected.Image().pixel(x, y);
        EXPECT_EQ(different, 0);
    }
}

TEST(Density, BuffersAreMadeAgainWhenTheWindowMovesToAScreenOfAnotherDensityAndBack)
{
    TDensityBoard board;
    board.PaintAt(100);
    const QImage plain = board.Shown();
    ASSERT_EQ(plain.size(), QSize(300, 200));
    EXPECT_TRUE(board.image->Surface().Empty()) << "the rings made, nothing needs a surface to read back";

    board.PaintAt(900);
    EXPECT_EQ(board.Shown().size(), QSize(600, 400));
    // A jumper drawn at these pixels, not a plain one blown up: somewhere an
    // aligned block of 2 x 2 device pixels holds more than one colour.
    const QImage panel = uitest::Snapshot(*board.panel);
    bool finer = false;
    for (int y = 22; y < 58 && !finer; y += 2)
        for (int x = 22; x < 90 && !finer; x += 2)
            finer = panel.pixel(x, y) != panel.pixel(x + 1, y) || panel.pixel(x, y) != panel.pixel(x, y + 1) ||
                    panel.pixel(x, y) != panel.pixel(x + 1, y + 1);
    EXPECT_TRUE(finer);

    board.PaintAt(100);
    const QImage back = board.Shown();
    ASSERT_EQ(back.size(), plain.size());
    int different = 0;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x) different += back.pixel(x, y) != plain.pixel(x, y);
    EXPECT_EQ(different, 0) << "back on the plain screen, the board is as it was";
}

} // namespace
