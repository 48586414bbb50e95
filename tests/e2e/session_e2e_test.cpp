// A random session with the real pointer and keyboard: moves over the
// circles and the board, clicks on circles and inside the popups, keys
// typed into a popup. Every so often the program must still answer (a
// circle still opens its popup), and File > Exit must end it with status 0.
// QK_SESSION_SEED chooses another session; a failure names the seed and
// the last steps.

#include "highlightonscreen.h"

#include <cstdlib>
#include <deque>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace e2e {
namespace {

const QString kPopupTitles[] = {
    QStringLiteral("Base Address"),    QStringLiteral("IRQ Level"),       QStringLiteral("Upgrade Connector"),
    QStringLiteral("PPI 1 Connector"), QStringLiteral("PPI 0 Connector"), QStringLiteral("Counter/Timer Connector"),
};
const char* const kKeys[] = {"0", "1", "2", "3",     "5",         "8",      "a",      "c",
                             "f", "g", "x", "space", "BackSpace", "Return", "Escape", "Tab"};
constexpr int kSessionSteps = 150;
constexpr int kCheckEvery = 25;

class SessionOnScreen : public HighlightOnScreen {
protected:
    int Random(int count) { return std::uniform_int_distribution<int>(0, count - 1)(FRandom); }
    QPoint AnywhereIn(const QRect& area)
    {
        return area.topLeft() + QPoint(Random(area.width()), Random(area.height()));
    }
    QRect BoardArea() const { return OnScreen(QRect(0, 0, 499, 542)); }

    // A popup on the screen now, if any: its client area.
    std::optional<QRect> AnyShownPopup()
    {
        const QStringList titles = FProgram.ShownTitles();
        std::vector<QString> shown;
        for (const auto& title : kPopupTitles)
            if (titles.contains(title)) shown.push_back(title);
        if (shown.empty()) return std::nullopt;
        return FProgram.Geometry(
            FProgram.WaitForWindow(shown[static_cast<std::size_t>(Random(static_cast<int>(shown.size())))]));
    }

    void Step()
    {
        switch (Random(6)) {
        case 0: {
            const int index = Random(6);
            Log("pointer to circle " + std::to_string(index));
            FProgram.MovePointer(Circle(index));
            return;
        }
        case 1:
            Log("pointer over the board");
            FProgram.MovePointer(AnywhereIn(BoardArea()));
            return;
        case 2: {
            const int index = Random(6);
            Log("click circle " + std::to_string(index));
            FProgram.Click(Circle(index));
            return;
        }
        case 3:
            if (const auto popup = AnyShownPopup()) {
                Log("click inside a popup");
                FProgram.Click(AnywhereIn(*popup));
            }
            return;
        default: TypeIntoAPopup(); return;
        }
    }
    void TypeIntoAPopup()
    {
        const QStringList titles = FProgram.ShownTitles();
        for (const auto& title : kPopupTitles) {
            if (!titles.contains(title)) continue;
            const char* key = kKeys[Random(static_cast<int>(std::size(kKeys)))];
            Log(std::string("key ") + key + " in " + title.toStdString());
            FProgram.Activate(FProgram.WaitForWindow(title));
            FProgram.PressKeys(QString::fromLatin1(key));
            return;
        }
    }

    // Still answering: resting on the Base Address circle shows its popup.
    bool Answers()
    {
        FProgram.MovePointer(Circle(0));
        return WaitFor([&] { return FProgram.ShowsWindow(kPopupTitles[0]); }, 10s);
    }

    void Log(std::string step)
    {
        FSteps.push_back(std::move(step));
        if (FSteps.size() > 20) FSteps.pop_front();
    }
    std::string Report(unsigned long seed) const
    {
        std::string text = "session QK_SESSION_SEED=" + std::to_string(seed) + "; the last steps:";
        for (const auto& s : FSteps) text += "\n  " + s;
        return text;
    }

    std::mt19937 FRandom;
    std::deque<std::string> FSteps;
};

TEST_F(SessionOnScreen, ARandomSessionKeepsTheProgramAnsweringAndFileExitEndsItWithStatusZero)
{
    const char* seedText = std::getenv("QK_SESSION_SEED");
    const unsigned long seed = seedText && *seedText ? std::strtoul(seedText, nullptr, 10) : 7720;
    FRandom.seed(static_cast<std::mt19937::result_type>(seed));
    for (int n = 1; n <= kSessionSteps; ++n) {
        Step();
        if (n % kCheckEvery == 0) {
            ASSERT_TRUE(Answers()) << "no answer after step " << n << "; " << Report(seed);
        }
    }
    FProgram.Activate(FWindow);
    FProgram.PressKeys(QStringLiteral("alt+f"));
    FProgram.WaitForPopupMenu();
    FProgram.PressKeys(QStringLiteral("e"));
    EXPECT_EQ(FProgram.WaitForExit(10s), TProcessExit::ExitedWith(0)) << Report(seed);
}

} // namespace
} // namespace e2e
