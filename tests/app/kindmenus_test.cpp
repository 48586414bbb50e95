// The real board's circles extend its menu bar at the main window's first
// paint.
#include <gtest/gtest.h>

#include <memory>

#include "app/template.h"
#include "gui/forms/application.h"
#include "support/uitest.h"

namespace {

// Lists a menu's direct entries as "name: caption", in menu order.
std::vector<std::string> Entries(const TMenuItem& menu)
{
    std::vector<std::string> entries;
    for (int i = 0; i < menu.Count(); ++i) entries.push_back(menu.Items(i)->Name() + ": " + menu.Items(i)->Caption());
    return entries;
}

// A standalone main window, shown and painted once, must have four top menus, with the Settings
// and Options entries in this order. The entry found by name on the main window must be the same
// object as the one in the bar.
TEST(KindMenus, TheBoardsBarReadsFileSettingsOptionsHelpWithEveryCircleListed)
{
    const auto form = std::make_unique<TMainForm>(Application);
    uitest::ShowAndPaint(*form);
    const TMenuItem& bar = *form->MainMenu1->Items();
    ASSERT_EQ(bar.Count(), 4);
    const std::vector<std::string> top = {"File1: &File", "Settings1: &Settings", "Options1: &Options", "Help1: &Help"};
    EXPECT_EQ(Entries(bar), top);
    EXPECT_EQ(Entries(*bar.Items(1)), (std::vector<std::string>{"BaseAddress1: &Base Address", "IRQLevel1: &IRQ Level",
                                                                "UpgradeConnector1: &Upgrade Connector"}));
    EXPECT_EQ(Entries(*bar.Items(2)),
              (std::vector<std::string>{"PPI1Connector1: PPI 1 Connector", "PPI0Connector1: PPI &0 Connector",
                                        "CounterTimerConnector1: Counter/Timer Connector"}));
    EXPECT_EQ(form->FindComponent("BaseAddress1"), bar.Items(1)->Items(0)) << "owned by the main window";
}

} // namespace
