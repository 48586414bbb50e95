/*
 * Runs each TTimer through the current TTimerSource. Every change of Enabled or Interval stops the
 * running timer and starts a fresh one when the timer is enabled with a positive interval.
 */
#include "gui/forms/timer.h"

#include "gui/core/outofresources.h"
#include "gui/forms/timersource.h"

TTimer::TTimer(TComponent* owner) : TComponent(owner) {}

TTimer::~TTimer() { Stop(); }

void TTimer::SetEnabled(bool value)
{
    if (value == FEnabled) return;
    FEnabled = value;
    Restart();
}

void TTimer::SetInterval(int value)
{
    if (value == FInterval) return;
    FInterval = value;
    Restart();
}

void TTimer::Restart()
{
    Stop();
    // An interval of 0 or less leaves no timer running, even while Enabled stays true.
    if (!FEnabled || FInterval <= 0) return;
    FId = TTimerSource::Current().Start(FInterval, [this] {
        if (OnTimer) OnTimer(this);
    });
    if (FId == 0) {
        // Enabled is set back to false before throwing, so the object matches the fact that no
        // timer runs.
        FEnabled = false;
        throw EOutOfResources("Not enough timers available");
    }
}

void TTimer::Stop()
{
    if (FId == 0) return;
    TTimerSource::Current().Stop(FId);
    FId = 0;
}
