#pragma once

#include "childprocess.h"

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <chrono>
#include <memory>

namespace e2e {

class XServerSession;

// The Orca screen reader listening on an XServerSession, as a blind user
// runs it: on a session bus of its own with its accessibility bus, with
// private home and XDG folders, its speech sent through speech-dispatcher
// to a null audio output. What it would say and braille is read from its
// debug file, line by line as it writes it.
//
// Stop it before the program it listens to: Orca waits on a program that
// ends under it.
class OrcaSession {
public:
    explicit OrcaSession(const XServerSession& session);
    ~OrcaSession();

    OrcaSession(const OrcaSession&) = delete;
    OrcaSession& operator=(const OrcaSession&) = delete;

    // What a program started for Orca needs on top of the X session's
    // environment: the session bus, and Qt's accessibility switched on.
    QProcessEnvironment programSettings() const;

    // Everything Orca has said so far, one utterance a line.
    QStringList spoken() const;
    // Waits until Orca has said something containing `text` after the first
    // `after` utterances. Returns whether it did in time.
    bool waitForSpeech(const QString& text, qsizetype after, std::chrono::milliseconds timeout = 15s) const;

    // SIGTERM, as a user's quitting does.
    void stop();

    // The tail of the debug file, for the report of a failure.
    QString logTail(int lines = 60) const;

private:
    void writeConfiguration();
    void startSessionBus();
    void startAccessibilityBus();
    QString scratchPath(const QString& name) const;

    QTemporaryDir scratch_;
    QProcessEnvironment environment_;
    QString busAddress_;
    std::unique_ptr<ChildProcess> bus_;
    std::unique_ptr<ChildProcess> orca_;
};

} // namespace e2e
