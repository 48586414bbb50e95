/*
 * Paints a two-pin jumper on a white radio panel and checks the screen pixels: pins, outline, fill
 * and rounded corners for several sizes, open and closed; the upright drawing turned for each
 * orientation; the width and height swap that a quarter turn brings only after a first paint;
 * click toggling; repainting only when a setter changes a value; and a zero-size jumper.
 * TJumperFixture builds the form, the panel and the jumper. Shot first processes pending events,
 * then crops the panel's snapshot to the jumper's bounds, so each check reads what was actually
 * painted.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "gui/forms/form.h"
#include "setupctrls/radiopanel.h"
#include "setupctrls/twojumper.h"
#include "support/uitest.h"

namespace {

// Must match the clWhite that TJumperFixture gives the panel, since corner and zero-size checks
// look for it.
const QRgb kPanel = qRgb(255, 255, 255); // the panel's colour in these tests
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kGray = qRgb(128, 128, 128);
const QRgb kYellow = qRgb(255, 255, 0);
const QRgb kMaroon = qRgb(128, 0, 0);

// A shown form holding a white radio panel at (0, 0) with one jumper at
// (10, 10) on it.
struct TJumperFixture {
    TForm form{nullptr};
    // Both are given the form as owner, so they go with the fixture's form; the jumper is parented
    // to the panel at 651.
    TRadioPanel* panel = new TRadioPanel(&form);
    TTwoJumper* jumper = new TTwoJumper(&form);

    explicit TJumperFixture(int width = 34, int height = 18, bool show = true)
    {
        form.SetBounds(0, 0, 200, 200);
        panel->SetParent(&form);
        panel->SetBounds(0, 0, 150, 150);
        panel->SetColor(clWhite);
        panel->SetVisible(true);
        jumper->SetParent(panel);
        jumper->SetBounds(10, 10, width, height);
        // With show false the form stays hidden, so the jumper is not painted until a test shows
        // it.
        if (!show) return;
        form.Show();
        uitest::ProcessEvents();
    }

    // The jumper as the screen shows it, painted now.
    QImage Shot()
    {
        uitest::ProcessEvents();
        // The jumper's Left and Top are relative to the panel, which is why the panel's snapshot
        // is cropped rather than the form's.
        return uitest::Snapshot(*panel).copy(jumper->Left(), jumper->Top(), jumper->Width(), jumper->Height());
    }
};

QRect BoxOf(const QImage& image, QRgb colour)
{
    // Grows by one-pixel rectangles, so the result is the bounding box of every pixel of exactly
    // that colour; with no such pixel it stays an empty QRect.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour) box |= QRect(x, y, 1, 1);
    return box;
}

// Right and bottom edges exclusive, as the drawing describes shapes.
QRect Box(int left, int top, int right, int bottom) { return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)); }

// Each row gives the jumper's size and state, the exact bounding boxes of the yellow pins and the
// black outline, and the colour at the centre.
struct TGeometryCase {
    int width, height;
    bool closed;
    QRect leftPin, rightPin, outline;
    QRgb fill;
    int corner; // pixels of background along the top-left corner's top row
};

// Box(8, 6, 14, 12) covers x 8 to 13 and y 6 to 11, a 6 x 6 pin; the closed row's outline reaches
// the full 34 x 18 and no panel shows at its corner. As the Round notes show, halves round to
// even.
const TGeometryCase kGeometry[] = {
    {34, 18, false, Box(8, 6, 14, 12), Box(20, 6, 26, 12), Box(1, 1, 33, 17), kGray, 3}, // 9 x 9 corners
    {34, 18, true, Box(8, 6, 14, 12), Box(20, 6, 26, 12), Box(0, 0, 34, 18), kMaroon, 0},
    {34, 17, false, Box(8, 5, 14, 11), Box(20, 5, 26, 11), Box(1, 1, 33, 16), kGray, 3},  // 8 x 8 corners
    {50, 18, false, Box(11, 5, 19, 13), Box(31, 5, 39, 13), Box(1, 1, 49, 17), kGray, 3}, // Round(4.5) = 4
    {70, 22, false, Box(15, 5, 27, 17), Box(43, 5, 55, 17), Box(1, 1, 69, 21), kGray, 6}, // Round(5.5) = 6
    {34, 10, false, Box(9, 3, 13, 7), Box(21, 3, 25, 7), Box(1, 1, 33, 9), kGray, 1},     // Round(2.5) = 2
};

TEST(TwoJumper, DrawsBodyCapAndPinsWhereTheGeometrySays)
{
    for (const auto& c : kGeometry) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << (c.closed ? " closed" : " open"));
        TJumperFixture f(c.width, c.height);
        f.jumper->SetClosed(c.closed);
        const QImage shot = f.Shot();
        // Each half is searched on its own so the two pins give separate boxes; the right half's
        // box is shifted back by width / 2 into jumper coordinates.
        const QImage left = shot.copy(0, 0, c.width / 2, c.height),
                     right = shot.copy(c.width / 2, 0, c.width, c.height);
        EXPECT_EQ(BoxOf(left, kYellow), c.leftPin);
        EXPECT_EQ(BoxOf(right, kYellow).translated(c.width / 2, 0), c.rightPin);
        EXPECT_EQ(BoxOf(shot, kBlack), c.outline);
        EXPECT_EQ(shot.pixel(c.width / 2, c.height / 2), c.fill);
        // The rounded corner leaves the panel showing inside the body's box.
        int corner = 0;
        // Scans a square of half the height starting at (1, 1), inside the outline, counting
        // panel-coloured pixels the rounded corner leaves.
        for (int y = 0; y < c.height / 2; ++y)
            for (int x = 0; x < c.height / 2; ++x)
                if (shot.pixel(x + 1, y + 1) == kPanel) ++corner;
        EXPECT_EQ(corner, c.corner);
    }
}

TEST(TwoJumper, BorderNoneLeavesNoOutline)
{
    TJumperFixture f;
    f.jumper->SetBorderStyle(bsNone);
    // With no border there is no black pixel, open or closed.
    EXPECT_TRUE(BoxOf(f.Shot(), kBlack).isEmpty());
    f.jumper->SetClosed(true);
    EXPECT_TRUE(BoxOf(f.Shot(), kBlack).isEmpty());
    // The closed fill reaches the very corner pixel once no outline is drawn.
    EXPECT_EQ(f.Shot().pixel(0, 0), kMaroon);
}

TEST(TwoJumper, TakesTheButtonFaceBesideAPlainParent)
{
    TForm form(nullptr);
    form.SetColor(clWhite);
    form.SetBounds(0, 0, 100, 100);
    auto* jumper = new TTwoJumper(&form);
    jumper->SetParent(&form);
    const QImage shot = uitest::ShowAndPaint(form);
    // On a plain form instead of a radio panel, the pixel just inside the jumper's corner is the
    // button-face colour.
    const auto face = ColorToRGB(clBtnFace);
    EXPECT_EQ(shot.pixel(1, 1), qRgb(GetRValue(face), GetGValue(face), GetBValue(face)));
}

// Where pixel (x, y) of the upright drawing lands in each orientation.
QPoint Turned(TOrientationType orientation, int x, int y, int w, int h)
{
    // w and h are the upright size; for example otLeft sends the upright top-left (0, 0) to (0, w
    // - 1), the bottom-left of the turned image.
    switch (orientation) {
    case otDown: return {w - 1 - x, h - 1 - y};
    case otLeft: return {y, w - 1 - x};
    case otRight: return {h - 1 - y, x};
    default: return {x, y};
    }
}

TEST(TwoJumper, TurnsTheUprightDrawingPixelByPixel)
{
    TJumperFixture upright;
    upright.jumper->SetClosed(false);
    const QImage up = upright.Shot();
    for (const auto orientation : {otDown, otLeft, otRight}) {
        SCOPED_TRACE(static_cast<int>(orientation));
        TJumperFixture f;
        // Painting upright first makes the quarter turns swap the size; the shot after the turn is
        // taken again so the image compared follows a paint at the new size.
        f.Shot(); // painted once upright, so a quarter turn swaps the size
        f.jumper->SetOrientation(orientation);
        f.Shot();
        const QImage turned = f.Shot();
        // A half turn keeps the size and a quarter turn transposes it, so an otDown shot is the
        // same size as the upright one.
        ASSERT_EQ(turned.size(), orientation == otDown ? up.size() : up.size().transposed());
        int wrong = 0;
        for (int y = 0; y < up.height(); ++y)
            for (int x = 0; x < up.width(); ++x)
                if (turned.pixel(Turned(orientation, x, y, up.width(), up.height())) != up.pixel(x, y)) ++wrong;
        EXPECT_EQ(wrong, 0);
    }
}

TEST(TwoJumper, SwapsItsSizeOnlyForQuarterTurnsAfterItsFirstPaint)
{
    struct {
        const char* what;
        bool paintedFirst;
        std::vector<TOrientationType> turns;
        int width, height;
    } cases[] = {
        {"painted, then a quarter turn", true, {otLeft}, 18, 34},
        {"painted, then a half turn", true, {otDown}, 34, 18},
        {"a quarter turn before any paint", false, {otLeft}, 34, 18},
        {"two quarter turns between paints", true, {otLeft, otUp}, 18, 34},
        {"painted, left then right", true, {otLeft, otRight}, 18, 34},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TJumperFixture f(34, 18, c.paintedFirst);
        for (const auto turn : c.turns) f.jumper->SetOrientation(turn);
        // Any quarter turn leaves a swap pending, even before the first paint; only a half turn as
        // the first change may leave none.
        EXPECT_TRUE(f.jumper->SwapPending() || c.turns.front() == otDown);
        f.form.Show();
        f.Shot();
        f.Shot();
        EXPECT_FALSE(f.jumper->SwapPending());
        // The last two rows show that several turns between paints still give one swap, even when
        // the last turn goes back to upright.
        EXPECT_EQ(f.jumper->Width(), c.width);
        EXPECT_EQ(f.jumper->Height(), c.height);
    }
}

TEST(TwoJumper, ClickTogglesBeforeOnClickAndDoubleClickTogglesOnce)
{
    TJumperFixture f;
    std::vector<bool> seen;
    f.jumper->OnClick = [&](TObject* sender) {
        EXPECT_EQ(sender, f.jumper);
        seen.push_back(f.jumper->Closed());
    };
    // The click at (20, 15) on the panel lands inside the jumper at (10, 10); the handler sees
    // Closed already true, so the toggle happens before OnClick.
    uitest::ClickAt(*f.panel, 20, 15);
    EXPECT_EQ(seen, (std::vector<bool>{true}));
    uitest::DoubleClickAt(*f.panel, 20, 15);
    EXPECT_EQ(seen, (std::vector<bool>{true, false})) << "the second press of a double click is no click";
    f.jumper->SetEnabled(false);
    uitest::ClickAt(*f.panel, 20, 15);
    // The disabled jumper ignores the click and keeps the open state the double click left.
    EXPECT_EQ(seen.size(), 2u) << "a disabled jumper gets no clicks";
    EXPECT_FALSE(f.jumper->Closed());
}

TEST(TwoJumper, SettersRepaintOnlyOnChange)
{
    TJumperFixture f;
    const struct {
        const char* what;
        std::function<void(TTwoJumper&)> same, other;
    } setters[] = {
        {"Closed", [](TTwoJumper& j) { j.SetClosed(false); }, [](TTwoJumper& j) { j.SetClosed(true); }},
        {"BaseColor", [](TTwoJumper& j) { j.SetBaseColor(clGray); }, [](TTwoJumper& j) { j.SetBaseColor(clRed); }},
        {"PinColor", [](TTwoJumper& j) { j.SetPinColor(clYellow); }, [](TTwoJumper& j) { j.SetPinColor(clRed); }},
        {"JumperColor", [](TTwoJumper& j) { j.SetJumperColor(clMaroon); },
         [](TTwoJumper& j) { j.SetJumperColor(clRed); }},
        {"BorderStyle", [](TTwoJumper& j) { j.SetBorderStyle(bsSingle); },
         [](TTwoJumper& j) { j.SetBorderStyle(bsNone); }},
        {"Orientation", [](TTwoJumper& j) { j.SetOrientation(otUp); }, [](TTwoJumper& j) { j.SetOrientation(otDown); }},
    };
    for (const auto& s : setters) {
        SCOPED_TRACE(s.what);
        // Each same setter writes the jumper's current value, and a change from other must cost
        // exactly one invalidation.
        const int before = f.jumper->InvalidateCount();
        s.same(*f.jumper);
        EXPECT_EQ(f.jumper->InvalidateCount(), before);
        s.other(*f.jumper);
        EXPECT_EQ(f.jumper->InvalidateCount(), before + 1);
    }
}

TEST(TwoJumper, ZeroSizeDrawsNothing)
{
    TJumperFixture f(0, 18);
    // With zero width the crop is empty and must not throw, and the panel colour at the jumper's
    // origin shows nothing was painted.
    EXPECT_NO_THROW(f.Shot());
    EXPECT_EQ(uitest::Snapshot(*f.panel).pixel(10, 10), kPanel);
}

} // namespace
