#pragma once

#include "processexit.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <chrono>

namespace e2e {

using namespace std::chrono_literals;

// A long-running child of the test (the X server, the window manager, the
// program under test). It is started in the constructor and, if it is still
// running, stopped in the destructor, so no test leaves processes behind.
//
// Its output goes to `logFile` when one is given (for noisy servers, whose
// log is quoted in error messages), otherwise to the test's own stdout and
// stderr, where CTest shows it next to a failure. With an `outputFile`, its
// standard output alone goes there instead, for the test to read.
class TChildProcess {
public:
    TChildProcess(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment,
                  const QString& logFile = {}, const QString& outputFile = {});
    ~TChildProcess();

    TChildProcess(const TChildProcess&) = delete;
    TChildProcess& operator=(const TChildProcess&) = delete;

    qint64 Pid() const { return FPid; }
    bool IsRunning();

    // Waits up to `timeout` for the process to end on its own.
    TProcessExit WaitForExit(std::chrono::milliseconds timeout);

    // SIGTERM, then SIGKILL if it has not ended after `grace`. Returns how it ended.
    TProcessExit Stop(std::chrono::milliseconds grace = 5s);

    // The command line, for messages.
    QString Description() const;

    // The last lines of the log file (empty when output is not logged).
    QString LogTail(int maxLines = 20) const;

private:
    TProcessExit CurrentExit() const;

    QProcess FProcess;
    QString FLogFile;
    qint64 FPid = 0;
};

} // namespace e2e
