// The IRQ-level panel of the board description, driven with real keys and
// clicks.
#include <gtest/gtest.h>

#include <QComboBox>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/panelhost.h"
#include "support/droplist.h"
#include "support/typing.h"

namespace {

// The panel entered through its IRQ box, where the user starts.
struct TIrqPanel : TPanelHost {
    int changes = 0; // change events of the box

    // Builds the host for IRQPanel; the focus move at the end is the panel's first entry, which
    // the tests read back through entries.
    TIrqPanel() : TPanelHost(&TMainForm::IRQPanel)
    {
        const auto change = Box().OnChange;
        // Wraps the panel's change handler: it counts first and then calls the captured handler,
        // so the panel still reacts to every change.
        Box().OnChange = [this, change](TObject* sender) {
            ++changes;
            change(sender);
        };
        FocusOn(Box());
    }

    TComboBox& Box() { return *main->IRQBox; }
    // The Qt combo box behind the box's handle, showing what the user actually sees.
    QComboBox& Widget() { return *static_cast<QComboBox*>(Box().Handle()); }

    // The closed jumpers by name, in table order.
    static std::vector<std::string> Closed()
    {
        std::vector<std::string> names;
        // Walks the global IRQJumpers table, so names come out in table order.
        for (auto* jumper : IRQJumpers)
            if (jumper->Closed()) names.push_back(jumper->Name());
        return names;
    }
    // The jumper in the row of a label caption such as "9".
    TTwoJumper& JumperInRow(const std::string& row)
    {
        // Finds the label with that caption, then the jumper whose vertical span holds the label's
        // top. An unknown row throws, so the test fails instead of getting no reference.
        for (int i = 0; i < panel.ControlCount(); ++i)
            if (auto* label = dynamic_cast<TLabel*>(panel.Controls(i)); label && label->Caption() == row)
                for (auto* jumper : IRQJumpers)
                    if (jumper->Top() <= label->Top() && label->Top() < jumper->Top() + jumper->Height())
                        return *jumper;
        throw std::runtime_error("no jumper in row " + row);
    }

    void Pick(const char* item) { ASSERT_TRUE(droplist::Pick(Widget(), item)) << item << " is in the list"; }
    // End, then Shift+Home, selects the whole text and Backspace removes it, so the typed keys
    // replace whatever the box held.
    void Retype(const char* keys)
    {
        FocusOn(Box());
        uitest::PressKey(Qt::Key_End);
        uitest::PressKey(Qt::Key_Home, {}, Qt::ShiftModifier);
        uitest::PressKey(Qt::Key_Backspace, "\b");
        typing::Type(keys);
    }
};

// Right after the first entry, IRQJumpers lists IRQ0 to IRQ10 in order with tags 1 to 11. The box
// reads None at index 0 in both the wrapper and the widget, no change event has fired and no
// jumper is closed.
TEST(IrqPanel, TheFirstEntryNumbersTheJumpersAndChoosesNoneWithoutAChangeEvent)
{
    TIrqPanel f;
    ASSERT_EQ(f.entries, 1);
    const std::vector<TTwoJumper*> inOrder{f.main->IRQ0, f.main->IRQ1, f.main->IRQ2, f.main->IRQ3,
                                           f.main->IRQ4, f.main->IRQ5, f.main->IRQ6, f.main->IRQ7,
                                           f.main->IRQ8, f.main->IRQ9, f.main->IRQ10};
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(IRQJumpers[i], inOrder[i]) << "entry " << i;
        EXPECT_EQ(IRQJumpers[i]->Tag(), i + 1) << "entry " << i;
    }
    EXPECT_EQ(f.Box().ItemIndex(), 0);
    EXPECT_EQ(f.Box().Text(), "None");
    EXPECT_EQ(f.Widget().currentText().toStdString(), "None");
    EXPECT_EQ(f.changes, 0);
    EXPECT_TRUE(TIrqPanel::Closed().empty());
}

// Each item of the list and the jumper it closes, named and by its row.
struct TListItemCase {
    const char* item;
    const char* jumper; // empty: none
    const char* row;
};

// Item captions name the IRQ, while jumper names give the table position: IRQ9 closes jumper IRQ5,
// which sits in the row labelled 9.
const TListItemCase kListItems[] = {
    {"IRQ3", "IRQ0", "3"},   {"IRQ4", "IRQ1", "4"},   {"IRQ5", "IRQ2", "5"},    {"IRQ6", "IRQ3", "6"},
    {"IRQ7", "IRQ4", "7"},   {"IRQ9", "IRQ5", "9"},   {"IRQ10", "IRQ6", "10"},  {"IRQ11", "IRQ7", "11"},
    {"IRQ12", "IRQ8", "12"}, {"IRQ14", "IRQ9", "14"}, {"IRQ15", "IRQ10", "15"}, {"None", "", ""},
};

