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

const QString mainTitle = QStringLiteral("Bridge fixture");
const QString arrivalTitle = QStringLiteral("Arrival");

// Places in the main window's client area (see the fixture).
const QPoint onSpot{50, 50};
const QPoint onOuterOnly{50, 170};
const QPoint onEditA{160, 40};
const QPoint onNotes{320, 50};
const QPoint onFailButton{290, 252};
const QPoint onArriveButton{270, 160};
// A place on the desktop, away from both windows.
const QPoint onDesktop{1000, 900};

class BridgeOnScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        session_ = std::make_unique<XServerSession>();
        program_ = std::make_unique<ProgramDriver>(*session_, TestFile(QK_BRIDGE_FIXTURE));
        main_ = program_->waitForWindow(mainTitle);
        program_->activate(main_);
        program_->movePointer(onDesktop);
    }

    void TearDown() override
    {
        if (program_) saveScreenshotIfFailed(*program_);
    }

    QPoint onMain(QPoint client) const { return program_->geometry(main_).topLeft() + client; }

    // From here on, only what the fixture prints later counts.
    void mark() { mark_ = int(program_->outputLines().size()); }

    // Waits for the lines in this order (others may come between) after the
    // mark, and moves the mark past the last of them.
    void expectLines(const std::vector<QString>& lines)
    {
        for (const QString& line : lines) mark_ = program_->waitForLine(line, mark_) + 1;
    }

    // The lines after `from` that start with one of the prefixes.
    std::vector<std::string> linesSince(int from, const QStringList& prefixes) const
    {
        std::vector<std::string> lines;
        const QStringList all = program_->outputLines();
        for (int i = from; i < all.size(); ++i)
            for (const QString& prefix : prefixes)
                if (all[i].startsWith(prefix)) lines.push_back(all[i].toStdString());
        return lines;
    }

    // Puts the keyboard focus into `client`'s control, coming from the other
    // one of Notes and EditA, and waits until the fixture heard it.
    void focusOn(QPoint client, const QString& control)
    {
        const bool notes = client == onNotes;
        program_->click(onMain(notes ? onEditA : onNotes));
        expectLines({QStringLiteral("OnEnter ") + (notes ? "EditA" : "Notes")});
        program_->click(onMain(client));
        expectLines({QStringLiteral("OnEnter ") + control});
    }

    std::unique_ptr<XServerSession> session_;
    std::unique_ptr<ProgramDriver> program_;
    WindowId main_ = 0;
    int mark_ = 0;
};

TEST_F(BridgeOnScreen, PointerEntersAndLeavesWindowedAndGraphicControls)
{
    struct Step {
        const char* name;
        QPoint client; // where the pointer goes, in the main window's client area
        bool offTheWindow;
        std::vector<QString> heard;
    };
    const Step steps[] = {
        {"onto a graphic control", onSpot, false, {"CM_MOUSEENTER Spot"}},
        {"off it onto its panel", onOuterOnly, false, {"CM_MOUSELEAVE Spot", "CM_MOUSEENTER Outer"}},
        {"onto a box in a panel inside", onEditA, false, {"CM_MOUSELEAVE Outer", "CM_MOUSEENTER EditA"}},
        {"off the window from the box",
         {},
         true,
         {"CM_MOUSELEAVE EditA", "CM_MOUSELEAVE Inner", "CM_MOUSELEAVE Outer", "CM_MOUSELEAVE Main"}},
        {"straight from outside onto the graphic control", onSpot, false, {"CM_MOUSEENTER Spot"}},
        {"off the window from the graphic control",
         {},
         true,
         {"CM_MOUSELEAVE Spot", "CM_MOUSELEAVE Outer", "CM_MOUSELEAVE Main"}},
    };
    mark();
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        program_->movePointer(step.offTheWindow ? onDesktop : onMain(step.client));
        expectLines(step.heard);
    }
}

