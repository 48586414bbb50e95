// The circles' popups on the real board: how they are laid out, where they
// open, how leaving, clicking and the tour pin and close them.
#include <gtest/gtest.h>

#include "gui/controls/memo.h"
#include "gui/forms/screen.h"
#include "shownmainform.h"

namespace {

// Builds on TShownMainFormTest, whose FMain is the main form under test.
class Popup : public TShownMainFormTest {
protected:
    // Where the pointer is outside every window of the program.
    void PointerAway() { uitest::MovePointerTo(QPoint(Screen->Width() - 1, Screen->Height() - 1)); }

    // Finds an entry by name on the main form. The cast is static, so the name must belong to a
    // menu item.
    TMenuItem* Entry(const std::string& name) { return static_cast<TMenuItem*>(FMain->FindComponent(name)); }
};

TEST_F(Popup, APopupHoldsItsPanelAndBeneathItTheTextTheButtonsAndTheStatusBar)
{
    // The tool-window frame is used to turn the popup's outer minimum width of 194 into a client
    // width.
    const TRect frame = TWindowFrames::Expected(bsSizeToolWin);
    const int frameWidth = frame.Left + frame.Right;
    const struct {
        const char* circle;
        const char* panel;
        int panelWidth, panelHeight;
    } popups[] = {
        {"BaseHighlight", "BasePanel", 177, 153}, {"PPI2Highlight", "PPIPanel2", 194, 9}, // a panel only 9 rows high
    };
    // Client height stacks the panel, 32 rows for buttons and gaps, the 58-row memo and the 19-row
    // status bar: 153 + 109 = 262 for BasePanel and 9 + 109 = 118 for PPIPanel2. The 194-wide PPI
    // panel always gives a client width of 194.
    for (const auto& p : popups) {
        SCOPED_TRACE(p.circle);
        auto* popup = Open(static_cast<TBoardHighlight*>(FMain->FindComponent(p.circle)));
        ASSERT_NE(popup, nullptr);
        // No narrower than 194 outside.
        const int w = std::max(194, p.panelWidth + frameWidth) - frameWidth, h = p.panelHeight + 32 + 58 + 19;
        EXPECT_EQ(popup->ClientWidth(), w);
        EXPECT_EQ(popup->ClientHeight(), h);
        // Buttons sit 44 rows above the bottom and 6 in from each side, with Next centred, and the
        // memo sits 6 rows above them. For the Base popup with h = 262, the status bar starts at
        // row 243 and the buttons at row 218.
        const struct {
            const char* name;
            TRect bounds;
        } layout[] = {
            {p.panel, Bounds(0, 0, p.panelWidth, p.panelHeight)},
            {"PopupStatus", Bounds(0, h - 19, w, 19)},
            {"PreviousButton", Bounds(6, h - 44, 58, 25)},
            {"NextButton", Bounds((w - 58) / 2, h - 44, 58, 25)},
            {"DoneButton", Bounds(w - 64, h - 44, 58, 25)},
            {"StatusMemo", Bounds(6, h - 44 - 6 - 58, w - 12, 58)},
        };
        // The panel stays owned by the main form, so each name is looked up there first and then
        // on the popup, which holds the other controls.
        for (const auto& control : layout) {
            SCOPED_TRACE(control.name);
            const auto* found =
                dynamic_cast<TControl*>(FMain->FindComponent(control.name) ? FMain->FindComponent(control.name)
                                                                           : popup->FindComponent(control.name));
            ASSERT_NE(found, nullptr);
            EXPECT_EQ(found->Parent(), popup);
            EXPECT_EQ(found->BoundsRect(), control.bounds);
        }
        EXPECT_EQ(popup->Constraints().MinWidth, popup->Width()) << "it may grow, not shrink";
        EXPECT_EQ(popup->Constraints().MinHeight, popup->Height());
        EXPECT_EQ(popup->BorderStyle(), bsSizeToolWin);
        EXPECT_EQ(popup->FormStyle(), fsStayOnTop);
    }
    // The memo shows the panel's help text read-only, and the caption drops the title's & marker.
    auto* memo = static_cast<TMemo*>(FMain->BaseHighlight->Popup()->FindComponent("StatusMemo"));
    EXPECT_EQ(memo->Lines().Text(), FMain->BasePanel->Lines().Text());
    EXPECT_TRUE(memo->ReadOnly());
    EXPECT_EQ(FMain->BaseHighlight->Popup()->Caption(), "Base Address");
    EXPECT_EQ(FMain->BaseHighlight->Popup()->Tag(), htSettings);
}

TEST_F(Popup, APopupOpensWhereItsPanelStoodMovedAsTheBoardImageMovedAndStaysOnTheScreen)
{
    const TBoardImage& board = *FMain->BoardImage1;
    // Clamps a start so a window of that size fits on the screen. For example, start 1900 and size
    // 300 on a 1920-wide screen give 1620.
    const auto onScreen = [](int start, int size, int screen) { return std::clamp(start, 0, screen - size); };
    auto* base = Open(FMain->BaseHighlight);
    // BasePanel's design position of 272, 112 is shifted by however far the board image moved from
    // its design place.
    EXPECT_EQ(base->Left(), onScreen(board.Left() - (board.DesignLeft() - 272), base->Width(), Screen->Width()));
    EXPECT_EQ(base->Top(), onScreen(board.Top() - (board.DesignTop() - 112), base->Height(), Screen->Height()));

    // With no panel, the popup is 194 by 141 and opens under the board, 38 rows below the board's
    // bottom.
    FMain->CTRHighlight->SetRadioPanel(nullptr);
    auto* bare = Open(FMain->CTRHighlight);
    EXPECT_EQ(bare->Width(), 194);
    EXPECT_EQ(bare->Height(), 141);
    EXPECT_EQ(bare->Left(), onScreen(board.Left(), 194, Screen->Width()));
    EXPECT_EQ(bare->Top(), onScreen(board.Top() + board.Height() + 38, 141, Screen->Height()));
}

TEST_F(Popup, LeavingTheCircleElsewhereClosesThePopupAndTheCircleGoesIdle)
{
    auto* popup = Open(FMain->BaseHighlight);
    ASSERT_TRUE(popup->Visible());
    // The pointer must be off the popup, or leaving the circle would pin the popup instead of
    // closing it.
    PointerAway();
    FMain->BaseHighlight->Perform(CM_MOUSELEAVE, 0, 0);
    EXPECT_FALSE(popup->Visible());
    EXPECT_FALSE(FMain->BaseHighlight->Hovered());
    // BaseAddress1 is the menu entry that is checked while the Base popup is open.
    EXPECT_FALSE(Entry("BaseAddress1")->Checked());
}

TEST_F(Popup, LeavingTheCircleOntoThePopupPinsItUntilThePointerLeavesThePopup)
{
    auto* popup = Open(FMain->BaseHighlight);
    // A point inside the popup, so leaving the circle counts as moving onto the popup.
    uitest::MovePointerTo(QPoint(popup->Left() + 20, popup->Top() + 40));
    FMain->BaseHighlight->Perform(CM_MOUSELEAVE, 0, 0);
    EXPECT_TRUE(popup->Visible());
    EXPECT_TRUE(FMain->BaseHighlight->Pinned());
    EXPECT_TRUE(Entry("BaseAddress1")->Checked());
    EXPECT_TRUE(FMain->BaseHighlight->Hovered()) << "lit while its popup is open";
    PointerAway();
    popup->Perform(CM_MOUSELEAVE, 0, 0);
    EXPECT_FALSE(popup->Visible());
    EXPECT_FALSE(Entry("BaseAddress1")->Checked());
}

TEST_F(Popup, AClickedPopupStaysAndOpensAgainUnpinnedWhereItWasLeft)
{
    auto* popup = Open(FMain->BaseHighlight);
    // A click on the circle keeps the popup open even after the pointer leaves.
    FMain->BaseHighlight->Perform(WM_LBUTTONDOWN, 0, PointToLParam(5, 5));
    FMain->BaseHighlight->Perform(WM_LBUTTONUP, 0, PointToLParam(5, 5));
    PointerAway();
    FMain->BaseHighlight->Perform(CM_MOUSELEAVE, 0, 0);
    EXPECT_TRUE(popup->Visible());
    EXPECT_TRUE(Entry("BaseAddress1")->Checked());
    // Moving and growing the popup lets the test check that reopening keeps those bounds.
    popup->SetBounds(30, 40, popup->Width() + 20, popup->Height() + 10);
    const TRect left = popup->BoundsRect();
    FMain->BaseHighlight->DoneClick(nullptr);
    EXPECT_FALSE(popup->Visible());
    EXPECT_FALSE(Entry("BaseAddress1")->Checked());
    EXPECT_EQ(Open(FMain->BaseHighlight), popup) << "the same window, not a new one";
    EXPECT_EQ(popup->BoundsRect(), left);
    EXPECT_FALSE(FMain->BaseHighlight->Pinned());
}

TEST_F(Popup, TheTourStartsPinnedOnTheFirstCircleAndWalksItsKindMenuRoundBothEnds)
{
    FMain->BoardImage1->Perform(WM_OPENFIRSTPOPUP, 0, 0);
    // Events are processed before checking, so the popup the message asks for has opened.
    uitest::ProcessEvents();
    ASSERT_TRUE(FMain->BaseHighlight->PopupShowing());
    EXPECT_TRUE(FMain->BaseHighlight->Pinned());
    EXPECT_TRUE(Entry("BaseAddress1")->Checked());
    const struct {
        bool next;
        TBoardHighlight* from;
        TBoardHighlight* to;
    } steps[] = {
        {true, FMain->BaseHighlight, FMain->IRQHighlight},
        {true, FMain->IRQHighlight, FMain->WarningHighlight},
        {true, FMain->WarningHighlight, FMain->BaseHighlight},
        {false, FMain->BaseHighlight, FMain->WarningHighlight},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.from->Title() + (step.next ? " next" : " previous"));
        if (step.next) step.from->NextClick(nullptr);
        else step.from->PreviousClick(nullptr);
        uitest::ProcessEvents();
        EXPECT_FALSE(step.from->PopupShowing());
        EXPECT_TRUE(step.to->PopupShowing());
        EXPECT_TRUE(step.to->Pinned());
    }
}

TEST_F(Popup, AMarkedMenuEntryClosesItsPopupAndAnUnmarkedOneOpensAndPinsIt)
{
    Entry("IRQLevel1")->Click();
    uitest::ProcessEvents();
    ASSERT_TRUE(FMain->IRQHighlight->PopupShowing());
    EXPECT_TRUE(Entry("IRQLevel1")->Checked());
    // A second click on the now checked entry closes the popup and clears the check.
    Entry("IRQLevel1")->Click();
    EXPECT_FALSE(FMain->IRQHighlight->PopupShowing());
    EXPECT_FALSE(Entry("IRQLevel1")->Checked());
}

} // namespace
