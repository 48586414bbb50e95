#pragma once

#include <ostream>
#include <string>

namespace e2e {

// How a child process ended, or that it had not yet. Comparable and
// printable, so a test can write
//   EXPECT_EQ(program.WaitForExit(10s), TProcessExit::ExitedWith(0));
// and a failure reads "still running" or "crashed" rather than a bare number.
struct TProcessExit {
    enum class TState { StillRunning, Exited, Crashed };

    TState State = TState::StillRunning;
    int Code = 0; // exit status; meaningful only when state is Exited

    static TProcessExit ExitedWith(int status) { return {TState::Exited, status}; }
    static TProcessExit StillRunning() { return {TState::StillRunning, 0}; }
    static TProcessExit Crashed() { return {TState::Crashed, 0}; }

    friend bool operator==(const TProcessExit&, const TProcessExit&) = default;

    std::string ToString() const
    {
        switch (State) {
        case TState::StillRunning: return "still running";
        case TState::Crashed: return "crashed (killed by a signal)";
        case TState::Exited: break;
        }
        return "exited with status " + std::to_string(Code);
    }

    // GoogleTest uses this to print values in failed assertions.
    friend std::ostream& operator<<(std::ostream& out, const TProcessExit& exit) { return out << exit.ToString(); }
};

} // namespace e2e
