#pragma once
#include <functional>
#include <memory>

// Where timers come from: periodic ticks on the GUI thread, delivered
// through the message loop, so a tick never interrupts running code. Tests
// put a source of their own in place, one that fails, say.
class TTimerSource {
public:
    using TTick = std::function<void()>;
    virtual ~TTimerSource() = default;

    // Starts a timer that ticks every interval milliseconds until stopped;
    // returns its id, or 0 when no timer can be had.
    virtual int Start(int interval, TTick tick) = 0;
    // Stopping a timer that does not run is harmless.
    virtual void Stop(int id) = 0;

    // The source every timer of the program uses.
    static TTimerSource& Current();
    // Puts another source in place and returns the one it replaces.
    static std::unique_ptr<TTimerSource> Replace(std::unique_ptr<TTimerSource> source);
};
