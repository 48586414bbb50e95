/*
 * Tests TTimer: a tick that arrives through the event loop can switch its own timer off, after
 * which no more ticks come, and when the installed timer source gives out no timer, enabling
 * throws EOutOfResources and leaves the timer disabled.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>

#include "gui/core/outofresources.h"
#include "gui/forms/timer.h"
#include "gui/forms/timersource.h"
#include "support/uitest.h"

namespace {

// A system that has no timer to give.
class TNoTimers : public TTimerSource {
public:
    // Start returns 0, which is how this source says no timer was given; the second test expects
    // TTimer to report that as an error.
    int Start(int, TTick) override { return 0; }
    void Stop(int) override {}
};

// Puts a timer source in place for one test.
class TSourceSwap {
public:
    explicit TSourceSwap(std::unique_ptr<TTimerSource> source) : FSaved(TTimerSource::Replace(std::move(source))) {}
    // Putting the saved source back on destruction means tests that run later get the source that
    // was in place before.
    ~TSourceSwap() { TTimerSource::Replace(std::move(FSaved)); }

private:
    std::unique_ptr<TTimerSource> FSaved;
};

TEST(Timer, TicksOnTheGuiThreadUntilItIsDisabledEvenFromItsOwnTick)
{
    TTimer timer(nullptr);
    int ticks = 0;
    timer.SetInterval(10);
    timer.OnTimer = [&](TObject* sender) {
        EXPECT_EQ(sender, &timer);
        // Switching off from inside the second tick is the case under test; any later tick would
        // push the count past 2.
        if (++ticks == 2) timer.SetEnabled(false);
    };
    timer.SetEnabled(true);
    ASSERT_TRUE(uitest::LoopUntil([&] { return ticks == 2; }, std::chrono::seconds(5)));
    QElapsedTimer since;
    since.start();
    uitest::LoopUntil([&] { return since.elapsed() > 100; }, std::chrono::seconds(5)); // time enough for more ticks
    EXPECT_EQ(ticks, 2);
}

TEST(Timer, WhenNoTimerCanBeHadEnablingSaysSoAndLeavesItDisabled)
{
    const TSourceSwap swap(std::make_unique<TNoTimers>());
    TTimer timer(nullptr);
    timer.SetInterval(100);
    try {
        timer.SetEnabled(true);
        FAIL() << "no error";
    } catch (const EOutOfResources& error) {
        EXPECT_STREQ(error.what(), "Not enough timers available");
    }
    EXPECT_FALSE(timer.Enabled());
}

} // namespace
