// Windowless controls that take the focus: Tab and Shift+Tab reach them
// after their panel's windowed controls, top to bottom; Space clicks the
// one holding the focus; a focus frame shows where the keyboard put it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPlainTextEdit>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "gui/controls/button.h"
#include "gui/controls/custompanel.h"
#include "gui/controls/edit.h"
#include "gui/controls/graphiccontrol.h"
#include "gui/controls/memo.h"
#include "gui/forms/form.h"
#include "support/uitest.h"

namespace {

using uitest::Place;

// A windowless control painted in one colour, that notes its clicks and
// the focus coming and going.
class TSpot : public TGraphicControl {
public:
    // Every spot starts as a tab stop; the fixture turns this off only for Lazy.
    TSpot(TComponent* owner, const std::string& name, std::vector<std::string>& heard)
        : TGraphicControl(owner), FHeard(heard)
    {
        SetName(name);
        SetTabStop(true);
    }

    // Focus messages are logged before the base class handles them, so the order in FHeard is the
    // order in which they arrived.
    void WndProc(TMessage& message) override
    {
        if (message.Msg == WM_SETFOCUS) FHeard.push_back("WM_SETFOCUS " + Name());
        if (message.Msg == WM_KILLFOCUS) FHeard.push_back("WM_KILLFOCUS " + Name());
        TGraphicControl::WndProc(message);
    }

protected:
    // The solid yellow fill gives a known picture, so a focus frame drawn over or around the spot
    // shows up as changed pixels.
    void Paint() override
    {
        Canvas().Brush = {clYellow, bsSolid};
        Canvas().Pen = {clYellow, psSolid};
        Canvas().Rectangle(0, 0, Width(), Height());
    }
    void Click() override
    {
        FHeard.push_back("Click " + Name());
        TGraphicControl::Click();
    }
    // Only Return is handled here, and only when TakesReturn is set. Setting key to 0 marks the
    // key as used, and the Return test expects the default button not to fire in that case.
    void KeyDown(std::intptr_t& key) override
    {
        if (key != VK_RETURN || !TakesReturn) return TGraphicControl::KeyDown(key);
        FHeard.push_back("Return " + Name());
        key = 0;
    }

public:
    bool TakesReturn = false;

private:
    // This refers to the fixture's heard vector. That vector is declared before form, so it
    // outlives every spot the form owns.
    std::vector<std::string>& FHeard;
};

// A windowless control that paints nothing of its own and notes, at each
// paint, what lies under one point of it.
class TLens : public TGraphicControl {
public:
    TLens(TComponent* owner, TPoint point) : TGraphicControl(owner), FPoint(point) {}

    // This answers true for any argument, so the lens counts as a control that reads back what
    // lies beneath it.
    bool ReadsBack(double) const override { return true; }
    const std::vector<TColor>& Seen() const { return FSeen; }

protected:
    // Each paint adds one sample, and paintLens in the last test reads only the newest one.
    void Paint() override { FSeen.push_back(Canvas().Pixel(FPoint.X, FPoint.Y)); }

private:
    TPoint FPoint;
    std::vector<TColor> FSeen;
};

// A shown, active form. In its client area:
//   Panel (0, 0, 200, 150) holding the box Edit and, in this order of
//     creation, the spots Low (10, 90), High (10, 10), Middle (10, 50),
//     Beside (60, 50) on Middle's row, Lazy (10, 120) without TabStop, and
//     Off (60, 120), disabled;
//   the buttons First and Second, with Second first in tab order, a
//   read-only Memo, and the spot Corner on the form itself.
struct TWindowlessFixture {
    // Members are created in the order they are declared. heard must come first because the spots
    // hold a reference to it, and form must come before f and every Place call.
    std::vector<std::string> heard;
    std::unique_ptr<TForm> form = std::make_unique<TForm>(nullptr);
    TForm& f = *form;
    TCustomPanel* panel = Place(new TCustomPanel(&f), &f, 0, 0, 200, 150);
    TEdit* edit = Place(new TEdit(&f), panel, 100, 10, 80, 21);
    // Low, High and Middle are created in an order that differs from top to bottom. This lets the
    // Tab test tell position order apart from creation order.
    TSpot* low = Place(new TSpot(&f, "Low", heard), panel, 10, 90);
    TSpot* high = Place(new TSpot(&f, "High", heard), panel, 10, 10);
    TSpot* middle = Place(new TSpot(&f, "Middle", heard), panel, 10, 50);
    TSpot* beside = Place(new TSpot(&f, "Beside", heard), panel, 60, 50);
    TSpot* lazy = Place(new TSpot(&f, "Lazy", heard), panel, 10, 120);
    TSpot* off = Place(new TSpot(&f, "Off", heard), panel, 60, 120);
    // First is created before Second, but the constructor gives Second the lower tab order. Tab
    // should follow tab order, not creation order.
    TButton* first = Place(new TButton(&f), &f, 210, 10, 60, 25);
    TButton* second = Place(new TButton(&f), &f, 210, 40, 60, 25);
    TMemo* memo = Place(new TMemo(&f), &f, 210, 80, 100, 60);
    TSpot* corner = Place(new TSpot(&f, "Corner", heard), &f, 320, 10);

