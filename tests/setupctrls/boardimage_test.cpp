/*
 * Exercises TBoardImage, the control that holds the board picture and its circles, through small
 * forms built per test. The helpers load a generated JPEG of a chosen size into an image that has
 * been given a form as owner. One group of tests checks geometry: where the picture lands, where
 * the image puts itself after its first paint, and how auto-size holds it. The others check the
 * image's behaviour: opacity, setters that repaint only on a real change, the first-popup message
 * driving the first circle in order, and clicks that never move the control.
 */
#include <gtest/gtest.h>

#include "gui/forms/form.h"
#include "gui/graphics/jpegimage.h"
#include "setupctrls/boardhighlight.h"
#include "setupctrls/boardimage.h"
#include "support/jpegfixture.h"
#include "support/uitest.h"

namespace {

void GivePicture(TBoardImage& image, int width, int height)
{
    TPicture picture;
    picture.LoadFromData(fixture::PictureValue("TJPEGImage", fixture::MakeJpeg(width, height, true)));
    image.SetPicture(picture);
}

// A 100 x 80 image, not sized by its picture, with a picture of this size.
TBoardImage* SmallImage(TForm& owner, int pictureWidth, int pictureHeight)
{
    auto* image = new TBoardImage(&owner);
    // Auto-size is switched off before the bounds and the picture so the 100 x 80 size survives
    // SetPicture; with auto-size on, the picture's size would replace it.
    image->SetAutoSize(false);
    image->SetBounds(0, 0, 100, 80);
    GivePicture(*image, pictureWidth, pictureHeight);
    return image;
}

// A form of a given outer size holding one board image.
struct TImageFixture {
    // The form is declared first so that it already exists when the image's initialiser passes it
    // as owner; swapping these two members would hand the image an unbuilt form.
    TForm form{nullptr};
    TBoardImage* image = new TBoardImage(&form);

