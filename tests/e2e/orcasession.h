#pragma once

#include "childprocess.h"

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <chrono>
#include <memory>

namespace e2e {

class TXServerSession;

// The Orca screen reader listening on a TXServerSession, as a blind user
// runs it: on a session bus of its own with its accessibility bus, with
// private home and XDG folders, its speech sent through speech-dispatcher
// to a null audio output. What it would say and braille is read from its
// debug file, line by line as it writes it.
//
// Stop it before the program it listens to: Orca waits on a program that
// ends under it.
class TOrcaSession {
public:
    explicit TOrcaSession(const TXServerSession& session);
    ~TOrcaSession();

    TOrcaSession(const TOrcaSession&) = delete;
    TOrcaSession& operator=(const TOrcaSession&) = delete;

    // What a program started for Orca needs on top of the X session's
    // environment: the session bus, and Qt's accessibility switched on.
    QProcessEnvironment ProgramSettings() const;

    // Everything Orca has said so far, one utterance a line.
    QStringList Spoken() const;
    // Waits until Orca has said something containing `text` after the first
    // `after` utterances. Returns whether it did in time.
    bool WaitForSpeech(const QString& text, qsizetype after, std::chrono::milliseconds timeout = 15s) const;

    // SIGTERM, as a user's quitting does.
    void Stop();

    // The tail of the debug file, for the report of a failure.
    QString LogTail(int lines = 60) const;

private:
    void WriteConfiguration();
    void StartSessionBus();
    void StartAccessibilityBus();
    QString ScratchPath(const QString& name) const;

    QTemporaryDir FScratch;
    QProcessEnvironment FEnvironment;
    QString FBusAddress;
    std::unique_ptr<TChildProcess> FBus;
    std::unique_ptr<TChildProcess> FOrca;
};

} // namespace e2e
