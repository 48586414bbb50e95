// What the controls hear of a real desktop, on the fixture windows of
// bridge_fixture (see tests/fixtures/bridgefixture.cpp): the pointer
// entering and leaving windowed and graphic controls however it arrives or
// goes, the focus entering containers once, and the keys that press buttons
// or type characters. The fixture prints each message it hears as a line.

#include "failurescreenshot.h"
#include "programdriver.h"
#include "testfile.h"
#include "waitfor.h"
#include "xserversession.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#ifndef QK_BRIDGE_FIXTURE
#error "QK_BRIDGE_FIXTURE must name the bridge_fixture executable"
#endif

namespace e2e {
namespace {

const QString kFixtureTitle = QStringLiteral("Bridge fixture");
const QString kArrivalTitle = QStringLiteral("Arrival");

// Places in the main window's client area (see the fixture).
const QPoint kOnSpot{50, 50};
const QPoint kOnOuterOnly{50, 170};
const QPoint kOnEditA{160, 40};
const QPoint kOnNotes{320, 50};
const QPoint kOnFailButton{290, 252};
const QPoint kOnArriveButton{270, 160};
// A place on the desktop, away from both windows.
const QPoint kOnDesktop{1000, 900};

class BridgeOnScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        FSession = std::make_unique<TXServerSession>();
        FProgram = std::make_unique<TProgramDriver>(*FSession, TestFile(QK_BRIDGE_FIXTURE));
        FMain = FProgram->WaitForWindow(kFixtureTitle);
        FProgram->Activate(FMain);
        FProgram->MovePointer(kOnDesktop);
    }

    void TearDown() override
    {
        if (FProgram) SaveScreenshotIfFailed(*FProgram);
    }

    QPoint OnMain(QPoint client) const { return FProgram->Geometry(FMain).topLeft() + client; }

    // From here on, only what the fixture prints later counts.
    void Mark() { FMark = int(FProgram->OutputLines().size()); }

    // Waits for the lines in this order (others may come between) after the
    // mark, and moves the mark past the last of them.
    void ExpectLines(const std::vector<QString>& lines)
    {
        for (const QString& line : lines) FMark = FProgram->WaitForLine(line, FMark) + 1;
    }

    // The lines after `from` that start with one of the prefixes.
    std::vector<std::string> LinesSince(int from, const QStringList& prefixes) const
    {
        std::vector<std::string> lines;
        const QStringList all = FProgram->OutputLines();
        for (int i = from; i < all.size(); ++i)
            for (const QString& prefix : prefixes)
                if (all[i].startsWith(prefix)) lines.push_back(all[i].toStdString());
        return lines;
    }

    // Puts the keyboard focus into `client`'s control, coming from the other
    // one of Notes and EditA, and waits until the fixture heard it.
    void FocusOn(QPoint client, const QString& control)
    {
        const bool notes = client == kOnNotes;
        FProgram->Click(OnMain(notes ? kOnEditA : kOnNotes));
        ExpectLines({QStringLiteral("OnEnter ") + (notes ? "EditA" : "Notes")});
        FProgram->Click(OnMain(client));
        ExpectLines({QStringLiteral("OnEnter ") + control});
    }

    std::unique_ptr<TXServerSession> FSession;
    std::unique_ptr<TProgramDriver> FProgram;
    TWindowId FMain = 0;
    int FMark = 0;
};

TEST_F(BridgeOnScreen, PointerEntersAndLeavesWindowedAndGraphicControls)
{
    struct TStep {
        const char* Name;
        QPoint Client; // where the pointer goes, in the main window's client area
        bool OffTheWindow;
        std::vector<QString> Heard;
    };
    const TStep steps[] = {
        {"onto a graphic control", kOnSpot, false, {"CM_MOUSEENTER Spot"}},
        {"off it onto its panel", kOnOuterOnly, false, {"CM_MOUSELEAVE Spot", "CM_MOUSEENTER Outer"}},
        {"onto a box in a panel inside", kOnEditA, false, {"CM_MOUSELEAVE Outer", "CM_MOUSEENTER EditA"}},
        {"off the window from the box",
         {},
         true,
         {"CM_MOUSELEAVE EditA", "CM_MOUSELEAVE Inner", "CM_MOUSELEAVE Outer", "CM_MOUSELEAVE Main"}},
        {"straight from outside onto the graphic control", kOnSpot, false, {"CM_MOUSEENTER Spot"}},
        {"off the window from the graphic control",
         {},
         true,
         {"CM_MOUSELEAVE Spot", "CM_MOUSELEAVE Outer", "CM_MOUSELEAVE Main"}},
    };
    Mark();
    for (const auto& step : steps) {
        SCOPED_TRACE(step.Name);
        FProgram->MovePointer(step.OffTheWindow ? kOnDesktop : OnMain(step.Client));
        ExpectLines(step.Heard);
    }
}