    TImageFixture(int formWidth, int formHeight)
    {
        form.SetBounds(0, 0, formWidth, formHeight);
        // Parenting makes the image paint with the form and gives it the form whose size it
        // centres on.
        image->SetParent(&form);
    }
};

struct TRectCase {
    const char* what;
    bool stretch, center;
    int pictureWidth, pictureHeight;
    TRect expected; // for a 100 x 80 image
};

// Centring offsets are (image - picture) / 2 in integer division, so odd differences truncate
// toward zero: (100 - 103) / 2 = -1 and (80 - 84) / 2 = -2, while (100 - 104) / 2 = -2 and (80 -
// 83) / 2 = -1. Plain centring gives (100 - 60) / 2 = 20 and (80 - 40) / 2 = 20.
const TRectCase kRects[] = {
    {"stretch", true, false, 60, 40, {0, 0, 100, 80}},
    {"stretch wins over center", true, true, 60, 40, {0, 0, 100, 80}},
    {"center", false, true, 60, 40, Bounds(20, 20, 60, 40)},
    {"center, picture wider by 3", false, true, 103, 84, Bounds(-1, -2, 103, 84)},
    {"center, picture wider by 4", false, true, 104, 83, Bounds(-2, -1, 104, 83)},
    {"neither", false, false, 60, 40, {0, 0, 60, 40}},
};

TEST(BoardImage, PictureRectStretchesCentresOrKeepsTheCorner)
{
    for (const auto& c : kRects) {
        SCOPED_TRACE(c.what);
        // Each case gets a new form so that no earlier case's settings carry over.
        TForm form(nullptr);
        auto* image = SmallImage(form, c.pictureWidth, c.pictureHeight);
        image->SetStretch(c.stretch);
        image->SetCenter(c.center);
        EXPECT_EQ(image->PictureRect(), c.expected);
    }
}

TEST(BoardImage, RecordsItsDesignPlaceAtTheFirstPaintThenCentresOnTheParentsOuterSize)
{
    TImageFixture f(500, 400);
    f.image->SetAutoSize(false);
    f.image->SetBounds(30, 40, 120, 90);
    // The design place is read at the first paint, so it is 35, 40 here and not the 30, 40 of
    // SetBounds.
    f.image->SetLeft(35); // moved before the first paint: this is the design place
    EXPECT_EQ(f.image->DesignLeft(), 0);
    uitest::ShowAndPaint(f.form);
    EXPECT_EQ(f.image->DesignLeft(), 35);
    EXPECT_EQ(f.image->DesignTop(), 40);
    // With a 500-wide form the image lands at (500 - 120) / 2 = 190.
    EXPECT_EQ(f.image->Left(), (f.form.Width() - 120) / 2);
    EXPECT_EQ(f.image->Top(), (f.form.Height() - 90) / 2) << "the form's outer height, not its client height";
    f.image->SetLeft(3);
    f.form.SetBounds(0, 0, 600, 450);
    // The resize is handled from the event queue and the snapshot forces a paint, after which the
    // image re-centres to (600 - 120) / 2 = 240 despite having been moved to 3.
    uitest::ProcessEvents();
    uitest::Snapshot(f.form);
    EXPECT_EQ(f.image->DesignLeft(), 35) << "later moves leave the design place";
    EXPECT_EQ(f.image->Left(), (600 - 120) / 2);
}

// Centring is not clamped: (101 - 300) / 2 = -99 across, and the height offset is just as
// negative.
TEST(BoardImage, CentresToNegativeOffsetsInASmallerParent)
{
    TImageFixture f(101, 60);
    f.image->SetAutoSize(false);
    f.image->SetBounds(0, 0, 300, 200);
    uitest::ShowAndPaint(f.form);
    EXPECT_EQ(f.image->Left(), (f.form.Width() - 300) / 2);
    EXPECT_LT(f.image->Left(), 0);
    EXPECT_LT(f.image->Top(), 0);
}

TEST(BoardImage, DrawsThePictureStretchedIntoItsArea)
{
    TImageFixture f(400, 300);
    f.image->SetAutoSize(false);
    // Centring on the form is off so the image stays at 10, 10 and the snapshot covers a known
    // area.
    f.image->SetCenterOnForm(false);
    f.image->SetBounds(10, 10, 120, 100);
    GivePicture(*f.image, 60, 50);
    f.image->SetStretch(true);
    uitest::ShowAndPaint(f.form);
    const QImage shot = uitest::Snapshot(*f.image);
    // The fixture's gradient runs from red 0 at the left to 255 at the right.
    EXPECT_LT(qRed(shot.pixel(2, 50)), 40);
    EXPECT_GT(qRed(shot.pixel(117, 50)), 215);
    EXPECT_EQ(f.image->PaintCount() > 0, true);
}

// The image counts as opaque only when its picture fills it: a stretched picture of any size does,
// a 100 x 80 picture fills 100 x 80 exactly, a width of 99 leaves one column uncovered, and
// transparency rules out opacity even for a large stretched picture.
TEST(BoardImage, IsOpaqueOnlyWhileItsPictureCoversItWhole)
{
    const struct {
        const char* what;
        int pictureWidth, pictureHeight;
        bool stretch, transparent, opaque;
    } cases[] = {
        {"stretched", 10, 10, true, false, true},
        {"large enough", 100, 80, false, false, true},
        {"smaller, not stretched", 99, 80, false, false, false},
        {"transparent", 200, 200, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TForm form(nullptr);
        auto* image = SmallImage(form, c.pictureWidth, c.pictureHeight);
        image->SetStretch(c.stretch);
        image->SetTransparent(c.transparent);
        EXPECT_EQ(image->Opaque(), c.opaque);
        EXPECT_EQ(image->Picture().Graphic()->Transparent(), c.transparent) << "handed on to the graphic";
    }
    TForm form(nullptr);
    EXPECT_FALSE((new TBoardImage(&form))->Opaque()) << "an empty picture";
}

TEST(BoardImage, AutoSizeTakesThePicturesSizeAndKeepsIt)
{
    TImageFixture f(800, 800);
    EXPECT_TRUE(f.image->AutoSize());
    // 105 is the width the image has before any picture arrives.
    EXPECT_EQ(f.image->Width(), 105);
    GivePicture(*f.image, 600, 652);
    EXPECT_EQ(f.image->Width(), 600);
    EXPECT_EQ(f.image->Height(), 652);
    uitest::ShowAndPaint(f.form);
    // Once the form has been shown, auto-size resets a requested size back to the picture's 600 x
    // 652.
    f.image->SetBounds(f.image->Left(), f.image->Top(), 300, 200);
    EXPECT_EQ(f.image->Width(), 600) << "once its window exists, the picture's size holds";
    EXPECT_EQ(f.image->Height(), 652);
}

TEST(BoardImage, AutoSizeWithoutAPictureKeepsTheRequestedSize)
{
    TImageFixture f(800, 800);
    uitest::ShowAndPaint(f.form);
    f.image->SetBounds(f.image->Left(), f.image->Top(), 300, 200);
    EXPECT_EQ(f.image->Width(), 300) << "no picture, no size to keep: the image does not collapse";
    EXPECT_EQ(f.image->Height(), 200);
}

// Each setter is called first with the value it already holds and then with the opposite value,
// and the invalidate count must rise by exactly one. The flips add up on one image, but each
// setter changes a different property, so the listed starting values still hold. Scale starts
// true; the others start false.
TEST(BoardImage, SettersRunThePictureChangeOnlyForNewValues)
{
    TForm form(nullptr);
    auto* image = new TBoardImage(&form);
    const struct {
        const char* what;
        void (TBoardImage::*setter)(bool);
        bool current;
    } setters[] = {{"Center", &TBoardImage::SetCenter, false},
                   {"Stretch", &TBoardImage::SetStretch, false},
                   {"Scale", &TBoardImage::SetScale, true},
                   {"Transparent", &TBoardImage::SetTransparent, false}};
    for (const auto& s : setters) {
        SCOPED_TRACE(s.what);
        const int before = image->InvalidateCount();
        (image->*s.setter)(s.current);
        EXPECT_EQ(image->InvalidateCount(), before);
        (image->*s.setter)(!s.current);
        EXPECT_EQ(image->InvalidateCount(), before + 1);
    }
}

TEST(BoardImage, SettersOnAPictureRunThePictureChangeOnlyForNewValues)
{
    const struct {
        const char* what;
        void (TBoardImage::*setter)(bool);
        bool current;
    } setters[] = {{"Center", &TBoardImage::SetCenter, false},
                   {"Stretch", &TBoardImage::SetStretch, false},
                   {"Scale", &TBoardImage::SetScale, true},
                   {"Transparent", &TBoardImage::SetTransparent, false}};
    for (const auto& s : setters) {
        SCOPED_TRACE(s.what);
        TForm form(nullptr);
        auto* image = new TBoardImage(&form);
        // The image keeps auto-size here, so the picture sets 60 x 40 until SetBounds overrides
        // it.
        GivePicture(*image, 60, 40);
        // Before the window exists a size is taken as given, so only the
        // picture-change step brings the image back to its picture's size.
        image->SetBounds(0, 0, 100, 80);
        const int before = image->InvalidateCount();
        (image->*s.setter)(s.current);
        EXPECT_EQ(image->InvalidateCount(), before);
        EXPECT_EQ(image->BoundsRect(), Bounds(0, 0, 100, 80)) << "an equal value runs nothing";
        (image->*s.setter)(!s.current);
        EXPECT_GT(image->InvalidateCount(), before);
        EXPECT_EQ(image->BoundsRect(), Bounds(0, 0, 60, 40)) << "a new value runs the picture change";
        EXPECT_EQ(image->Opaque(), !image->Transparent()) << "opaque unless transparent";
        EXPECT_EQ(image->Picture().Graphic()->Transparent(), image->Transparent());
    }
}

// Records the order in which the board image drives it.
class TStandInCircle : public TBoardHighlight {
public:
    using TBoardHighlight::TBoardHighlight;
    // The WParam is recorded so the test can see that the image sends 0, the value the hover tests
    // use for a direct message that has not been relayed.
    std::vector<std::string> Calls;
    void CMMouseEnter(TMessage& message) override { Calls.push_back("enter " + std::to_string(message.WParam)); }
    void Click() override { Calls.push_back("click"); }
    void CMMouseLeave(TMessage& message) override { Calls.push_back("leave " + std::to_string(message.WParam)); }
};

TEST(BoardImage, OpenFirstPopupEntersClicksAndLeavesTheFirstCircle)
{
    TForm form(nullptr);
    auto* image = new TBoardImage(&form);
    // Perform returns 0 both with and without a first circle; only the recorded calls tell the two
    // apart.
    EXPECT_EQ(image->Perform(WM_OPENFIRSTPOPUP), 0) << "without a first circle nothing happens";
    auto* circle = new TStandInCircle(&form);
    circle->SetParent(image);
    image->SetFirst(circle);
    EXPECT_EQ(image->Perform(WM_OPENFIRSTPOPUP, 0, 0), 0);
    EXPECT_EQ(circle->Calls, (std::vector<std::string>{"enter 0", "click", "leave 0"}));
    // The message's numeric value is fixed, so code that sends it by number keeps matching.
    EXPECT_EQ(WM_OPENFIRSTPOPUP, 0x4A2u);
}

TEST(BoardImage, DraggingDoesNotMoveIt)
{
    TImageFixture f(400, 300);
    f.image->SetAutoSize(false);
    f.image->SetCenterOnForm(false);
    f.image->SetBounds(20, 30, 100, 80);
    int clicks = 0;
    f.image->OnClick = [&](TObject*) { ++clicks; };
    uitest::ShowAndPaint(f.form);
    auto* widget = f.image->Handle();
    const auto send = [&](QEvent::Type type, int x, int y) {
        // The button is always the left one, but the held-buttons state drops to none on the
        // release, as it does after a real release.
        QMouseEvent event(type, QPointF(x, y), widget->mapToGlobal(QPointF(x, y)), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    };
    send(QEvent::MouseButtonPress, 10, 10);
    send(QEvent::MouseMove, 40, 30);
    // The release at 40, 30 lies inside the 100 x 80 image, so it counts as a click even after the
    // move.
    send(QEvent::MouseButtonRelease, 40, 30);
    EXPECT_EQ(f.image->BoundsRect(), Bounds(20, 30, 100, 80));
    EXPECT_EQ(clicks, 1) << "a release inside the image is a click";
}

} // namespace