TEST_F(BridgeOnScreen, LeavingThroughTheTitleBarLeavesTheControlAndItsWindow)
{
    program_->movePointer(onMain(onSpot));
    expectLines({QStringLiteral("CM_MOUSEENTER Spot")});
    // Straight up, over the frame's caption above the client area.
    program_->movePointer(onMain({onSpot.x(), -8}));
    expectLines({QStringLiteral("CM_MOUSELEAVE Spot"), QStringLiteral("CM_MOUSELEAVE Outer"),
                 QStringLiteral("CM_MOUSELEAVE Main")});
}

TEST_F(BridgeOnScreen, AWindowLeftThroughItsFrameOntoAnotherHearsItsLeaveBeforeTheOtherHearsTheEnter)
{
    program_->click(onMain(onArriveButton));
    const WindowId arrival = program_->waitForWindow(arrivalTitle);
    // Arrival dragged by its caption over the main window, its left edge
    // over the middle of Notes.
    const QRect outer = program_->outerGeometry(arrival);
    const QPoint grip{outer.left() + 40, outer.top() + 8};
    const QPoint notes = onMain(onNotes);
    program_->drag(grip, grip + QPoint(notes.x() + 20, onMain({}).y()) - outer.topLeft(), 4, 16ms);
    QRect moved;
    ASSERT_TRUE(waitFor([&] { return (moved = program_->outerGeometry(arrival)).left() == notes.x() + 20; }, 10s));
    const int y = onMain({0, 60}).y();
    program_->movePointer({moved.left() + 30, y});
    expectLines({QStringLiteral("CM_MOUSEENTER ArrivalSpot")});

    const int before = mark_;
    program_->glidePointer({notes.x() + 10, y}, 1);
    expectLines({QStringLiteral("CM_MOUSEENTER Notes")});
    const auto heard = linesSince(before, {QStringLiteral("CM_MOUSE")});
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back(), "CM_MOUSEENTER Notes");
    EXPECT_EQ(heard.at(heard.size() - 2), "CM_MOUSELEAVE Arrival") << "Arrival heard its leave after Notes its enter";
}

TEST_F(BridgeOnScreen, AWindowAppearingUnderTheRestingPointerIsEnteredWithoutAMove)
{
    focusOn(onEditA, QStringLiteral("EditA"));
    program_->pressKeys(QStringLiteral("Return")); // the default button shows Arrival
    const WindowId arrival = program_->waitForWindow(arrivalTitle);
    const QPoint middle = program_->geometry(arrival).center();
    program_->pressKeys(QStringLiteral("Escape")); // Arrival's cancel button hides it
    expectLines({QStringLiteral("Click CloseButton")});
    ASSERT_TRUE(waitFor([&] { return !program_->showsWindow(arrivalTitle); }, 10s));

    program_->movePointer(middle);
    program_->activate(main_);
    mark();
    program_->pressKeys(QStringLiteral("Return"));
    expectLines({QStringLiteral("Click ArriveButton"), QStringLiteral("CM_MOUSEENTER ArrivalSpot")});
    EXPECT_EQ(program_->pointerPosition(), middle) << "the pointer did not move";
}

TEST_F(BridgeOnScreen, OnEnterFiresOnEachContainerTheFocusEntersAndNotAgainWhenItsWindowIsActivatedAgain)
{
    const QStringList focusEvents{QStringLiteral("OnEnter "), QStringLiteral("OnExit ")};
    focusOn(onNotes, QStringLiteral("Notes"));
    const int beforeEditA = mark_;
    program_->click(onMain(onEditA));
    expectLines({QStringLiteral("OnEnter EditA")});
    EXPECT_EQ(linesSince(beforeEditA, focusEvents),
              (std::vector<std::string>{"OnExit Notes", "OnEnter Outer", "OnEnter Inner", "OnEnter EditA"}));

    program_->pressKeys(QStringLiteral("Return")); // Arrival comes up and takes the focus
    program_->waitForWindow(arrivalTitle);
    expectLines({QStringLiteral("WM_ACTIVATE Main 0")});
    const int away = mark_;
    program_->activate(main_);
    expectLines({QStringLiteral("WM_ACTIVATE Main 1")});
    program_->typeText(QStringLiteral("q"));
    expectLines({QStringLiteral("WM_CHAR EditA 113")});
    EXPECT_EQ(linesSince(away, focusEvents), std::vector<std::string>{})
        << "the focus came back to EditA, which it never left";
}