    TWindowlessFixture()
    {
        f.SetBounds(100, 100, 400, 300);
        panel->SetName("Panel");
        edit->SetName("Edit");
        first->SetName("First");
        second->SetName("Second");
        memo->SetName("Memo");
        memo->SetReadOnly(true);
        panel->SetTabOrder(0);
        second->SetTabOrder(1);
        first->SetTabOrder(2);
        lazy->SetTabStop(false);
        off->SetEnabled(false);
        // Only these four spots get OnClick, so an "OnClick" entry in heard can only come from one
        // of them.
        for (auto* spot : {low, high, middle, beside}) spot->OnClick = [this](TObject*) { heard.push_back("OnClick"); };
        f.Show();
        uitest::Activate(f);
        // The test starts with the focus in Edit, with events flushed and heard cleared. Every
        // expected log therefore begins with the test's own actions.
        edit->SetFocus();
        uitest::ProcessEvents();
        heard.clear();
    }

    // The name of what holds the focus: a spot, or a windowed control.
    std::string Focus() const
    {
        // A windowless spot has no widget of its own, so it is checked before asking Qt which
        // widget has the focus.
        for (auto* spot : {low, high, middle, beside, lazy, off, corner})
            if (spot->Focused()) return spot->Name();
        auto* control = TWinControl::FromHandle(QApplication::focusWidget());
        // The result is "nothing" when the focused widget, if there is one, does not belong to any
        // control.
        return control ? control->Name() : "nothing";
    }

    void Tab(bool forward = true)
    {
        // Qt reports Shift+Tab as Key_Backtab with Shift held, so the backward press is sent in
        // that form.
        if (forward) uitest::PressKey(Qt::Key_Tab, "\t");
        else uitest::PressKey(Qt::Key_Backtab, {}, Qt::ShiftModifier);
        uitest::ProcessEvents();
    }

