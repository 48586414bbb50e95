/*
 * Starts Orca under a private scratch directory and reads back what it says. The constructor runs
 * a fixed order: point HOME at the scratch home, write the speech-dispatcher, libao and Orca
 * configuration, start a private session bus, start the accessibility bus through it, then launch
 * Orca. Each step needs what the one before put into FEnvironment. Spoken and WaitForSpeech parse
 * Orca's debug file anew on every call. Any step that fails throws std::runtime_error.
 */
#include "orcasession.h"

#include "waitfor.h"
#include "xserversession.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <stdexcept>

namespace e2e {
namespace {

// Without a sound card speech-dispatcher's default output hangs; libao's
// null driver swallows the sound.
const char* const kSpeechdConfiguration = "AudioOutputMethod \"libao\"\n"
                                          "AddModule \"espeak-ng\" \"sd_espeak-ng\" \"espeak-ng.conf\"\n"
                                          "DefaultModule espeak-ng\n";

// Orca writes its debug file in blocks; line by line, a test sees each
// utterance as it is made.
const char* const kOrcaCustomizations = "import orca.debug\n"
                                        "orca.debug.debugFile.reconfigure(line_buffering=True)\n";

// Creates the parent folders first. A file that cannot be opened, or a write that comes up short,
// throws.
void WriteFile(const QString& path, const QByteArray& text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

} // namespace

TOrcaSession::TOrcaSession(const TXServerSession& session) : FEnvironment(session.Environment())
{
    if (!FScratch.isValid()) throw std::runtime_error("cannot create a scratch directory for Orca");
    // The .libao written under home is the one libao reads only because HOME points there.
    FEnvironment.insert(QStringLiteral("HOME"), ScratchPath(QStringLiteral("home")));
    WriteConfiguration();
    StartSessionBus();
    StartAccessibilityBus();
    // Orca gets FEnvironment only now, after it holds DBUS_SESSION_BUS_ADDRESS, so it talks on the
    // test's own buses.
    FOrca = std::make_unique<TChildProcess>(
        QStringLiteral("orca"), QStringList{QStringLiteral("--debug-file=") + ScratchPath(QStringLiteral("orca.log"))},
        FEnvironment, ScratchPath(QStringLiteral("orca.out")));
    // An `after` of 0 accepts any utterance since start. Orca's start-up gets a longer timeout
    // than later speech.
    if (!WaitForSpeech(QStringLiteral("Screen reader on"), 0, 60s))
        throw std::runtime_error("Orca did not start:\n" + FOrca->LogTail().toStdString() + LogTail().toStdString());
}

TOrcaSession::~TOrcaSession()
{
    // Orca goes before the bus it is connected to.
    Stop();
    FBus.reset();
}

void TOrcaSession::WriteConfiguration()
{
    const QString config = FEnvironment.value(QStringLiteral("XDG_CONFIG_HOME"));
    const QString data = FEnvironment.value(QStringLiteral("XDG_DATA_HOME"));
    WriteFile(config + QStringLiteral("/speech-dispatcher/speechd.conf"), kSpeechdConfiguration);
    WriteFile(ScratchPath(QStringLiteral("home/.libao")), "default_driver=null\n");
    WriteFile(data + QStringLiteral("/orca/orca-customizations.py"), kOrcaCustomizations);
}

// A bus of the test's own: nothing reaches the desktop's, if there is one.
void TOrcaSession::StartSessionBus()
{
    const QString addressFile = ScratchPath(QStringLiteral("bus.address"));
    // --print-address=1 prints the address on standard output, which goes to addressFile.
    FBus = std::make_unique<TChildProcess>(
        QStringLiteral("dbus-daemon"),
        QStringList{QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")},
        FEnvironment, QString(), addressFile);
    // Polled until the file holds a non-empty address. The trimming drops the trailing newline.
    const bool told = WaitFor(
        [&] {
            QFile file(addressFile);
            if (!file.open(QIODevice::ReadOnly)) return false;
            FBusAddress = QString::fromUtf8(file.readAll()).trimmed();
            return !FBusAddress.isEmpty();
        },
        10s);
    if (!told) throw std::runtime_error("the session bus did not say its address");
    FEnvironment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), FBusAddress);
}

// Qt's bridge and Orca find the accessibility bus through the session bus;
// asking for its address starts it.
void TOrcaSession::StartAccessibilityBus()
{
    QProcess ask;
    ask.setProcessEnvironment(FEnvironment);
    ask.start(QStringLiteral("gdbus"),
              {QStringLiteral("call"), QStringLiteral("--session"), QStringLiteral("--dest"),
               QStringLiteral("org.a11y.Bus"), QStringLiteral("--object-path"), QStringLiteral("/org/a11y/bus"),
               QStringLiteral("--method"), QStringLiteral("org.a11y.Bus.GetAddress")});
    // The call may take up to 30 s. A timeout or a non-zero exit throws, with gdbus's error
    // output.
    if (!ask.waitForFinished(30000) || ask.exitCode() != 0)
        throw std::runtime_error("the accessibility bus did not start: " + ask.readAllStandardError().toStdString());
}

// Holds only the bus address, the private HOME and Qt's accessibility switch. The rest of a
// program's environment comes from the X session.
QProcessEnvironment TOrcaSession::ProgramSettings() const
{
    QProcessEnvironment settings;
    for (const char* name : {"HOME", "DBUS_SESSION_BUS_ADDRESS"})
        settings.insert(QString::fromLatin1(name), FEnvironment.value(QString::fromLatin1(name)));
    settings.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    return settings;
}

QStringList TOrcaSession::Spoken() const
{
    // The match is greedy, so quotes inside an utterance stay in the captured text.
    static const QRegularExpression utterance(QStringLiteral("SPEECH OUTPUT: '(.*)'"));
    QFile file(ScratchPath(QStringLiteral("orca.log")));
    // Before Orca has written its log, nothing has been said.
    if (!file.open(QIODevice::ReadOnly)) return {};
    QStringList said;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        const auto match = utterance.match(line);
        if (match.hasMatch()) said.append(match.captured(1));
    }
    return said;
}

bool TOrcaSession::WaitForSpeech(const QString& text, qsizetype after, std::chrono::milliseconds timeout) const
{
    return WaitFor(
        [&] {
            const QStringList said = Spoken();
            // The whole log is re-read on every poll. With after = 3 and five utterances, only
            // said[3] and said[4] are checked, and a substring match is enough.
            for (qsizetype i = after; i < said.size(); ++i)
                if (said[i].contains(text)) return true;
            return false;
        },
        timeout);
}

void TOrcaSession::Stop()
{
    // A second call finds FOrca already reset and does nothing.
    if (FOrca) FOrca->Stop();
    FOrca.reset();
}

QString TOrcaSession::LogTail(int lines) const
{
    QFile file(ScratchPath(QStringLiteral("orca.log")));
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QStringList all = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    return all.mid(std::max<qsizetype>(0, all.size() - lines)).join(QLatin1Char('\n'));
}

QString TOrcaSession::ScratchPath(const QString& name) const { return FScratch.filePath(name); }

} // namespace e2e