TEST_F(BridgeOnScreen, LeavingThroughTheTitleBarLeavesTheControlAndItsWindow)
{
    FProgram->MovePointer(OnMain(kOnSpot));
    ExpectLines({QStringLiteral("CM_MOUSEENTER Spot")});
    // Straight up, over the frame's caption above the client area.
    FProgram->MovePointer(OnMain({kOnSpot.x(), -8}));
    ExpectLines({QStringLiteral("CM_MOUSELEAVE Spot"), QStringLiteral("CM_MOUSELEAVE Outer"),
                 QStringLiteral("CM_MOUSELEAVE Main")});
}

TEST_F(BridgeOnScreen, AWindowLeftThroughItsFrameOntoAnotherHearsItsLeaveBeforeTheOtherHearsTheEnter)
{
    FProgram->Click(OnMain(kOnArriveButton));
    const TWindowId arrival = FProgram->WaitForWindow(kArrivalTitle);
    // Arrival dragged by its caption over the main window, its left edge
    // over the middle of Notes.
    const QRect outer = FProgram->OuterGeometry(arrival);
    const QPoint grip{outer.left() + 40, outer.top() + 8};
    const QPoint notes = OnMain(kOnNotes);
    FProgram->Drag(grip, grip + QPoint(notes.x() + 20, OnMain({}).y()) - outer.topLeft(), 4, 16ms);
    QRect moved;
    ASSERT_TRUE(WaitFor([&] { return (moved = FProgram->OuterGeometry(arrival)).left() == notes.x() + 20; }, 10s));
    const int y = OnMain({0, 60}).y();
    FProgram->MovePointer({moved.left() + 30, y});
    ExpectLines({QStringLiteral("CM_MOUSEENTER ArrivalSpot")});

    const int before = FMark;
    FProgram->GlidePointer({notes.x() + 10, y}, 1);
    ExpectLines({QStringLiteral("CM_MOUSEENTER Notes")});
    const auto heard = LinesSince(before, {QStringLiteral("CM_MOUSE")});
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back(), "CM_MOUSEENTER Notes");
    EXPECT_EQ(heard.at(heard.size() - 2), "CM_MOUSELEAVE Arrival") << "Arrival heard its leave after Notes its enter";
}

TEST_F(BridgeOnScreen, AWindowAppearingUnderTheRestingPointerIsEnteredWithoutAMove)
{
    FocusOn(kOnEditA, QStringLiteral("EditA"));
    FProgram->PressKeys(QStringLiteral("Return")); // the default button shows Arrival
    const TWindowId arrival = FProgram->WaitForWindow(kArrivalTitle);
    const QPoint middle = FProgram->Geometry(arrival).center();
    FProgram->PressKeys(QStringLiteral("Escape")); // Arrival's cancel button hides it
    ExpectLines({QStringLiteral("Click CloseButton")});
    ASSERT_TRUE(WaitFor([&] { return !FProgram->ShowsWindow(kArrivalTitle); }, 10s));

    FProgram->MovePointer(middle);
    FProgram->Activate(FMain);
    Mark();
    FProgram->PressKeys(QStringLiteral("Return"));
    ExpectLines({QStringLiteral("Click ArriveButton"), QStringLiteral("CM_MOUSEENTER ArrivalSpot")});
    EXPECT_EQ(FProgram->PointerPosition(), middle) << "the pointer did not move";
}

TEST_F(BridgeOnScreen, OnEnterFiresOnEachContainerTheFocusEntersAndNotAgainWhenItsWindowIsActivatedAgain)
{
    const QStringList focusEvents{QStringLiteral("OnEnter "), QStringLiteral("OnExit ")};
    FocusOn(kOnNotes, QStringLiteral("Notes"));
    const int beforeEditA = FMark;
    FProgram->Click(OnMain(kOnEditA));
    ExpectLines({QStringLiteral("OnEnter EditA")});
    EXPECT_EQ(LinesSince(beforeEditA, focusEvents),
              (std::vector<std::string>{"OnExit Notes", "OnEnter Outer", "OnEnter Inner", "OnEnter EditA"}));

    FProgram->PressKeys(QStringLiteral("Return")); // Arrival comes up and takes the focus
    FProgram->WaitForWindow(kArrivalTitle);
    ExpectLines({QStringLiteral("WM_ACTIVATE Main 0")});
    const int away = FMark;
    FProgram->Activate(FMain);
    ExpectLines({QStringLiteral("WM_ACTIVATE Main 1")});
    FProgram->TypeText(QStringLiteral("q"));
    ExpectLines({QStringLiteral("WM_CHAR EditA 113")});
    EXPECT_EQ(LinesSince(away, focusEvents), std::vector<std::string>{})
        << "the focus came back to EditA, which it never left";
}

