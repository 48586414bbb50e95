#include <gtest/gtest.h>

#include "gui/controls/custompanel.h"
#include "gui/controls/graphiccontrol.h"
#include "gui/forms/form.h"
#include "gui/graphics/bitmap.h"
#include "support/uitest.h"

namespace {

const TColor kPanelColor = RGB(200, 30, 30);
const TColor kOwnColor = RGB(0, 160, 0);

// A panel that paints itself in one colour.
class TFilledPanel : public TCustomPanel {
public:
    using TCustomPanel::TCustomPanel;

protected:
    void Paint() override
    {
        Canvas().Brush = {kPanelColor, bsSolid};
        Canvas().FillRect(ClientRect());
    }
};

// A graphic control that fills its whole area with its colour.
class TBlock : public TGraphicControl {
public:
    using TGraphicControl::TGraphicControl;

protected:
    void Paint() override
    {
        Canvas().Brush = {Color(), bsSolid};
        Canvas().FillRect(ClientRect());
    }
};

// Takes the background under it at every paint, then covers its area with
// its own colour, as a control that renders over its background does.
class TCapturer : public TGraphicControl {
public:
    using TGraphicControl::TGraphicControl;
    TBitmap Background;
    TColor PixelInside = clNone;
    TColor PixelOutside = RGB(1, 2, 3);
    bool ReadsBack(double) const override { return true; }

protected:
    void Paint() override
    {
        Background.SetSize(Width(), Height());
        Background.Canvas().CopyRect(ClientRect(), Canvas(), ClientRect());
        PixelInside = Canvas().Pixel(2, 10);
        PixelOutside = Canvas().Pixel(-1, 10);
        Canvas().Brush = {kOwnColor, bsSolid};
        Canvas().FillRect(ClientRect());
    }
};

// Reads back at its first paint alone, as a control that makes its looks
// once does; notes whether its window then kept a surface of its whole area.
class TFirstPaintCapturer : public TCapturer {
public:
    using TCapturer::TCapturer;
    bool ReadsBack(double) const override { return !Captured; }
    bool Captured = false;
    bool WindowSurfaceSeen = false;

protected:
    void Paint() override
    {
        if (!Captured) WindowSurfaceSeen = !static_cast<TWinControl*>(Parent())->Surface().Empty();
        TCapturer::Paint();
        Captured = true;
    }
};

// A shown form holding the panel; on the panel the block (10, 10, 30 x 20)
// and, after it, the capturer (20, 5, 40 x 30), which overlaps the block.
struct TPaintFixture {
    TForm form{nullptr};
    TFilledPanel* panel = new TFilledPanel(&form);
    TBlock* block = new TBlock(&form);
    TCapturer* capturer = new TCapturer(&form);

    TPaintFixture()
    {
        form.SetBounds(0, 0, 200, 150);
        panel->SetParent(&form);
        panel->SetBounds(0, 0, 100, 60);
        block->SetParent(panel);
        block->SetBounds(10, 10, 30, 20);
        block->SetColor(clBlue);
        capturer->SetParent(panel);
        capturer->SetBounds(20, 5, 40, 30);
        form.Show();
        uitest::ProcessEvents();
    }

    struct TCounts {
        int Panel, Block, Capturer;
        bool operator==(const TCounts&) const = default;
    };
    TCounts Counts() const { return {panel->PaintCount(), block->PaintCount(), capturer->PaintCount()}; }

