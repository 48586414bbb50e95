/*
 * Checks that a main menu built from menu items shows in the form's Qt menu bar, and that later
 * changes to the items reach that bar: an insertion at an index, check marks, commands run from
 * the bar, and a command that becomes a submenu. Each test builds a fresh TMenuFixture, finds the
 * bar under the form's window, and compares the bar's actions with the items. Item makes a
 * captioned item owned by the form, and BarTitles reads the bar's titles from left to right.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

#include "gui/forms/form.h"
#include "gui/forms/mainmenu.h"
#include "support/uitest.h"

namespace {

// The item is owned by the given component, so the form frees it with its other components; it is
// not yet placed in any menu.
TMenuItem* Item(TComponent* owner, const std::string& caption)
{
    auto* item = new TMenuItem(owner);
    item->SetCaption(caption);
    return item;
}

QStringList BarTitles(TForm& form)
{
    QStringList titles;
    // Takes the first QMenuBar under the form's window; every fixture sets a menu before showing,
    // so one is found.
    for (auto* action : form.Handle()->findChild<QMenuBar*>()->actions()) titles << action->text();
    return titles;
}

// A form whose menu bar shows "&File" (with "&Exit") and "&Help".
struct TMenuFixture {
    // The form is declared first, so it exists before the menu and items that take it as their
    // owner.
    TForm form{nullptr};
    TMainMenu* menu = new TMainMenu(&form);
    TMenuItem* file = Item(&form, "&File");
    TMenuItem* exit = Item(&form, "&Exit");
    TMenuItem* help = Item(&form, "&Help");

    // The whole tree is built before the menu is set on the form and the form is shown, so the bar
    // starts with every item in place.
    TMenuFixture()
    {
        menu->Items()->Add(file);
        file->Add(exit);
        menu->Items()->Add(help);
        form.SetMenu(menu);
        form.Show();
    }
};

TEST(MainMenu, ShowsItsItemsInTheBarAndInsertsAtAnIndex)
{
    TMenuFixture f;
    EXPECT_EQ(BarTitles(f.form), (QStringList{"&File", "&Help"}));
    // IndexOf(help) is 1, so Settings is inserted at 1 and Help moves to 2, as the next two checks
    // expect.
    f.menu->Items()->Insert(f.menu->Items()->IndexOf(f.help), Item(&f.form, "&Settings"));
    EXPECT_EQ(BarTitles(f.form), (QStringList{"&File", "&Settings", "&Help"}));
    EXPECT_EQ(f.menu->Items()->Items(1)->Caption(), "&Settings");
}

TEST(MainMenu, CheckMarksAndCommandsReachTheBar)
{
    TMenuFixture f;
    int clicks = 0;
    f.exit->OnClick = [&](TObject* sender) {
        EXPECT_EQ(sender, f.exit);
        ++clicks;
    };
    // The bar's first action is File; its menu must hold one action, Exit.
    auto* fileMenu = f.form.Handle()->findChild<QMenuBar*>()->actions().at(0)->menu();
    ASSERT_NE(fileMenu, nullptr);
    ASSERT_EQ(fileMenu->actions().size(), 1);
    auto* exitAction = fileMenu->actions().at(0);
    f.exit->SetChecked(true);
    EXPECT_TRUE(exitAction->isChecked());
    f.exit->SetChecked(false);
    EXPECT_FALSE(exitAction->isChecked());
    // trigger runs the action as a user's choice would, so OnClick must run once with Exit as the
    // sender.
    exitAction->trigger();
    EXPECT_EQ(clicks, 1);
}

TEST(MainMenu, TheCheckMarkShowsCheckedWhateverQtToggledOnItsOwn)
{
    // Choosing a checked entry makes Qt clear its mark before the command
    // runs; only the program decides the mark.
    struct TCase {
        const char* name;
        bool checkedBefore;
        bool commandUnchecks;
        bool markAfter;
    };
    const TCase cases[] = {
        {"checked, the command leaves it", true, false, true},
        {"checked, the command clears it", true, true, false},
        {"unchecked, the command leaves it", false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TMenuFixture f;
        auto* exitAction = f.form.Handle()->findChild<QMenuBar*>()->actions().at(0)->menu()->actions().at(0);
        f.exit->SetChecked(c.checkedBefore);
        // Starts at the opposite of the expected value, so a command that never ran fails the
        // check that follows.
        bool checkedSeenByCommand = !c.checkedBefore;
        f.exit->OnClick = [&](TObject*) {
            checkedSeenByCommand = f.exit->Checked();
            if (c.commandUnchecks) f.exit->SetChecked(false);
        };
        exitAction->trigger();
        EXPECT_EQ(checkedSeenByCommand, c.checkedBefore);
        EXPECT_EQ(f.exit->Checked(), c.markAfter);
        EXPECT_EQ(exitAction->isChecked(), c.markAfter);
    }
}

TEST(MainMenu, ACommandThatGainsEntriesBecomesASubmenu)
{
    TMenuFixture f;
    f.help->Add(Item(&f.form, "&Technical Support"));
    // Help is the bar's second action; once it has an entry, its action must carry a menu.
    auto* helpAction = f.form.Handle()->findChild<QMenuBar*>()->actions().at(1);
    ASSERT_NE(helpAction->menu(), nullptr);
    EXPECT_EQ(helpAction->menu()->actions().at(0)->text(), "&Technical Support");
    uitest::ProcessEvents(); // replaced actions go once Qt is done with them
}

} // namespace
