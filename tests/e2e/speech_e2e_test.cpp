// What a blind user hears: the tour from the keyboard alone with the Orca
// screen reader listening, each key followed by what Orca says. Every change
// the program makes beside the focused control must be said, not only what
// the focused control says of itself.

#include "failurescreenshot.h"
#include "helpwindow.h"
#include "orcasession.h"
#include "programdriver.h"
#include "testfile.h"
#include "xserversession.h"

#include <gtest/gtest.h>

namespace e2e {
namespace {

class Speech : public ::testing::Test {
protected:
    void TearDown() override
    {
        SaveScreenshotIfFailed(FProgram);
        // Orca first: it waits on a program that ends under it.
        FOrca.Stop();
    }

    // Presses `keys` and waits until Orca says each of `heard` after them.
    void PressAndHear(const QString& keys, const QStringList& heard)
    {
        const auto before = FOrca.Spoken().size();
        FProgram.PressKeys(keys);
        for (const QString& words : heard)
            EXPECT_TRUE(FOrca.WaitForSpeech(words, before))
                << "after " << keys.toStdString() << " Orca did not say \"" << words.toStdString() << "\"; it said:\n"
                << FOrca.Spoken().mid(before).join(QLatin1Char('\n')).toStdString();
    }

    TXServerSession FSession{TWindowManager::Metacity};
    TOrcaSession FOrca{FSession};
    TProgramDriver FProgram{FSession, TestFile(QK_SETTINGS_PROGRAM), {}, FOrca.ProgramSettings()};
};

TEST_F(Speech, TheTourFromTheKeyboardSpeaksEveryNameStateAndChange)
{
    WaitForHelpWindow(FProgram);
    ASSERT_TRUE(FOrca.WaitForSpeech(QStringLiteral("Start push button"), 0)) << FOrca.LogTail().toStdString();

    struct TStep {
        const char* Keys;
        QStringList Heard;
    };
    const TStep steps[] = {
        // The popup, then the panel the focus lands on, by its subject.
        {"Return", {"Base Address frame", "Base Address."}},
        {"Tab", {"Base address (hex) text"}},
        {"Tab", {"A5 check box checked"}},
        // The address the jumpers make, both ways.
        {"space", {"Base address (hex) 320"}},
        {"space", {"Base address (hex) 300"}},
        {"Tab Tab Tab Tab Tab Tab", {"Next push button"}},
        {"space", {"IRQ Level frame", "IRQ Level."}},
        // The box by its name, not by what it shows.
        {"Tab", {"IRQ level editable combo box"}},
        // The jumper the box's choice closes.
        {"Down", {"IRQ 3 checked"}},
        {"Tab", {"IRQ 3 check box checked"}},
        {"Tab", {"IRQ 4 check box not checked"}},
        // The box's choice and the jumper the radio step opens.
        {"space", {"IRQ level IRQ4, IRQ 3 not checked"}},
        {"shift+Tab shift+Tab shift+Tab", {"Instructions read only text"}},
        {"shift+Tab", {"Done push button"}},
        // Done closes the popup the tour pinned.
        {"space", {"IRQ Level closed"}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.Keys);
        PressAndHear(QString::fromLatin1(step.Keys), step.Heard);
    }
}

} // namespace
} // namespace e2e
