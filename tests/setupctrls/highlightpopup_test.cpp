// The popup on small boards of the tests' own: where it opens on a screen
// that cannot hold it whole, the tour in a menu of one, a window of another
// kind that holds the popup's caption, and the panel's entry event.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

#include "circleboard.h"
#include "gui/controls/button.h"
#include "gui/controls/memo.h"
#include "gui/forms/application.h"
#include "gui/forms/screen.h"
#include "setupctrls/popupform.h"
#include "setupctrls/radiopanel.h"

namespace {

TRadioPanel* PanelAt(TCircleBoard& board, int left, int top, int width = 100, int height = 40)
{
    auto* panel = new TRadioPanel(&board.form);
    panel->SetParent(&board.form);
    panel->SetBounds(left, top, width, height);
    return panel;
}

// Each test starts with the pointer away from its board, so that no circle
// is entered before the test enters it; tool windows are sized for the
// frame that the offscreen platform gives.
class HighlightPopup : public ::testing::Test {
protected:
    void SetUp() override
    {
        uitest::MovePointerTo(QPoint(Screen->Width() - 1, Screen->Height() - 1));
        uitest::LearnFrame(bsSizeToolWin);
    }
};

TPopupForm* Open(TBoardHighlight* circle)
{
    circle->Perform(CM_MOUSEENTER, 0, 0);
    uitest::ProcessEvents();
    return circle->Popup();
}

TEST_F(HighlightPopup, APopupThatWouldLeaveTheScreenIsMovedOntoIt)
{
    const int screenWidth = Screen->Width(), screenHeight = Screen->Height();
    const struct {
        const char* name;
        int panelLeft, panelTop;
        bool keepsLeft, keepsTop; // false: the edge touches the screen's far edge, or 0 when negative
    } cases[] = {
        {"off the right", screenWidth - 50, 10, false, true},
        {"off the bottom", 10, screenHeight - 50, true, false},
        {"left of and above the screen", -300, -400, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TCircleBoard board;
        auto* circle = board.AddCircle("&Spot");
        circle->SetRadioPanel(PanelAt(board, c.panelLeft, c.panelTop));
        board.Paint();
        auto* popup = Open(circle);
        ASSERT_NE(popup, nullptr);
        // The board image stands at its design place, so the popup's place
        // is the panel's.
        const auto expected = [](bool keeps, int place, int size, int screen) {
            if (keeps) return place;
            return place < 0 ? 0 : screen - size;
        };
        EXPECT_EQ(popup->Left(), expected(c.keepsLeft, c.panelLeft, popup->Width(), screenWidth));
        EXPECT_EQ(popup->Top(), expected(c.keepsTop, c.panelTop, popup->Height(), screenHeight));
        popup->Hide();
    }
}

TEST_F(HighlightPopup, InAMenuOfOneEntryTheTourReopensTheSamePopup)
{
    TCircleBoard board;
    auto* circle = board.AddCircle("&Alone");
    circle->SetRadioPanel(PanelAt(board, 10, 10));
    board.Paint();
    auto* popup = Open(circle);
    circle->NextClick(nullptr);
    uitest::ProcessEvents();
    EXPECT_EQ(circle->Popup(), popup);
    EXPECT_TRUE(popup->Visible());
    EXPECT_TRUE(circle->Pinned());
}

TEST_F(HighlightPopup, AWindowWithThePopupsCaptionAndKindKeepsTheCircleFromBuildingOne)
{
    TCircleBoard board;
    auto* circle = board.AddCircle("&Spot", htSettings);
    board.Paint();
    TForm other(nullptr);
    other.SetCaption("Spot");
    other.SetTag(htSettings);
    EXPECT_EQ(Open(circle), nullptr);
    EXPECT_TRUE(circle->Hovered()) << "it lights all the same";

    circle->Perform(CM_MOUSELEAVE, 0, 0);
    EXPECT_FALSE(circle->Hovered()) << "with no popup to keep it lit, it goes idle as the pointer leaves";

    other.SetTag(htOptions); // same caption, another kind: not the circle's popup
    EXPECT_NE(Open(circle), nullptr);
}

TEST_F(HighlightPopup, ACircleThatOpensNoPopupLightsWhileThePointerRestsOnIt)
{
    TCircleBoard board;
    auto* circle = board.AddCircle("&Spot");
    circle->SetCreatePopup(false);
    board.Paint();
    circle->Perform(CM_MOUSEENTER, 0, 0);
    EXPECT_TRUE(circle->Hovered());
    EXPECT_EQ(circle->Popup(), nullptr);
    circle->Perform(CM_MOUSELEAVE, 0, 0);
    EXPECT_FALSE(circle->Hovered());
}

TEST_F(HighlightPopup, APanelWithoutLinesLeavesTheTextBoxEmpty)
{
    TCircleBoard board;
    auto* circle = board.AddCircle("&Spot");
    circle->SetRadioPanel(PanelAt(board, 10, 10));
    board.Paint();
    auto* popup = Open(circle);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->StatusMemo()->Lines().Count(), 0);
}

TEST_F(HighlightPopup, TheTourStartLeavesTheFirstPopupOpenPinnedFocusedAndChecked)
{
    TCircleBoard board;
    auto* circle = board.AddCircle("&Spot");
    circle->SetRadioPanel(PanelAt(board, 10, 10));
    board.image->SetFirst(circle);
    board.Paint();
    board.image->Perform(WM_OPENFIRSTPOPUP, 0, 0);
    uitest::ProcessEvents();
    ASSERT_NE(circle->Popup(), nullptr);
    EXPECT_TRUE(circle->Popup()->Visible());
    EXPECT_TRUE(circle->Pinned());
    EXPECT_TRUE(circle->Popup()->Active());
    EXPECT_TRUE(board.Entry("&Settings", "&Spot")->Checked());
}

TEST_F(HighlightPopup, ThePanelHearsTheFocusComeBackFromThePopupsButtons)
{
    TCircleBoard board;
    auto* circle = board.AddCircle("&Spot");
    auto* panel = PanelAt(board, 10, 10);
    panel->SetTabStop(true);
    int entries = 0;
    panel->OnEnter = [&](TObject*) { ++entries; };
    circle->SetRadioPanel(panel);
    board.Paint();
    auto* popup = Open(circle);
    EXPECT_EQ(entries, 1) << "the popup gives its panel the focus when it opens";
    popup->DoneButton()->SetFocus();
    uitest::ProcessEvents();
    panel->SetFocus();
    uitest::ProcessEvents();
    EXPECT_EQ(entries, 2);
}

} // namespace
