#pragma once
#include "gui/core/component.h"
#include "gui/core/events.h"

// A component that raises OnTimer every Interval milliseconds while it is
// enabled. It starts disabled; enabling it when the system has no timer to
// give raises EOutOfResources with "Not enough timers available". An error
// escaping OnTimer goes to the application's error display.
class TTimer : public TComponent {
public:
    explicit TTimer(TComponent* owner);
    ~TTimer() override;

    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool value);
    int Interval() const { return FInterval; }
    void SetInterval(int value);

    TNotifyEvent OnTimer;

private:
    void Restart();
    void Stop();

    bool FEnabled = false;
    int FInterval = 1000;
    int FId = 0; // the running timer of the source, 0 when none runs
};
