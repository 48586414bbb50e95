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

const QString popupTitles[] = {
    QStringLiteral("Base Address"),    QStringLiteral("IRQ Level"),       QStringLiteral("Upgrade Connector"),
    QStringLiteral("PPI 1 Connector"), QStringLiteral("PPI 0 Connector"), QStringLiteral("Counter/Timer Connector"),
};
const char* const keys[] = {"0", "1", "2", "3",     "5",         "8",      "a",      "c",
                            "f", "g", "x", "space", "BackSpace", "Return", "Escape", "Tab"};
constexpr int sessionSteps = 150;
constexpr int checkEvery = 25;

class SessionOnScreen : public HighlightOnScreen {
protected:
    int random(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }
    QPoint anywhereIn(const QRect& area)
    {
        return area.topLeft() + QPoint(random(area.width()), random(area.height()));
    }
    QRect boardArea() const { return onScreen(QRect(0, 0, 499, 542)); }

    // A popup on the screen now, if any: its client area.
    std::optional<QRect> anyShownPopup()
    {
        std::vector<QString> shown;
        for (const auto& title : popupTitles)
            if (program_.showsWindow(title)) shown.push_back(title);
        if (shown.empty()) return std::nullopt;
        return program_.geometry(
            program_.waitForWindow(shown[static_cast<std::size_t>(random(static_cast<int>(shown.size())))]));
    }

    void step()
    {
        switch (random(6)) {
        case 0: {
            const int index = random(6);
            log("pointer to circle " + std::to_string(index));
            program_.movePointer(circle(index));
            return;
        }
        case 1:
            log("pointer over the board");
            program_.movePointer(anywhereIn(boardArea()));
            return;
        case 2: {
            const int index = random(6);
            log("click circle " + std::to_string(index));
            program_.click(circle(index));
            return;
        }
        case 3:
            if (const auto popup = anyShownPopup()) {
                log("click inside a popup");
                program_.click(anywhereIn(*popup));
            }
            return;
        default: typeIntoAPopup(); return;
        }
    }
    void typeIntoAPopup()
    {
        for (const auto& title : popupTitles) {
            if (!program_.showsWindow(title)) continue;
            const char* key = keys[random(static_cast<int>(std::size(keys)))];
            log(std::string("key ") + key + " in " + title.toStdString());
            program_.activate(program_.waitForWindow(title));
            program_.pressKeys(QString::fromLatin1(key));
            return;
        }
    }

    // Still answering: resting on the Base Address circle shows its popup.
    bool answers()
    {
        program_.movePointer(circle(0));
        return waitFor([&] { return program_.showsWindow(popupTitles[0]); }, 10s);
    }

    void log(std::string step)
    {
        steps_.push_back(std::move(step));
        if (steps_.size() > 20) steps_.pop_front();
    }
    std::string report(unsigned long seed) const
    {
        std::string text = "session QK_SESSION_SEED=" + std::to_string(seed) + "; the last steps:";
        for (const auto& s : steps_) text += "\n  " + s;
        return text;
    }

    std::mt19937 random_;
    std::deque<std::string> steps_;
};

TEST_F(SessionOnScreen, ARandomSessionKeepsTheProgramAnsweringAndFileExitEndsItWithStatusZero)
{
    const char* seedText = std::getenv("QK_SESSION_SEED");
    const unsigned long seed = seedText && *seedText ? std::strtoul(seedText, nullptr, 10) : 7720;
    random_.seed(static_cast<std::mt19937::result_type>(seed));
    for (int n = 1; n <= sessionSteps; ++n) {
        step();
        if (n % checkEvery == 0) {
            ASSERT_TRUE(answers()) << "no answer after step " << n << "; " << report(seed);
        }
    }
    program_.activate(window_);
    program_.pressKeys(QStringLiteral("alt+f"));
    program_.waitForPopupMenu();
    program_.pressKeys(QStringLiteral("e"));
    EXPECT_EQ(program_.waitForExit(10s), ProcessExit::exitedWith(0)) << report(seed);
}

} // namespace
} // namespace e2e