TEST_F(BridgeOnScreen, ReturnAndEscPressTheDefaultAndCancelButtonsAndAMemoKeepsReturn)
{
    struct Case {
        const char* name;
        QPoint focus;
        QString keys;
        std::vector<QString> heard; // every click among them, and no other
    };
    const Case cases[] = {
        {"Esc in a box presses the cancel button", onEditA, "Escape", {"Click HideButton"}},
        {"Return in a memo stays there, Esc still cancels",
         onNotes,
         "Return Escape",
         {"WM_CHAR Notes 13", "Click HideButton"}},
        {"Return in a box presses the default button", onEditA, "Return", {"Click ArriveButton"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        program_->activate(main_);
        program_->click(onMain(c.focus));
        mark();
        const int from = mark_;
        program_->pressKeys(c.keys);
        expectLines(c.heard);
        std::vector<std::string> clicks;
        for (const QString& line : c.heard)
            if (line.startsWith(QStringLiteral("Click"))) clicks.push_back(line.toStdString());
        EXPECT_EQ(linesSince(from, {QStringLiteral("Click")}), clicks);
    }
}

TEST_F(BridgeOnScreen, TypedCharactersReachTheKeystrokeEvent)
{
    struct Case {
        const char* name;
        bool typed; // typed as text, or pressed as keys
        QString input;
        QString heard;
    };
    const Case cases[] = {
        {"a plain letter", true, "a", "OnKeyPress EditA 97"},
        {"a letter beyond ASCII", true, QStringLiteral("\u00e9"), "OnKeyPress EditA 233"},
        {"Ctrl+A as character 1", false, "ctrl+a", "OnKeyPress EditA 1"},
    };
    // xdotool types a character missing from the keyboard map by mapping it
    // to a spare key for a moment, and the program may look the map up again
    // only after it was put back. A Canadian French map has é on a key of
    // its own, and its letters where the US map has them.
    session_->commands().output(QStringLiteral("setxkbmap"), {QStringLiteral("-layout"), QStringLiteral("ca")});
    focusOn(onEditA, QStringLiteral("EditA"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.typed) program_->typeText(c.input);
        else program_->pressKeys(c.input);
        expectLines({c.heard});
    }
}

// No handler of the program's own catches it: the application shows the
// error's text in a message box, and the program goes on.
TEST_F(BridgeOnScreen, AnErrorThatEscapesAHandlerIsShownWithItsTextAndTheProgramGoesOn)
{
    program_->click(onMain(onFailButton));
    expectLines({QStringLiteral("Click FailButton")});
    const WindowId box = program_->waitForWindow(QStringLiteral("Setup"));
    program_->waitUntilActive(box);
    // A message box copies its text with Ctrl+C.
    program_->pressKeys(QStringLiteral("ctrl+c"));
    const auto clipboard = [&] {
        return QString::fromUtf8(session_->commands()
                                     .run(QStringLiteral("xclip"), {QStringLiteral("-o"), QStringLiteral("-selection"),
                                                                    QStringLiteral("clipboard")})
                                     .standardOutput);
    };
    EXPECT_TRUE(waitFor([&] { return clipboard().contains(QStringLiteral("The fail button failed on purpose")); }, 10s))
        << "the clipboard holds: " << clipboard().toStdString();
    program_->pressKeys(QStringLiteral("Return"));
    EXPECT_TRUE(waitFor([&] { return !program_->showsWindow(QStringLiteral("Setup")); }, 10s))
        << "the message box stayed";
    program_->movePointer(onMain(onSpot));
    expectLines({QStringLiteral("CM_MOUSEENTER Spot")});
}

} // namespace
} // namespace e2e
