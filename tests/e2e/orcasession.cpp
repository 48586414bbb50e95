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
const char* const speechdConfiguration = "AudioOutputMethod \"libao\"\n"
                                         "AddModule \"espeak-ng\" \"sd_espeak-ng\" \"espeak-ng.conf\"\n"
                                         "DefaultModule espeak-ng\n";

// Orca writes its debug file in blocks; line by line, a test sees each
// utterance as it is made.
const char* const orcaCustomizations = "import orca.debug\n"
                                       "orca.debug.debugFile.reconfigure(line_buffering=True)\n";

void writeFile(const QString& path, const QByteArray& text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

} // namespace

OrcaSession::OrcaSession(const XServerSession& session) : environment_(session.environment())
{
    if (!scratch_.isValid()) throw std::runtime_error("cannot create a scratch directory for Orca");
    environment_.insert(QStringLiteral("HOME"), scratchPath(QStringLiteral("home")));
    writeConfiguration();
    startSessionBus();
    startAccessibilityBus();
    orca_ = std::make_unique<ChildProcess>(
        QStringLiteral("orca"), QStringList{QStringLiteral("--debug-file=") + scratchPath(QStringLiteral("orca.log"))},
        environment_, scratchPath(QStringLiteral("orca.out")));
    if (!waitForSpeech(QStringLiteral("Screen reader on"), 0, 60s))
        throw std::runtime_error("Orca did not start:\n" + orca_->logTail().toStdString() + logTail().toStdString());
}

OrcaSession::~OrcaSession()
{
    stop();
    bus_.reset();
}

void OrcaSession::writeConfiguration()
{
    const QString config = environment_.value(QStringLiteral("XDG_CONFIG_HOME"));
    const QString data = environment_.value(QStringLiteral("XDG_DATA_HOME"));
    writeFile(config + QStringLiteral("/speech-dispatcher/speechd.conf"), speechdConfiguration);
    writeFile(scratchPath(QStringLiteral("home/.libao")), "default_driver=null\n");
    writeFile(data + QStringLiteral("/orca/orca-customizations.py"), orcaCustomizations);
}

// A bus of the test's own: nothing reaches the desktop's, if there is one.
void OrcaSession::startSessionBus()
{
    const QString addressFile = scratchPath(QStringLiteral("bus.address"));
    bus_ = std::make_unique<ChildProcess>(
        QStringLiteral("dbus-daemon"),
        QStringList{QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")},
        environment_, QString(), addressFile);
    const bool told = waitFor(
        [&] {
            QFile file(addressFile);
            if (!file.open(QIODevice::ReadOnly)) return false;
            busAddress_ = QString::fromUtf8(file.readAll()).trimmed();
            return !busAddress_.isEmpty();
        },
        10s);
    if (!told) throw std::runtime_error("the session bus did not say its address");
    environment_.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress_);
}

// Qt's bridge and Orca find the accessibility bus through the session bus;
// asking for its address starts it.
void OrcaSession::startAccessibilityBus()
{
    QProcess ask;
    ask.setProcessEnvironment(environment_);
    ask.start(QStringLiteral("gdbus"),
              {QStringLiteral("call"), QStringLiteral("--session"), QStringLiteral("--dest"),
               QStringLiteral("org.a11y.Bus"), QStringLiteral("--object-path"), QStringLiteral("/org/a11y/bus"),
               QStringLiteral("--method"), QStringLiteral("org.a11y.Bus.GetAddress")});
    if (!ask.waitForFinished(30000) || ask.exitCode() != 0)
        throw std::runtime_error("the accessibility bus did not start: " + ask.readAllStandardError().toStdString());
}

QProcessEnvironment OrcaSession::programSettings() const
{
    QProcessEnvironment settings;
    for (const char* name : {"HOME", "DBUS_SESSION_BUS_ADDRESS"})
        settings.insert(QString::fromLatin1(name), environment_.value(QString::fromLatin1(name)));
    settings.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    return settings;
}

QStringList OrcaSession::spoken() const
{
    static const QRegularExpression utterance(QStringLiteral("SPEECH OUTPUT: '(.*)'"));
    QFile file(scratchPath(QStringLiteral("orca.log")));
    if (!file.open(QIODevice::ReadOnly)) return {};
    QStringList said;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        const auto match = utterance.match(line);
        if (match.hasMatch()) said.append(match.captured(1));
    }
    return said;
}

bool OrcaSession::waitForSpeech(const QString& text, qsizetype after, std::chrono::milliseconds timeout) const
{
    return waitFor(
        [&] {
            const QStringList said = spoken();
            for (qsizetype i = after; i < said.size(); ++i)
                if (said[i].contains(text)) return true;
            return false;
        },
        timeout);
}

void OrcaSession::stop()
{
    if (orca_) orca_->stop();
    orca_.reset();
}

QString OrcaSession::logTail(int lines) const
{
    QFile file(scratchPath(QStringLiteral("orca.log")));
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QStringList all = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    return all.mid(std::max<qsizetype>(0, all.size() - lines)).join(QLatin1Char('\n'));
}

QString OrcaSession::scratchPath(const QString& name) const { return scratch_.filePath(name); }

} // namespace e2e