TEST(IrqPanel, PickingAnItemFromTheListClosesExactlyTheJumperInItsRow)
{
    for (const auto& c : kListItems) {
        SCOPED_TRACE(c.item);
        TIrqPanel f;
        f.Pick("IRQ7"); // a choice to move away from
        f.Pick(c.item);
        // One change event per pick, including when the case picks IRQ7 a second time.
        EXPECT_EQ(f.changes, 2);
        EXPECT_EQ(f.Box().Text(), c.item);
        if (*c.jumper) {
            EXPECT_EQ(TIrqPanel::Closed(), std::vector<std::string>{c.jumper});
            EXPECT_TRUE(f.JumperInRow(c.row).Closed());
        } else {
            EXPECT_TRUE(TIrqPanel::Closed().empty());
        }
    }
}

// Jumper clicks set the box from the program, so no change event fires. Clicking the closed jumper
// returns the box to None, and a later click chooses again.
TEST(IrqPanel, ClickingAJumperMovesTheChoiceAndClickingTheClosedOneChoosesNone)
{
    struct TClickCase {
        const char* what;
        std::vector<const char*> rows;
        const char* item;
        const char* closed; // empty: none
    };
    const TClickCase cases[] = {
        {"the jumper in row 9", {"9"}, "IRQ9", "IRQ5"},
        {"the sixth row from the top", {"15"}, "IRQ15", "IRQ10"},
        {"a second jumper", {"3", "12"}, "IRQ12", "IRQ8"},
        {"the closed jumper", {"9", "9"}, "None", ""},
        {"after None, another", {"4", "4", "10"}, "IRQ10", "IRQ6"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TIrqPanel f;
        // The rows are clicked in order on a fresh panel for each case, each jumper found by its
        // row label.
        for (const auto* row : c.rows) f.ClickOn(f.JumperInRow(row));
        // The expected index is looked up by caption, so IRQ9 expects item 6.
        EXPECT_EQ(f.Box().ItemIndex(), f.Box().Items().IndexOf(c.item));
        EXPECT_EQ(f.Widget().currentText().toStdString(), c.item) << "the box shows the choice";
        EXPECT_EQ(TIrqPanel::Closed(), *c.closed ? std::vector<std::string>{c.closed} : std::vector<std::string>{});
        EXPECT_EQ(f.changes, 0) << "a choice set by the program";
    }
}

// Typed text counts only as an exact, case-sensitive match of an item. A prefix, lower case, an
// extra digit, a letter beyond ASCII or a removed character leave index -1 and every jumper open.
TEST(IrqPanel, TypingIntoTheBoxLeavesTheJumpersFollowingTheIndexItReports)
{
    struct TTypedCase {
        const char* keys;
        bool leave; // the focus then moves to the button
        int index;
        const char* closed; // empty: none
    };
    const TTypedCase cases[] = {
        {"IRQ5", false, 3, "IRQ2"},
        {"IRQ15", false, 11, "IRQ10"},
        {"None", false, 0, ""},
        {"IRQ", false, -1, ""},
        {"IRQ1", false, -1, ""}, // the start of IRQ10 to IRQ15, none of them
        {"irq5", false, -1, ""},
        {"IRQ55", false, -1, ""},
        {"", false, -1, ""},
        {"IRQ\xc3\xa9", false, -1, ""},
        {"IRQ5\b", false, -1, ""},
        {"IRQ5\r", false, 3, "IRQ2"},
        {"irq5\r", false, -1, ""},
        // Leaving the box changes neither what it shows nor what it reports.
        {"IRQ5", true, 3, "IRQ2"},
        {"irq5", true, -1, ""},
        {"IRQ1", true, -1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("typed \"") + c.keys + (c.leave ? "\" and left" : "\""));
        TIrqPanel f;
        // IRQ7 is chosen first, so a -1 result also has to open the jumper IRQ7 had closed.
        f.Pick("IRQ7");
        f.Retype(c.keys);
        if (c.leave) TPanelHost::FocusOn(*f.button);
        EXPECT_EQ(f.Box().ItemIndex(), c.index);
        // Whatever was typed, the box's Text and the widget's text must agree.
        EXPECT_EQ(f.Box().Text(), f.Widget().currentText().toStdString()) << "the box reports what it shows";
        EXPECT_EQ(TIrqPanel::Closed(), *c.closed ? std::vector<std::string>{c.closed} : std::vector<std::string>{});
    }
}

// Moving to the button and to the memo, returning to the box after each, enters the panel twice
// more. The choice IRQ11, its jumper IRQ7 and tags 1 to 11 must all survive.
TEST(IrqPanel, FocusMovingToTheOtherControlsAndBackKeepsTheChoiceAndItsJumper)
{
    TIrqPanel f;
    f.Pick("IRQ11");
    const int components = f.main->ComponentCount();
    for (TWinControl* elsewhere : std::vector<TWinControl*>{f.button, f.memo}) {
        TPanelHost::FocusOn(*elsewhere);
        TPanelHost::FocusOn(f.Box());
    }
    ASSERT_EQ(f.entries, 3) << "the panel was entered again each time";
    // An unchanged component count shows that entering the panel again builds nothing new.
    EXPECT_EQ(f.main->ComponentCount(), components);
    EXPECT_EQ(f.Box().Text(), "IRQ11");
    EXPECT_EQ(TIrqPanel::Closed(), std::vector<std::string>{"IRQ7"});
    for (int i = 0; i < 11; ++i) EXPECT_EQ(IRQJumpers[i]->Tag(), i + 1);
}

} // namespace
