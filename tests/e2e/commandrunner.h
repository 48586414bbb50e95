#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <chrono>

namespace e2e {

using namespace std::chrono_literals;

struct TCommandResult {
    int ExitCode = -1;
    QByteArray StandardOutput;
    QByteArray StandardError;
};

// Runs the short-lived X tools (xdotool, xprop, xwininfo, import, ...) the
// harness uses to look at and drive the desktop, all against one environment
// (and so one DISPLAY). Every run is bounded: a tool that hangs, e.g.
// `xdotool windowactivate --sync` on a window that never becomes active, is
// killed and reported instead of stalling the test until CTest's timeout.
class TCommandRunner {
public:
    explicit TCommandRunner(QProcessEnvironment environment);

    // Runs the command to its end and returns what it printed, whatever its
    // exit status. Throws std::runtime_error if it cannot be started, crashes
    // or outlives the timeout.
    TCommandResult Run(const QString& program, const QStringList& arguments,
                       std::chrono::milliseconds timeout = 15s) const;

    // As Run(), but a non-zero exit status is an error too; returns stdout.
    QByteArray Output(const QString& program, const QStringList& arguments,
                      std::chrono::milliseconds timeout = 15s) const;

    const QProcessEnvironment& Environment() const { return FEnvironment; }

private:
    QProcessEnvironment FEnvironment;
};

// "xdotool search --name ^Setup$": for error messages.
QString CommandLine(const QString& program, const QStringList& arguments);

// Error text for a tool that could not be started, naming the Debian package
// that provides it, since a missing package is the usual reason.
QString StartFailureMessage(const QString& program, const QString& reason);

} // namespace e2e