    // What the panel paints, its box left out: the box shows the focus its own way.
    QImage PanelShows()
    {
        // The image is the size of the panel's client widget and has no alpha channel, so any two
        // renders can be compared pixel by pixel.
        QImage shows(panel->ClientHandle()->size(), QImage::Format_RGB32);
        // Only DrawWindowBackground is passed, not DrawChildren. The Edit's own widget is
        // therefore left out, while the windowless spots, which the panel paints itself, are
        // included.
        panel->ClientHandle()->render(&shows, {}, {}, QWidget::DrawWindowBackground);
        return shows;
    }
};

TEST(WindowlessFocus, TabWalksEachPanelsWindowedControlsThenItsWindowlessOnesTopToBottom)
{
    struct TCase {
        const char* name;
        bool forward;
        std::vector<std::string> visited;
    };
    // Going forward, the panel's windowless spots follow its windowed Edit from top to bottom, and
    // Beside follows Middle on the same row. Lazy (no TabStop) and Off (disabled) are skipped.
    // Then come the form's windowed controls in tab order, then Corner, and then the walk wraps
    // round to Edit and High.
    const TCase cases[] = {
        {"forward, round the end",
         true,
         {"High", "Middle", "Beside", "Low", "Second", "First", "Memo", "Corner", "Edit", "High"}},
        {"back, round the start",
         false,
         {"Corner", "Memo", "First", "Second", "Low", "Beside", "Middle", "High", "Edit", "Corner"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TWindowlessFixture f;
        std::vector<std::string> visited;
        // Tab is pressed once for each name expected, and the focus is recorded after each press.
        for (std::size_t i = 0; i < c.visited.size(); ++i) {
            f.Tab(c.forward);
            visited.push_back(f.Focus());
        }
        EXPECT_EQ(visited, c.visited);
    }
}

TEST(WindowlessFocus, AnEditableMultiLineBoxTypesTabAndAReadOnlyOnePassesItOn)
{
    struct TCase {
        const char* name;
        bool readOnly;
        std::string focus;
        std::string text;
    };
    // A read-only memo hands Tab on, and the focus reaches Corner. An editable memo keeps the
    // focus and types a tab character.
    const TCase cases[] = {
        {"read-only", true, "Corner", ""},
        {"editable", false, "Memo", "\t"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TWindowlessFixture f;
        f.memo->SetReadOnly(c.readOnly);
        f.memo->SetFocus();
        f.Tab();
        EXPECT_EQ(f.Focus(), c.focus);
        // This cast assumes a memo's handle is a QPlainTextEdit.
        EXPECT_EQ(static_cast<QPlainTextEdit*>(f.memo->Handle())->toPlainText().toStdString(), c.text);
    }
}

TEST(WindowlessFocus, TheFocusedWindowlessControlIsKnownToItsParentAndHearsTheFocusComeAndGoWithItsWindow)
{
    TWindowlessFixture f;
    f.Tab();
    EXPECT_EQ(f.panel->FocusedGraphic(), f.high);
    f.Tab();
    EXPECT_EQ(f.panel->FocusedGraphic(), f.middle);
    EXPECT_EQ(f.heard, (std::vector<std::string>{"WM_SETFOCUS High", "WM_KILLFOCUS High", "WM_SETFOCUS Middle"}));

    f.heard.clear();
    // Activating a second form takes the active window away, which should send WM_KILLFOCUS to
    // Middle without forgetting it.
    TForm elsewhere(nullptr);
    elsewhere.Show();
    uitest::Activate(elsewhere);
    EXPECT_FALSE(f.middle->Focused());
    uitest::Activate(f.f);
    EXPECT_TRUE(f.middle->Focused()) << "the window came back with the focus where it had been";
    EXPECT_EQ(f.heard, (std::vector<std::string>{"WM_KILLFOCUS Middle", "WM_SETFOCUS Middle"}));

    f.heard.clear();
    // Moving the focus to a windowed control in the same window must clear the panel's
    // FocusedGraphic and send only WM_KILLFOCUS.
    f.edit->SetFocus();
    uitest::ProcessEvents();
    EXPECT_EQ(f.panel->FocusedGraphic(), nullptr) << "the focus moved on within the window";
    EXPECT_EQ(f.heard, std::vector<std::string>{"WM_KILLFOCUS Middle"});
}

TEST(WindowlessFocus, AnEntryHandlerMayDoAwayWithTheControlTabIsTakingTheFocusTo)
{
    TWindowlessFixture f;
    f.second->SetFocus();
    // Deleting Low inside OnEnter removes the very spot that a backward Tab from Second is heading
    // for. The focus must then rest on the panel, with no dangling graphic.
    f.panel->OnEnter = [&f](TObject*) {
        delete f.low;
        f.low = nullptr;
    };
    f.Tab(false); // back into the panel, onto Low
    EXPECT_EQ(f.panel->FocusedGraphic(), nullptr);
    EXPECT_EQ(TWinControl::FromHandle(QApplication::focusWidget()), f.panel);
}

TEST(WindowlessFocus, SpaceClicksTheEnabledWindowlessControlHoldingTheFocusOncePerPress)
{
    TWindowlessFixture f;
    // The first Space goes to Edit, where the focus starts.
    uitest::PressKey(Qt::Key_Space, " ");
    EXPECT_EQ(f.edit->Text(), " ") << "in the box, Space types";
    // Two presses of Tab move the focus to High and then to Middle.
    f.Tab();
    f.Tab();
    uitest::PressKey(Qt::Key_Space, " ");
    // The last argument marks this as an auto-repeat. Held keys must not click again, so only one
    // "Click Middle" is expected.
    QKeyEvent held(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ", true);
    QApplication::sendEvent(QApplication::focusWidget(), &held);
    // Once Middle is disabled, Space adds nothing to heard.
    f.middle->SetEnabled(false); // as the mouse cannot click it, nor can Space
    uitest::PressKey(Qt::Key_Space, " ");
    EXPECT_EQ(f.heard, (std::vector<std::string>{"WM_SETFOCUS High", "WM_KILLFOCUS High", "WM_SETFOCUS Middle",
                                                 "Click Middle", "OnClick"}));
}

TEST(WindowlessFocus, ReturnGoesOncePerPressToTheFocusedWindowlessControlThatTakesItElseToTheDefaultButton)
{
    struct TCase {
        const char* name;
        bool takesReturn;
        std::vector<std::string> heard;
    };
    const TCase cases[] = {
        {"taken", true, {"Return High"}},
        {"left", false, {"Pressed First"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TWindowlessFixture f;
        f.first->SetDefault(true);
        f.first->OnClick = [&f](TObject*) { f.heard.push_back("Pressed First"); };
        f.high->TakesReturn = c.takesReturn;
        f.Tab();
        ASSERT_EQ(f.Focus(), "High");
        f.heard.clear();
        // One real press is followed by a repeat of the same key. The expected log has a single
        // entry, so the repeat must be ignored.
        uitest::PressKey(Qt::Key_Return, "\r");
        QKeyEvent held(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r", true);
        QApplication::sendEvent(QApplication::focusWidget(), &held);
        EXPECT_EQ(f.heard, c.heard);
    }
}

TEST(WindowlessFocus, AFocusFrameShowsOnlyWhereTheKeyboardMovedTheFocus)
{
    TWindowlessFixture f;
    const QImage untouched = f.PanelShows();
    // Panel point (20, 20) lies on High, placed at (10, 10), so the click lands on it.
    uitest::ClickAt(*f.panel, 20, 20);
    uitest::ProcessEvents();
    EXPECT_EQ(f.Focus(), "Edit") << "a click leaves the focus where it was";
    EXPECT_EQ(f.heard, (std::vector<std::string>{"Click High", "OnClick"}));
    EXPECT_TRUE(f.PanelShows() == untouched) << "a click drew something";

    // Given by the program, the focus shows no frame until the keyboard moves it.
    f.high->SetFocus();
    uitest::ProcessEvents();
    ASSERT_TRUE(f.high->Focused());
    EXPECT_TRUE(f.PanelShows() == untouched) << "a frame before any key";
    f.edit->SetFocus();

    f.Tab();
    const QImage framed = f.PanelShows();
    const QRect spot(10, 10, 40, 20);
    EXPECT_FALSE(framed.copy(spot) == untouched.copy(spot)) << "no frame on the spot reached by Tab";
    QImage outside = framed;
    QImage before = untouched;
    // Pixels inside the spot's rectangle are zeroed in both images, so the comparison after this
    // loop checks only what lies outside it.
    for (auto* image : {&outside, &before})
        for (int y = spot.top(); y <= spot.bottom(); ++y)
            for (int x = spot.left(); x <= spot.right(); ++x) image->setPixel(x, y, 0);
    EXPECT_TRUE(outside == before) << "the frame reaches beyond its spot";

    f.Tab();
    // Moving on to Middle must repaint High without its frame.
    EXPECT_TRUE(f.PanelShows().copy(spot) == untouched.copy(spot)) << "the frame stayed behind";
}

TEST(WindowlessFocus, AControlReadingBackWhatLiesUnderItNeverSeesTheFocusFrameOfOneBeneath)
{
    TWindowlessFixture f;
    // Over the right end of High, where its frame runs down at x = 47.
    auto* lens = Place(new TLens(&f.f, {7, 2}), f.panel, 40, 10, 20, 20);
    // Invalidate followed by UpdateNow forces an immediate paint, so Seen gets a fresh sample that
    // back() returns.
    const auto paintLens = [&] {
        lens->Invalidate();
        f.panel->UpdateNow();
        return lens->Seen().back();
    };
    const TColor unframed = paintLens();
    // Lens point (7, 2), with the lens placed at (40, 10), is panel point (47, 12). This compares
    // the same pixel as drawn by the panel itself.
    const QRgb before = f.PanelShows().pixel(47, 12);

    f.Tab();
    ASSERT_TRUE(f.high->Focused());
    EXPECT_NE(f.PanelShows().pixel(47, 12), before) << "no frame where the lens looks";
    EXPECT_EQ(paintLens(), unframed) << "the lens read the frame as what lies under it";
}

} // namespace