    // Where the capture differs from the panel's colour with the block on
    // it, as "x,y"; empty when it matches everywhere.
    std::string CaptureMismatch() const
    {
        const auto& capture = capturer->Background;
        if (capture.Width() != capturer->Width() || capture.Height() != capturer->Height()) return "size";
        const TRect blockBounds = block->BoundsRect();
        for (int y = 0; y < capture.Height(); ++y)
            for (int x = 0; x < capture.Width(); ++x) {
                const TPoint onPanel{capturer->Left() + x, capturer->Top() + y};
                const TColor expected = blockBounds.Contains(onPanel) ? block->Color() : kPanelColor;
                if (const_cast<TBitmap&>(capture).Canvas().Pixel(x, y) != expected)
                    return std::to_string(x) + "," + std::to_string(y);
            }
        return "";
    }
};

TEST(Paint, AGraphicControlCopiesWhatIsPaintedUnderItWithoutAnotherPaintOfItsParent)
{
    TPaintFixture f;
    const auto before = f.Counts();
    f.panel->Invalidate();
    uitest::ProcessEvents();
    EXPECT_EQ(f.Counts(), (TPaintFixture::TCounts{before.Panel + 1, before.Block + 1, before.Capturer + 1}))
        << "every control paints once in the frame";
    EXPECT_EQ(f.CaptureMismatch(), "") << "the parent's colour, and the earlier sibling where it lies";
    EXPECT_EQ(f.capturer->PixelInside, clBlue);
    EXPECT_EQ(f.capturer->PixelOutside, clNone) << "nothing is read beyond the control's own area";

    const QImage shot = uitest::Snapshot(*f.panel);
    EXPECT_EQ(shot.pixel(15, 15), qRgb(0, 0, 255)) << "the block, where the capturer leaves it";
    EXPECT_EQ(shot.pixel(30, 20), qRgb(0, 160, 0)) << "the capturer, over the block";
    EXPECT_EQ(shot.pixel(80, 50), qRgb(200, 30, 30)) << "the panel";
}

TEST(Paint, AWindowKeepsASurfaceOnlyWhileAGraphicChildReadsBack)
{
    TPaintFixture f;
    EXPECT_FALSE(f.panel->Surface().Empty());
    f.capturer->SetVisible(false);
    uitest::ProcessEvents();
    EXPECT_TRUE(f.panel->Surface().Empty()) << "nothing reads back any more";
    const QImage shot = uitest::Snapshot(*f.panel);
    EXPECT_EQ(shot.pixel(15, 15), qRgb(0, 0, 255)) << "the block, painted straight onto the screen";
    EXPECT_EQ(shot.pixel(55, 30), qRgb(200, 30, 30)) << "the panel where the capturer stood";
}

TEST(Paint, APartialUpdateGivesTheCopyAFreshBackgroundUnderAllOfTheControl)
{
    TPaintFixture f;
    const auto before = f.Counts();
    f.block->SetColor(clYellow); // repaints the block's area alone, a part of the capturer's
    uitest::ProcessEvents();
    EXPECT_EQ(f.Counts(), (TPaintFixture::TCounts{before.Panel + 1, before.Block + 1, before.Capturer + 1}));
    EXPECT_EQ(f.CaptureMismatch(), "") << "no trace of the capturer's own earlier drawing";
    EXPECT_EQ(f.panel->Surface().Image().pixel(15, 15), qRgb(255, 255, 0));
    EXPECT_EQ(f.panel->Surface().Image().pixel(55, 30), qRgb(0, 160, 0));
}

// Before the first frame, each capturer paints over what lies under it
// alone: the panel and the earlier siblings, nothing beyond the panel's
// edge, which cuts through the first; the second, which overlaps it, reads
// what lies under all of its own place.
TEST(Paint, AtTheFirstPaintEachChildReadsBackFromASurfaceOfItsOwnPlaceOnly)
{
    TForm form(nullptr);
    form.SetBounds(0, 0, 200, 150);
    auto* panel = new TFilledPanel(&form);
    panel->SetParent(&form);
    panel->SetBounds(0, 0, 100, 60);
    const auto add = [&](auto* control, TRect bounds) {
        control->SetParent(panel);
        control->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
        return control;
    };
    add(new TBlock(&form), {70, 10, 90, 30})->SetColor(clBlue);
    auto* first = add(new TFirstPaintCapturer(&form), {80, 5, 120, 35});
    auto* second = add(new TFirstPaintCapturer(&form), {75, 30, 95, 50});
    form.Show();
    uitest::ProcessEvents();

    ASSERT_TRUE(first->Captured && second->Captured);
    EXPECT_FALSE(first->WindowSurfaceSeen || second->WindowSurfaceSeen) << "no surface of the whole window";
    EXPECT_EQ(first->Background.Canvas().Pixel(2, 10), clBlue) << "the earlier block";
    EXPECT_EQ(first->Background.Canvas().Pixel(12, 2), kPanelColor);
    EXPECT_EQ(first->Background.Canvas().Pixel(30, 10), clBlack) << "beyond the panel's edge, nothing read";
    EXPECT_EQ(first->PixelOutside, clNone) << "nothing read beyond the capturer's own place";
    EXPECT_EQ(second->Background.Canvas().Pixel(10, 2), kOwnColor) << "the first capturer, under the second";
    EXPECT_EQ(second->Background.Canvas().Pixel(1, 15), kPanelColor) << "the panel, beyond the first's place";
    EXPECT_TRUE(panel->Surface().Empty());
}

} // namespace
