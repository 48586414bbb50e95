/*
 * Starts one long-running child process in the constructor and keeps it until the destructor stops
 * it; if the start fails, the constructor throws and nothing is kept. Output routing is fixed
 * before start and has three cases. With an output file, standard output goes to that file and
 * standard error goes to the test's stderr. With no output file and no log file, both streams go
 * to the test. Otherwise both streams append to the log file, which LogTail later reads. No event
 * loop runs, so QProcess learns of the child's end only inside the blocking waits in IsRunning,
 * WaitForExit and Stop. CurrentExit reads the result of those waits.
 */
#include "childprocess.h"

#include "commandrunner.h"

#include <QFile>

#include <stdexcept>

namespace e2e {

TChildProcess::TChildProcess(const QString& program, const QStringList& arguments,
                             const QProcessEnvironment& environment, const QString& logFile, const QString& outputFile)
    : FLogFile(logFile)
{
    FProcess.setProgram(program);
    FProcess.setArguments(arguments);
    FProcess.setProcessEnvironment(environment);
    FProcess.setStandardInputFile(QProcess::nullDevice());
    // The output file wins over the log file: when both are given, the child writes nothing to the
    // log, and LogTail reads whatever that file already holds.
    if (!outputFile.isEmpty()) {
        FProcess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        FProcess.setStandardOutputFile(outputFile);
    } else if (logFile.isEmpty()) {
        FProcess.setProcessChannelMode(QProcess::ForwardedChannels);
    } else {
        // Both streams append to one file so their lines stay in order.
        FProcess.setStandardOutputFile(logFile, QIODevice::Append);
        FProcess.setStandardErrorFile(logFile, QIODevice::Append);
    }
    FProcess.start();
    if (!FProcess.waitForStarted())
        throw std::runtime_error(StartFailureMessage(program, FProcess.errorString()).toStdString());
    // Saved while the child runs, so Pid() still answers after it ends, when processId() would
    // report 0.
    FPid = FProcess.processId();
}

TChildProcess::~TChildProcess() { Stop(); }

bool TChildProcess::IsRunning()
{
    // There is no event loop to tell QProcess that the child ended; a zero
    // wait makes it look.
    if (FProcess.state() != QProcess::NotRunning) FProcess.waitForFinished(0);
    return FProcess.state() != QProcess::NotRunning;
}

TProcessExit TChildProcess::WaitForExit(std::chrono::milliseconds timeout)
{
    // If the timeout passes first, the state is unchanged and the result is StillRunning.
    if (FProcess.state() != QProcess::NotRunning) FProcess.waitForFinished(int(timeout.count()));
    return CurrentExit();
}

TProcessExit TChildProcess::Stop(std::chrono::milliseconds grace)
{
    // IsRunning refreshes the state first, so a child that has already ended gets no signal and
    // its exit is reported as it was.
    if (!IsRunning()) return CurrentExit();
    FProcess.terminate();
    if (!FProcess.waitForFinished(int(grace.count()))) {
        FProcess.kill();
        // Default wait after the kill, which reaps the child so CurrentExit sees NotRunning.
        FProcess.waitForFinished();
    }
    return CurrentExit();
}

QString TChildProcess::Description() const { return CommandLine(FProcess.program(), FProcess.arguments()); }

QString TChildProcess::LogTail(int maxLines) const
{
    QFile log(FLogFile);
    if (FLogFile.isEmpty() || !log.open(QIODevice::ReadOnly)) return {};
    const QStringList lines = QString::fromLocal8Bit(log.readAll()).split(u'\n', Qt::SkipEmptyParts);
    // Empty lines are dropped before counting. With 50 lines and maxLines 20, mid(30) keeps the
    // last 20; with 5 lines, qMax(0, -15) is 0 and all 5 are kept.
    return lines.mid(qMax(0, lines.size() - maxLines)).join(u'\n');
}

TProcessExit TChildProcess::CurrentExit() const
{
    // Checked first, because exit status and exit code mean nothing while the child runs.
    if (FProcess.state() != QProcess::NotRunning) return TProcessExit::StillRunning();
    // A crashed child has no meaningful exit code, so none is reported.
    if (FProcess.exitStatus() == QProcess::CrashExit) return TProcessExit::Crashed();
    return TProcessExit::ExitedWith(FProcess.exitCode());
}

} // namespace e2e
