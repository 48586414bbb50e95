#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTimer>
#include <stdexcept>

#include "gui/core/guardedcall.h"
#include "gui/forms/application.h"
#include "gui/forms/form.h"
#include "gui/controls/graphiccontrol.h"
#include "support/uitest.h"

namespace {

class TFailingControl : public TGraphicControl {
public:
    using TGraphicControl::TGraphicControl;

protected:
    void Paint() override { throw std::runtime_error("paint failed"); }
    void Click() override { throw std::runtime_error("click failed"); }
};

TEST(Application, ShowsErrorsThatEscapeHandlersAndGoesOn)
{
    std::vector<std::string> shown;
    Application->OnException = [&](TObject* sender, const std::exception& error) {
        EXPECT_EQ(sender, Application);
        shown.push_back(error.what());
    };
    TForm form(nullptr);
    form.SetBounds(0, 0, 200, 100);
    auto* control = new TFailingControl(&form);
    control->SetParent(&form);
    control->SetBounds(0, 0, 50, 50);
    form.Show();
    uitest::ProcessEvents();
    uitest::Snapshot(form);
    uitest::ClickAt(form, 10, 10);
    Application->OnException = nullptr;
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown.front(), "paint failed");
    EXPECT_EQ(shown.back(), "click failed");
    EXPECT_TRUE(form.Showing()) << "the program goes on";
}

struct TNotAStandardError {};

TEST(Application, ShowsErrorsOfAnyKindThatEscapeAHandler)
{
    std::vector<std::string> shown;
    Application->OnException = [&](TObject*, const std::exception& error) { shown.push_back(error.what()); };
    RunGuarded([] { throw std::logic_error("a standard error"); });
    RunGuarded([] { throw TNotAStandardError{}; });
    RunGuarded([] { throw 42; });
    Application->OnException = nullptr;
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0], "a standard error");
    EXPECT_EQ(shown[1], "An unexpected error of an unknown kind occurred.");
    EXPECT_EQ(shown[2], shown[1]);
}

} // namespace

namespace {

// Lets the message loop wait once, which is an idle moment.
void RunIdleMoment()
{
    QEventLoop loop;
    QTimer::singleShot(20, &loop, &QEventLoop::quit);
    loop.exec();
}

TEST(Application, AnIdleHandlerThatFailsIsShownAndLaterIdleMomentsStillCome)
{
    std::vector<std::string> shown;
    Application->OnException = [&](TObject*, const std::exception& error) { shown.push_back(error.what()); };
    int calls = 0;
    Application->OnIdle = [&](TObject*, bool&) {
        if (++calls == 1) throw std::runtime_error("idle failed");
    };
    RunIdleMoment();
    RunIdleMoment();
    Application->OnIdle = nullptr;
    Application->OnException = nullptr;
    EXPECT_EQ(shown, std::vector<std::string>{"idle failed"});
    EXPECT_GE(calls, 2);
}

} // namespace
