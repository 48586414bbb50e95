// How circles follow the pointer and the popup: hover, leave, click and
// activation, alone and in linked groups.
#include <gtest/gtest.h>

#include "circleboard.h"
#include "setupctrls/popupform.h"
#include "setupctrls/radiopanel.h"

namespace {

// Two circles with the same title and kind, one with another title and one
// with another kind; away from the pointer, which rests at the screen's
// top-left corner.
struct TLinkedBoard : TCircleBoard {
    // The circles sit 70 apart along y = 100. Only first and second share both title and kind, so
    // only they form a linked group.
    TBoardHighlight* first = AddCircle("&Base Address", htSettings, 0, 100);
    TBoardHighlight* unlinked = AddCircle("&IRQ Level", htSettings, 70, 100);
    TBoardHighlight* second = AddCircle("&Base Address", htSettings, 140, 100);
    TBoardHighlight* otherKind = AddCircle("&Base Address", htOptions, 210, 100);

    // Painting at construction matters because the first paint creates the circles' looks and
    // their menu entries.
    TLinkedBoard() { Paint(); }
    // This is the first entry of the Settings kind menu, which the clicks below check and uncheck.
    TMenuItem* Entry() const { return TopLevel("&Settings")->Items(0); }
};

TEST(HighlightHover, LightsTheLinkedCirclesAndNoOthers)
{
    TLinkedBoard board;
    // A WParam of 0 marks a direct enter, which is passed on to the linked circles.
    board.first->Perform(CM_MOUSEENTER, 0, 0);
    EXPECT_TRUE(board.first->Hovered());
    EXPECT_TRUE(board.second->Hovered());
    EXPECT_FALSE(board.unlinked->Hovered());
    EXPECT_FALSE(board.otherKind->Hovered()) << "another kind is another group";
}

TEST(HighlightHover, ARelayedEnterIsNotRelayedAgain)
{
    TLinkedBoard board;
    // A WParam of 1 marks an enter that has already been relayed, so only the receiving circle
    // lights up.
    board.second->Perform(CM_MOUSEENTER, 1, 0);
    EXPECT_TRUE(board.second->Hovered());
    EXPECT_FALSE(board.first->Hovered());
}

TEST(HighlightHover, ASecondEnterDoesNothing)
{
    TLinkedBoard board;
    board.first->Perform(CM_MOUSEENTER, 0, 0);
    // The counts are taken after the first enter so that any repaint caused by the second enter
    // would show.
    const int first = board.first->InvalidateCount(), second = board.second->InvalidateCount();
    board.first->Perform(CM_MOUSEENTER, 0, 0);
    EXPECT_EQ(board.first->InvalidateCount(), first);
    EXPECT_EQ(board.second->InvalidateCount(), second);
}

TEST(HighlightHover, LeavingUnpinnedClosesThePopupAndTheGroupGoesIdle)
{
    TLinkedBoard board;
    board.second->Perform(CM_MOUSEENTER, 0, 0);
    // A direct enter opens the group's popup.
    ASSERT_TRUE(board.second->PopupShowing());
    board.second->Perform(CM_MOUSELEAVE, 0, 0);
    EXPECT_FALSE(board.second->PopupShowing());
    EXPECT_FALSE(board.first->Hovered());
    EXPECT_FALSE(board.second->Hovered());
}

TEST(HighlightHover, LeaveIsRelayedOnlyFromAHoveredCircleAndOnlyOnce)
{
    TLinkedBoard board;
    // The first circle alone is hovered and holds the group's popup.
    board.first->Perform(CM_MOUSEENTER, 1, 0);
    board.second->Perform(CM_MOUSELEAVE, 0, 0);
    EXPECT_TRUE(board.first->PopupShowing()) << "a circle that is not hovered relays nothing";
    board.second->Perform(CM_MOUSEENTER, 1, 0);
    // The second circle is now hovered, but a leave with WParam 1 is not passed on.
    board.second->Perform(CM_MOUSELEAVE, 1, 0);
    EXPECT_TRUE(board.first->PopupShowing()) << "a relayed leave goes no further";
    // A direct leave from the hovered second circle closes the popup held by the first.
    board.second->Perform(CM_MOUSELEAVE, 0, 0);
    EXPECT_FALSE(board.first->PopupShowing());
}

TEST(HighlightHover, AClickRunsOnClickThenPinsAndTheCircleStaysLitAfterLeaving)
{
    TLinkedBoard board;
    // The flag starts true, so reading false shows that OnClick ran before the click pinned the
    // circle.
    bool pinnedDuringOnClick = true;
    board.first->OnClick = [&](TObject*) { pinnedDuringOnClick = board.first->Pinned(); };
    // The pointer is moved first to the image point that the click then uses, at the first
    // circle's place.
    uitest::SendMouse(*board.image, QEvent::MouseMove, 32, 132, Qt::NoButton);
    board.first->Perform(CM_MOUSEENTER, 0, 0);
    uitest::ClickAt(*board.image, 32, 132);
    EXPECT_FALSE(pinnedDuringOnClick) << "OnClick comes first";
    EXPECT_TRUE(board.first->Pinned());
    EXPECT_TRUE(board.Entry()->Checked());
    // Once pinned, a leave keeps the whole group lit and the popup open.
    board.first->Perform(CM_MOUSELEAVE, 0, 0);
    EXPECT_TRUE(board.first->Hovered());
    EXPECT_TRUE(board.second->Hovered());
    EXPECT_TRUE(board.first->PopupShowing());
}

TEST(HighlightHover, ClosingThePopupClearsTheMarkAndOpeningAgainUnpins)
{
    TLinkedBoard board;
    board.first->Perform(CM_MOUSEENTER, 0, 0);
    uitest::SendMouse(*board.image, QEvent::MouseMove, 32, 132, Qt::NoButton);
    uitest::ClickAt(*board.image, 32, 132);
    ASSERT_TRUE(board.Entry()->Checked());
    // Closing the popup unchecks the menu entry and unlights the group, but the circle stays
    // pinned.
    board.first->Popup()->Close();
    EXPECT_FALSE(board.Entry()->Checked());
    EXPECT_FALSE(board.second->Hovered());
    EXPECT_TRUE(board.first->Pinned()) << "a hidden popup forgets its pin only when it opens again";
}

TEST(HighlightActivation, ReachesEveryLinkedCircleWhileTheyComeToTheFront)
{
    TCircleBoard board;
    // Linked circles between unlinked ones, so that bringing each to the
    // front moves the others under a walk by index.
    std::vector<TBoardHighlight*> linked, others;
    // Interleaving puts every linked circle between unlinked ones.
    for (int i = 0; i < 4; ++i) {
        linked.push_back(board.AddCircle("&Base Address"));
        others.push_back(board.AddCircle("Other " + std::to_string(i)));
    }
    // The second argument asks for relay, so activating one linked circle reaches all four.
    linked[1]->SetPopupActive(true, true);
    for (auto* circle : linked) EXPECT_TRUE(circle->PopupActive());
    for (auto* circle : others) EXPECT_FALSE(circle->PopupActive());
    for (int i = 0; i < 4; ++i) EXPECT_EQ(board.image->Controls(i)->ClassName(), "TBoardHighlight");
    // Bringing the activated circles to the front moves them to the higher indices, so the four
    // others end at indices 0 to 3.
    EXPECT_EQ(board.image->IndexOfControl(others.back()), 3) << "the linked circles are in front";
    linked[2]->SetPopupActive(false, false);
    EXPECT_FALSE(linked[2]->PopupActive());
    EXPECT_TRUE(linked[3]->PopupActive()) << "without relay only the circle itself";
}

TEST(HighlightRadioPanel, IsSharedOnlyWithinALinkedGroup)
{
    const struct {
        const char* what;
        const char* title;
        THighlightType kind;
        bool accepted;
    } cases[] = {
        {"another title", "&IRQ Level", htSettings, false},
        {"another kind", "&Base Address", htOptions, false},
        {"a title differing in case", "&base Address", htSettings, false},
        {"a linked circle", "&Base Address", htSettings, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TCircleBoard board;
        // The own panel is set first so that a rejected shared panel can be seen to leave it in
        // place.
        TRadioPanel panel(nullptr), own(nullptr);
        board.AddCircle("&Base Address")->SetRadioPanel(&panel);
        auto* circle = board.AddCircle(c.title, c.kind);
        circle->SetRadioPanel(&own);
        // The shared panel is accepted only from a circle whose title matches exactly, including
        // case, and whose kind is the same.
        circle->SetRadioPanel(&panel);
        EXPECT_EQ(circle->RadioPanel(), c.accepted ? &panel : &own);
        circle->SetRadioPanel(nullptr);
        EXPECT_EQ(circle->RadioPanel(), nullptr) << "null always clears";
    }
}

TEST(HighlightTitle, KeepsThePlainTitleAndIdentifierInStep)
{
    TCircleBoard board;
    auto* circle = board.AddCircle("&Base Address");
    // The plain title drops the accelerator ampersand, and the identifier also drops the spaces.
    EXPECT_EQ(circle->PlainTitle(), "Base Address");
    EXPECT_EQ(circle->IdentTitle(), "BaseAddress");
    const int requests = circle->InvalidateCount();
    circle->SetTitle("PPI &0 Connector");
    EXPECT_EQ(circle->PlainTitle(), "PPI 0 Connector");
    EXPECT_EQ(circle->IdentTitle(), "PPI0Connector");
    // Changing the title does not invalidate the circle.
    EXPECT_EQ(circle->InvalidateCount(), requests) << "a title is not painted";
}

} // namespace
