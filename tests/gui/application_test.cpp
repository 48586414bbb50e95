/*
 * Checks what happens when an error escapes a paint or click handler, an idle handler or a call
 * run through RunGuarded: it reaches Application->OnException and the program goes on. It also
 * checks that Application->SetIcon gives a shown window an icon in each listed size, or refuses,
 * by name, a folder that holds no icon image. Each test that sets a handler on the shared
 * Application clears it again before its checks.
 */
#include <gtest/gtest.h>

#include <QIcon>
#include <QWidget>
#include <stdexcept>
#include <string>

#include "gui/controls/graphiccontrol.h"
#include "gui/core/guardedcall.h"
#include "gui/forms/application.h"
#include "gui/forms/form.h"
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
    uitest::ShowAndPaint(form);
    uitest::ClickAt(form, 10, 10);
    Application->OnException = nullptr;
    // Painting may run more than once, so the count is at least two. The first error shown comes
    // from painting on show, and the last from the click.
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
    // An exception that is no std::exception has no what(), so both of these throws are shown with
    // one fixed message.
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

TEST(Application, AnIdleHandlerThatFailsIsShownAndLaterIdleMomentsStillCome)
{
    std::vector<std::string> shown;
    Application->OnException = [&](TObject*, const std::exception& error) { shown.push_back(error.what()); };
    int calls = 0;
    Application->OnIdle = [&](TObject*, bool&) {
        // Only the first idle call throws, so a second call proves that idle moments keep coming
        // after a failure.
        if (++calls == 1) throw std::runtime_error("idle failed");
    };
    uitest::RunIdleMoment();
    uitest::RunIdleMoment();
    Application->OnIdle = nullptr;
    Application->OnException = nullptr;
    EXPECT_EQ(shown, std::vector<std::string>{"idle failed"});
    EXPECT_GE(calls, 2);
}

TEST(Application, GivesEveryWindowTheIconFromItsResourcesInEverySizeOnceIdle)
{
    Application->SetIcon("icons");
    TForm form(nullptr);
    form.Show();
    // The icon arrives once the program is idle, so the loop runs until the window has one.
    ASSERT_TRUE(uitest::LoopUntil([&] { return !form.Handle()->windowIcon().isNull(); }));
    const QList<QSize> sizes = form.Handle()->windowIcon().availableSizes();
    for (const int side : {16, 22, 24, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(side);
        EXPECT_TRUE(sizes.contains(QSize(side, side)));
    }
}

TEST(Application, RefusesAnIconFolderWithoutImagesNamingIt)
{
    // A folder that does not exist and one with no images are both refused with the same message,
    // which names the folder.
    for (const std::string folder : {"no-such-icons", "not-icons"}) {
        SCOPED_TRACE(folder);
        try {
            Application->SetIcon(folder);
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(error.what(), "the resource folder '" + folder + "' holds no icon image");
        }
    }
}

} // namespace