TEST_F(BridgeOnScreen, ReturnAndEscPressTheDefaultAndCancelButtonsAndAMemoKeepsReturn)
{
    struct TCase {
        const char* Name;
        QPoint Focus;
        QString Keys;
        std::vector<QString> Heard; // every click among them, and no other
    };
    const TCase cases[] = {
        {"Esc in a box presses the cancel button", kOnEditA, "Escape", {"Click HideButton"}},
        {"Return in a memo stays there, Esc still cancels",
         kOnNotes,
         "Return Escape",
         {"WM_CHAR Notes 13", "Click HideButton"}},
        {"Return in a box presses the default button", kOnEditA, "Return", {"Click ArriveButton"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        FProgram->Activate(FMain);
        FProgram->Click(OnMain(c.Focus));
        Mark();
        const int from = FMark;
        FProgram->PressKeys(c.Keys);
        ExpectLines(c.Heard);
        std::vector<std::string> clicks;
        for (const QString& line : c.Heard)
            if (line.startsWith(QStringLiteral("Click"))) clicks.push_back(line.toStdString());
        EXPECT_EQ(LinesSince(from, {QStringLiteral("Click")}), clicks);
    }
}

TEST_F(BridgeOnScreen, TypedCharactersReachTheKeystrokeEvent)
{
    struct TCase {
        const char* Name;
        bool Typed; // typed as text, or pressed as keys
        QString Input;
        QString Heard;
    };
    const TCase cases[] = {
        {"a plain letter", true, "a", "OnKeyPress EditA 97"},
        {"a letter beyond ASCII", true, QStringLiteral("\u00e9"), "OnKeyPress EditA 233"},
        {"Ctrl+A as character 1", false, "ctrl+a", "OnKeyPress EditA 1"},
    };
    // xdotool types a character missing from the keyboard map by mapping it
    // to a spare key for a moment, and the program may look the map up again
    // only after it was put back. A Canadian French map has é on a key of
    // its own, and its letters where the US map has them.
    FSession->Commands().Output(QStringLiteral("setxkbmap"), {QStringLiteral("-layout"), QStringLiteral("ca")});
    FocusOn(kOnEditA, QStringLiteral("EditA"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        if (c.Typed) FProgram->TypeText(c.Input);
        else FProgram->PressKeys(c.Input);
        ExpectLines({c.Heard});
    }
}

// No handler of the program's own catches it: the application shows the
// error's text in a message box, and the program goes on.
TEST_F(BridgeOnScreen, AnErrorThatEscapesAHandlerIsShownWithItsTextAndTheProgramGoesOn)
{
    FProgram->Click(OnMain(kOnFailButton));
    ExpectLines({QStringLiteral("Click FailButton")});
    const TWindowId box = FProgram->WaitForWindow(QStringLiteral("Setup"));
    FProgram->WaitUntilActive(box);
    // A message box copies its text with Ctrl+C.
    FProgram->PressKeys(QStringLiteral("ctrl+c"));
    const auto clipboard = [&] {
        return QString::fromUtf8(FSession->Commands()
                                     .Run(QStringLiteral("xclip"), {QStringLiteral("-o"), QStringLiteral("-selection"),
                                                                    QStringLiteral("clipboard")})
                                     .StandardOutput);
    };
    EXPECT_TRUE(WaitFor([&] { return clipboard().contains(QStringLiteral("The fail button failed on purpose")); }, 10s))
        << "the clipboard holds: " << clipboard().toStdString();
    FProgram->PressKeys(QStringLiteral("Return"));
    EXPECT_TRUE(WaitFor([&] { return !FProgram->ShowsWindow(QStringLiteral("Setup")); }, 10s))
        << "the message box stayed";
    FProgram->MovePointer(OnMain(kOnSpot));
    ExpectLines({QStringLiteral("CM_MOUSEENTER Spot")});
}

} // namespace
} // namespace e2e
