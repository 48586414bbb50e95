// The circles on the board picture worked from the keyboard alone: Tab and
// Shift+Tab walk them as the kind menus list them, Space or Return chooses
// the focused circle's entry, and a screen reader hears where the focus is.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <string>
#include <vector>

#include "gui/forms/menuitem.h"
#include "shownmainform.h"
#include "support/accessibilityon.h"

namespace {

class BoardKeys : public TShownMainFormTest {
protected:
    void SetUp() override
    {
        TShownMainFormTest::SetUp();
        uitest::Activate(*FMain);
    }

    static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        uitest::PressKeyInActiveWindow(key, key == Qt::Key_Space ? " " : "", modifiers);
        uitest::ProcessEvents();
    }

    static void Tab(bool forward = true)
    {
        if (forward) Press(Qt::Key_Tab);
        else Press(Qt::Key_Backtab, Qt::ShiftModifier);
    }

    TBoardHighlight* Circle(const std::string& name) const
    {
        return static_cast<TBoardHighlight*>(FMain->FindComponent(name));
    }

    // The circle holding the focus, by name; "nothing" when none does.
    std::string FocusedCircle() const
    {
        auto* graphic = FMain->BoardImage1->FocusedGraphic();
        return graphic && graphic->Focused() ? graphic->Name() : "nothing";
    }

    // Tabs onto the named circle from the main window's start.
    void FocusByTab(const std::string& circle)
    {
        for (int i = 0; i < 6 && FocusedCircle() != circle; ++i) Tab();
        ASSERT_EQ(FocusedCircle(), circle);
    }
};

// Settings before Options, as the bar shows them; each menu's entries from
// the top. The board picture puts the circles in another order altogether.
const std::vector<std::string> kMenuOrder = {"BaseHighlight", "IRQHighlight",    "WarningHighlight",
                                             "PPI2Highlight", "BoardHighlight2", "CTRHighlight"};

TEST_F(BoardKeys, TabAndShiftTabWalkTheCirclesInTheOrderOfTheKindMenusRoundBothEnds)
{
    struct TCase {
        const char* name;
        bool forward;
        std::vector<std::string> visited;
    };
    std::vector<std::string> back(kMenuOrder.rbegin(), kMenuOrder.rend());
    std::vector<std::string> forward = kMenuOrder;
    forward.push_back(kMenuOrder.front());
    back.push_back(kMenuOrder.back());
    const TCase cases[] = {{"forward", true, forward}, {"back", false, back}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> visited;
        for (std::size_t i = 0; i < c.visited.size(); ++i) {
            Tab(c.forward);
            visited.push_back(FocusedCircle());
        }
        EXPECT_EQ(visited, c.visited);
        FMain->BoardImage1->SetFocusedGraphic(nullptr); // the next row starts from the window again
    }
}

TEST_F(BoardKeys, SpaceOrReturnChoosesTheFocusedCirclesEntryOpeningAndPinningItsPopupThenClosingIt)
{
    struct TCase {
        const char* name;
        Qt::Key key;
        const char* circle;
    };
    const TCase cases[] = {
        {"Space", Qt::Key_Space, "IRQHighlight"},
        {"Return", Qt::Key_Return, "PPI2Highlight"},
        {"Enter", Qt::Key_Enter, "CTRHighlight"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TBoardHighlight& circle = *Circle(c.circle);
        FocusByTab(c.circle);
        Press(c.key);
        ASSERT_TRUE(circle.PopupShowing());
        EXPECT_TRUE(circle.Pinned());
        EXPECT_TRUE(circle.MenuEntry()->Checked());
        EXPECT_EQ(QApplication::activeWindow(), circle.Popup()->Handle()) << "the popup has the keyboard";

        // Back on the main window the focus is on the circle again, and the
        // same key closes the pinned popup, as its marked entry does.
        uitest::Activate(*FMain);
        ASSERT_EQ(FocusedCircle(), c.circle);
        Press(c.key);
        EXPECT_FALSE(circle.PopupShowing());
        EXPECT_FALSE(circle.MenuEntry()->Checked());
    }
}

TEST_F(BoardKeys, TabOntoACircleAnnouncesItAndTheBoardPictureReportsItAsItsFocusedPart)
{
    uitest::TurnAccessibilityOn();
    const auto previous = QAccessible::installUpdateHandler(&uitest::Listen);
    uitest::Heard().clear();
    Tab();
    Tab();
    QAccessible::installUpdateHandler(previous);

    ASSERT_FALSE(uitest::Heard().empty());
    EXPECT_EQ(uitest::Heard().back(), (uitest::THeard{QAccessible::Focus, "IRQ Level"}));
    auto* board = QAccessible::queryAccessibleInterface(FMain->BoardImage1->Handle());
    auto* focused = board->focusChild();
    ASSERT_TRUE(focused);
    EXPECT_EQ(focused->text(QAccessible::Name).toStdString(), "IRQ Level");
    EXPECT_TRUE(focused->state().focused);
}

} // namespace
