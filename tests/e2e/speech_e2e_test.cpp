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
        saveScreenshotIfFailed(program_);
        // Orca first: it waits on a program that ends under it.
        orca_.stop();
    }

    // Presses `keys` and waits until Orca says each of `heard` after them.
    void pressAndHear(const QString& keys, const QStringList& heard)
    {
        const auto before = orca_.spoken().size();
        program_.pressKeys(keys);
        for (const QString& words : heard)
            EXPECT_TRUE(orca_.waitForSpeech(words, before))
                << "after " << keys.toStdString() << " Orca did not say \"" << words.toStdString() << "\"; it said:\n"
                << orca_.spoken().mid(before).join(QLatin1Char('\n')).toStdString();
    }

    XServerSession session_{WindowManager::metacity};
    OrcaSession orca_{session_};
    ProgramDriver program_{session_, TestFile(QK_SETTINGS_PROGRAM), {}, orca_.programSettings()};
};

TEST_F(Speech, TheTourFromTheKeyboardSpeaksEveryNameStateAndChange)
{
    waitForHelpWindow(program_);
    ASSERT_TRUE(orca_.waitForSpeech(QStringLiteral("Start push button"), 0)) << orca_.logTail().toStdString();

    struct Step {
        const char* keys;
        QStringList heard;
    };
    const Step steps[] = {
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
        SCOPED_TRACE(step.keys);
        pressAndHear(QString::fromLatin1(step.keys), step.heard);
    }
}

} // namespace
} // namespace e2e
