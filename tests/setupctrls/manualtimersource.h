#pragma once
// A timer source the test drives by hand: it remembers the one timer it
// runs and ticks only when told, or refuses every timer. OnStart lets a
// test look around at the moment a timer is asked for.
#include <functional>
#include <memory>

#include "gui/forms/timersource.h"

class TManualTimerSource : public TTimerSource {
public:
    bool Fails = false;
    int Interval = 0; // of the running timer, 0 when none runs
    int Starts = 0;
    std::function<void()> OnStart;

    int Start(int interval, TTick tick) override
    {
        if (OnStart) OnStart();
        if (Fails) return 0;
        ++Starts;
        Interval = interval;
        FTick = std::move(tick);
        return 1;
    }
    void Stop(int) override
    {
        Interval = 0;
        FTick = nullptr;
    }
    void Tick()
    {
        if (FTick) FTick();
    }

private:
    TTick FTick;
};

// Puts a manual source in place for the life of the object.
class TManualTimers {
public:
    TManualTimers() : FPrevious(TTimerSource::Replace(std::unique_ptr<TTimerSource>(FSource = new TManualTimerSource)))
    {
    }
    ~TManualTimers() { TTimerSource::Replace(std::move(FPrevious)); }
    TManualTimerSource& operator*() const { return *FSource; }
    TManualTimerSource* operator->() const { return FSource; }

private:
    TManualTimerSource* FSource;
    std::unique_ptr<TTimerSource> FPrevious;
};
