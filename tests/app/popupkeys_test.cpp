// The calculators' popups worked from the keyboard alone: Tab reaches the
// jumpers after the panel's own controls, Space toggles the one with the
// focus as a click does, and only the keyboard brings a focus frame.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "setupctrls/twojumper.h"
#include "shownmainform.h"

namespace {

class PopupKeys : public TShownMainFormTest {
protected:
    // Opens the circle's popup, which gives its panel the focus.
    TPopupForm& Open(const std::string& circle)
    {
        return *TShownMainFormTest::Open(static_cast<TBoardHighlight*>(FMain->FindComponent(circle)));
    }

    static void Tab(int times = 1)
    {
        for (int i = 0; i < times; ++i) uitest::PressKey(Qt::Key_Tab);
        uitest::ProcessEvents();
    }

    // A jumper by its name, or by the address line it sets when it has none.
    static std::string NameOf(const TControl& control)
    {
        if (!control.Name().empty()) return control.Name();
        return "A" + std::to_string(control.Tag());
    }

    static std::string Focus()
    {
        auto* control = TWinControl::FromHandle(QApplication::focusWidget());
        if (!control) return "nothing";
        return control->FocusedGraphic() ? NameOf(*control->FocusedGraphic()) : NameOf(*control);
    }
};

TEST_F(PopupKeys, TabReachesThePanelsControlsThenItsJumpersTopToBottomThenThePopupsOwn)
{
    struct TCase {
        const char* circle;
        std::vector<std::string> visited;
    };
    const std::vector<std::string> popupsOwn{"PreviousButton", "NextButton", "DoneButton", "StatusMemo"};
    const TCase cases[] = {
        {"BaseHighlight", {"BaseEdit", "A5", "A6", "A7", "A8", "A9"}},
        // The rows 3, 4, 5, 6, 7, 15, 14, 12, 11, 10, 9 from the top.
        {"IRQHighlight",
         {"IRQBox", "IRQ0", "IRQ1", "IRQ2", "IRQ3", "IRQ4", "IRQ10", "IRQ9", "IRQ8", "IRQ7", "IRQ6", "IRQ5"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.circle);
        Open(c.circle);
        std::vector<std::string> expected = c.visited;
        expected.insert(expected.end(), popupsOwn.begin(), popupsOwn.end());
        expected.push_back(c.visited.front()); // round the end
        std::vector<std::string> visited;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            Tab();
            visited.push_back(Focus());
        }
        EXPECT_EQ(visited, expected);
    }
}

TEST_F(PopupKeys, SpaceTogglesTheFocusedJumperAndTheCalculatorFollows)
{
    struct TCase {
        const char* circle;
        int tabs;                                     // from the panel to the jumper
        std::function<std::string(TMainForm&)> reads; // what the calculator's box says
        std::string before;
        std::string after;
    };
    const TCase cases[] = {
        {"BaseHighlight", 2, [](TMainForm& f) { return f.BaseEdit->Text(); }, "300", "320"}, // A5 opens
        {"IRQHighlight", 7, [](TMainForm& f) { return f.IRQBox->Text(); }, "None", "IRQ15"}, // the sixth row
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.circle);
        Open(c.circle);
        Tab(c.tabs);
        EXPECT_EQ(c.reads(*FMain), c.before);
        uitest::PressKey(Qt::Key_Space, " ");
        uitest::ProcessEvents();
        EXPECT_EQ(c.reads(*FMain), c.after);
    }
    EXPECT_TRUE(FMain->IRQ10->Closed());
    EXPECT_FALSE(BaseJumpers[0]->Closed());
}

TEST_F(PopupKeys, AJumperShowsAFocusFrameWhenTabReachesItAndNeverWhenClicked)
{
    auto& popup = Open("BaseHighlight");
    TTwoJumper& a5 = *BaseJumpers[0];
    TTwoJumper& a7 = *BaseJumpers[2];
    const auto shows = [&](const TTwoJumper& jumper) {
        return uitest::Snapshot(popup).copy(jumper.Left(), jumper.Top(), jumper.Width(), jumper.Height());
    };
    const QImage a5Before = shows(a5);
    const QImage a7Before = shows(a7);

    Tab(2);
    ASSERT_TRUE(a5.Focused());
    EXPECT_FALSE(shows(a5) == a5Before) << "no frame after Tab";

    // Clicked twice, A7 toggles back; a click gives it neither the focus nor a frame.
    auto* panel = a7.Parent();
    for (int i = 0; i < 2; ++i) uitest::ClickAt(*panel, a7.Left() + 5, a7.Top() + 5);
    uitest::ProcessEvents();
    EXPECT_TRUE(a5.Focused());
    EXPECT_TRUE(shows(a7) == a7Before) << "a clicked jumper shows a frame";
}

} // namespace
