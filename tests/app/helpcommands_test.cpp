// The Help menu's two commands and the start-up road of the main window:
// the windows the supporter builds at the first idle moment, shown by the
// timer and by the menu, and what the commands do before they exist.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/template.h"
#include "gui/forms/application.h"
#include "setupctrls/manualtimersource.h"
#include "support/uitest.h"

namespace {

// The program's main window, shown as at start-up, with timers that tick
// when the test says.
class MainWindowStartUp : public ::testing::Test {
protected:
    // Creates the main window the way the program does and shows it; the build that the tests wait
    // for follows from there.
    void SetUp() override
    {
        Application->CreateForm(FMain);
        FMain->Show();
    }
    // Deletes the window and clears the application's idle handler, so no handler survives into
    // the next test.
    void TearDown() override
    {
        delete FMain;
        Application->OnIdle = nullptr;
    }
    // The help window's existence marks the end of the build; LoopUntil runs the event loop until
    // then, and the assertion fails if it never comes.
    void WaitForBuild()
    {
        ASSERT_TRUE(uitest::LoopUntil([&] { return FMain->SetSup->HelpForm() != nullptr; }));
    }

    // Constructed with the fixture, before SetUp creates the window, so the window's timer is this
    // one: tests read its Interval, Tick it and make it fail.
    TManualTimers FTimers;
    TMainForm* FMain = nullptr;
};

using THelpCommand = void (TMainForm::*)(TObject*);

// Pairs a Help menu command with the accessor for the window it shows, so that one loop checks
// both commands.
struct CommandCase {
    const char* name;
    THelpCommand command;
    std::function<TForm*(TSetupSupporter&)> target;
};

const CommandCase kCommands[] = {
    {"How to use this program", &TMainForm::Howtousethisprogram1Click,
     [](TSetupSupporter& s) -> TForm* { return s.HelpForm(); }},
    {"Technical Support", &TMainForm::TechnicalSupport1Click,
     [](TSetupSupporter& s) -> TForm* { return s.TechForm(); }},
};

// Without waiting for the build, each command runs and its window must still not exist afterwards.
TEST_F(MainWindowStartUp, HelpCommandsBeforeTheBuildDoNothing)
{
    for (const auto& c : kCommands) {
        SCOPED_TRACE(c.name);
        (FMain->*c.command)(FMain->Howtousethisprogram1);
        EXPECT_EQ(c.target(*FMain->SetSup), nullptr);
    }
}

// For each command, the first call shows the window and a second leaves its bounds untouched.
// After Close, a third call shows the same object again, so nothing is rebuilt.
TEST_F(MainWindowStartUp, HelpCommandsShowTheirWindowLeaveAShownOneAndShowAClosedOneAgain)
{
    WaitForBuild();
    for (const auto& c : kCommands) {
        SCOPED_TRACE(c.name);
        TForm* window = c.target(*FMain->SetSup);
        (FMain->*c.command)(FMain);
        EXPECT_TRUE(window->Visible());
        const TRect bounds = window->BoundsRect();
        (FMain->*c.command)(FMain);
        EXPECT_TRUE(window->Visible());
        EXPECT_EQ(window->BoundsRect(), bounds) << "a shown window is left as it is";
        window->Close();
        EXPECT_FALSE(window->Visible());
        (FMain->*c.command)(FMain);
        EXPECT_TRUE(window->Visible());
        EXPECT_EQ(c.target(*FMain->SetSup), window) << "never built again";
    }
}

// After the build the idle handler is gone and the help window waits, hidden, on a timer of
// interval 100. One Tick shows it and sets the interval to 0.
TEST_F(MainWindowStartUp, TheHelpWindowComesByItselfAfterTheBuildWithoutAnyClick)
{
    WaitForBuild();
    EXPECT_FALSE(Application->OnIdle);
    EXPECT_FALSE(FMain->SetSup->HelpForm()->Visible());
    EXPECT_EQ(FTimers->Interval, 100);
    FTimers->Tick();
    EXPECT_TRUE(FMain->SetSup->HelpForm()->Visible());
    EXPECT_EQ(FTimers->Interval, 0);
}

// The build adds no second File menu and no new entries: exactly one top item is captioned &File,
// it is File1, and Exit2 is its only entry.
TEST_F(MainWindowStartUp, TheFileMenuStillHoldsExitAloneAfterTheBuild)
{
    WaitForBuild();
    const TMenuItem& bar = *FMain->MainMenu1->Items();
    std::vector<const TMenuItem*> fileMenus;
    for (int i = 0; i < bar.Count(); ++i)
        if (bar.Items(i)->Caption() == "&File") fileMenus.push_back(bar.Items(i));
    ASSERT_EQ(fileMenus, std::vector<const TMenuItem*>{FMain->File1});
    std::vector<std::string> entries;
    for (int i = 0; i < FMain->File1->Count(); ++i)
        entries.push_back(FMain->File1->Items(i)->Name() + ": " + FMain->File1->Items(i)->Caption());
    EXPECT_EQ(entries, std::vector<std::string>{"Exit2: &Exit"});
}

// With Fails set, the timer cannot be had. Its error reaches OnException as the only one, yet the
// build still finishes: the header label and the technical support window exist, and the help
// window stays hidden until its menu command shows it.
TEST_F(MainWindowStartUp, WithoutATimerTheErrorIsShownAndTheHelpMenuStillShowsTheWindow)
{
    FTimers->Fails = true;
    std::vector<std::string> shown;
    Application->OnException = [&](TObject*, const std::exception& error) { shown.push_back(error.what()); };
    WaitForBuild();
    Application->OnException = nullptr;
    EXPECT_EQ(shown, std::vector<std::string>{"Not enough timers available"});
    EXPECT_EQ(FMain->FindComponent("HeaderLabel")->Name(), "HeaderLabel");
    ASSERT_NE(FMain->SetSup->TechForm(), nullptr);
    EXPECT_FALSE(FMain->SetSup->HelpForm()->Visible());
    FMain->Howtousethisprogram1Click(FMain->Howtousethisprogram1);
    EXPECT_TRUE(FMain->SetSup->HelpForm()->Visible());
}

} // namespace
