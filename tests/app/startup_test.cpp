#include <gtest/gtest.h>

#include <memory>

#include "app/template.h"
#include "gui/forms/application.h"
#include "support/uitest.h"

namespace {

class TCountingSupporter : public TSetupSupporter {
public:
    using TSetupSupporter::TSetupSupporter;
    int Builds = 0;

protected:
    void BuildWindows() override { ++Builds; }
};

TEST(StartUp, TheHookBuildsOnceAtTheFirstIdleMomentAndRemovesItself)
{
    TCountingSupporter supporter(nullptr);
    Application->OnIdle = [&](TObject* sender, bool& done) { supporter.AppIdle(sender, done); };
    EXPECT_EQ(supporter.Builds, 0);
    uitest::RunIdleMoment();
    EXPECT_EQ(supporter.Builds, 1);
    EXPECT_FALSE(Application->OnIdle);
    uitest::RunIdleMoment();
    EXPECT_EQ(supporter.Builds, 1);
}

TEST(StartUp, TheMainWindowInstallsTheHookWhenCreated)
{
    Application->OnIdle = nullptr;
    // Created as the program creates it: the application's main window,
    // which the supporter builds its windows on.
    TMainForm* created = nullptr;
    Application->CreateForm(created);
    const std::unique_ptr<TMainForm> form(created);
    EXPECT_TRUE(Application->OnIdle) << "FormCreate ran after the description was loaded";
    uitest::RunIdleMoment();
    EXPECT_FALSE(Application->OnIdle);
}

} // namespace
