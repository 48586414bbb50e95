/*
 * Runs short commands one at a time, each in a fresh QProcess that uses the stored environment.
 * Run waits for the start and then for the end, and throws instead of returning on a failed start,
 * a timeout or a crash. On a timeout it first kills and reaps the command. Output adds a non-zero
 * exit status to those errors and returns only stdout. CommandLine and StartFailureMessage build
 * the text of every error thrown here, and TChildProcess uses them too.
 */
#include "commandrunner.h"

#include <QMap>
#include <QProcess>

#include <stdexcept>

namespace e2e {

TCommandRunner::TCommandRunner(QProcessEnvironment environment) : FEnvironment(std::move(environment)) {}

TCommandResult TCommandRunner::Run(const QString& program, const QStringList& arguments,
                                   std::chrono::milliseconds timeout) const
{
    QProcess process;
    process.setProcessEnvironment(FEnvironment);
    // A tool that reads its input gets end of file at once instead of waiting forever.
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(program, arguments);
    if (!process.waitForStarted(int(timeout.count())))
        throw std::runtime_error(StartFailureMessage(program, process.errorString()).toStdString());

    // Each wait gets the full timeout, so a run can last up to twice the timeout before it is
    // given up.
    if (!process.waitForFinished(int(timeout.count()))) {
        process.kill();
        // Reaps the killed process before the exception unwinds and destroys the QProcess.
        process.waitForFinished();
        throw std::runtime_error(QStringLiteral("`%1` did not finish within %2 ms")
                                     .arg(CommandLine(program, arguments))
                                     .arg(timeout.count())
                                     .toStdString());
    }
    if (process.exitStatus() == QProcess::CrashExit)
        throw std::runtime_error(QStringLiteral("`%1` crashed: %2")
                                     .arg(CommandLine(program, arguments), process.errorString())
                                     .toStdString());

    // Both channels stay separate and are read only once the process has ended. The exit code is
    // returned whatever it is, so the caller decides what counts as failure.
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

QByteArray TCommandRunner::Output(const QString& program, const QStringList& arguments,
                                  std::chrono::milliseconds timeout) const
{
    TCommandResult result = Run(program, arguments, timeout);
    // For an exit status of 1 with stderr "BadWindow\n", the message ends in "exit status 1:
    // BadWindow", since the stderr text is trimmed.
    if (result.ExitCode != 0)
        throw std::runtime_error(QStringLiteral("`%1` failed with exit status %2: %3")
                                     .arg(CommandLine(program, arguments))
                                     .arg(result.ExitCode)
                                     .arg(QString::fromLocal8Bit(result.StandardError).trimmed())
                                     .toStdString());
    return result.StandardOutput;
}

QString CommandLine(const QString& program, const QStringList& arguments)
{
    // Joins with single spaces and no quoting, so ("xprop", {"-id", "42"}) gives "xprop -id 42";
    // an argument that holds spaces cannot be told apart in the result.
    return (QStringList{program} + arguments).join(u' ');
}

QString StartFailureMessage(const QString& program, const QString& reason)
{
    // Built once on first use. Lookup is by the exact program string, so a program given by path,
    // such as /usr/bin/Xvfb, gets no package hint.
    static const QMap<QString, QString> packageOf{
        {QStringLiteral("Xvfb"), QStringLiteral("xvfb")},
        {QStringLiteral("openbox"), QStringLiteral("openbox")},
        {QStringLiteral("xdotool"), QStringLiteral("xdotool")},
        {QStringLiteral("xprop"), QStringLiteral("x11-utils")},
        {QStringLiteral("xwininfo"), QStringLiteral("x11-utils")},
        {QStringLiteral("xdpyinfo"), QStringLiteral("x11-utils")},
        {QStringLiteral("xrandr"), QStringLiteral("x11-xserver-utils")},
        {QStringLiteral("import"), QStringLiteral("imagemagick")},
    };
    QString message = QStringLiteral("could not start '%1': %2").arg(program, reason);
    // For "xwininfo" the message gains the x11-utils hint; a program not in the map gets only the
    // reason.
    if (const auto package = packageOf.constFind(program); package != packageOf.cend())
        message += QStringLiteral(" (it comes with the Debian package %1; scripts/test installs it)").arg(*package);
    return message;
}

} // namespace e2e
