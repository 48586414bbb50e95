// The tour from the keyboard alone: the pointer never moves. Enter in the
// help window starts the tour; Tab reaches the address box, a jumper and
// the Next button; Space toggles the jumper and presses the button; arrow
// keys choose an IRQ; Done ends it. Ctrl+M, a carriage return typed, is no
// Enter.

#include "calculatoronscreen.h"

namespace e2e {
namespace {

// The calculators' places and screen readings, without the board's place
// on the screen: finding the board would take the pointer off it and close
// the help window with a click, and here the keyboard does everything.
class KeyboardRoad : public CalculatorOnScreen {
protected:
    void SetUp() override
    {
        window_ = program_.waitForWindow(QStringLiteral("Setup"));
        help_ = waitForHelpWindow(program_);
    }

    // Waits until the program has made the popup the active window, and
    // reads its controls from there on.
    void follow(const QString& title)
    {
        const WindowId popup = program_.waitForWindow(title);
        program_.waitUntilActive(popup);
        client_ = program_.geometry(popup).topLeft();
        clientSize_ = program_.geometry(popup).size();
    }

    static std::vector<QRect> baseRows()
    {
        std::vector<QRect> rows;
        for (int row = 0; row < 5; ++row) rows.push_back(baseJumper(row));
        return rows;
    }

    static std::vector<QRect> irqRows()
    {
        std::vector<QRect> rows;
        for (int top : irqJumperTops) rows.push_back({208, top, 34, 17});
        return rows;
    }

    WindowId help_ = 0;
};

TEST_F(KeyboardRoad, TheTourRunsFromTheKeyboardAloneWithTheJumpersFollowingTheKeys)
{
    const QPoint pointer = program_.pointerPosition();
    program_.pressKeys(QStringLiteral("Return"));
    follow(basePopup);
    ASSERT_FALSE(program_.showsWindow(helpWindowTitle));

    // Tab reaches the address box, which selects its text; 2a8 replaces it.
    program_.pressKeys(QStringLiteral("Tab"));
    program_.typeText(QStringLiteral("2a8"));
    ASSERT_TRUE(jumpersShow(baseRows(), "OCOCO"));

    // The next Tab reaches A5, which shows its focus frame; Space closes it,
    // and 280 comes out.
    const QImage a5Unfocused = region(baseJumper(0));
    program_.pressKeys(QStringLiteral("Tab"));
    EXPECT_TRUE(waitFor([&] { return region(baseJumper(0)) != a5Unfocused; }, 10s)) << "no focus frame on A5";
    program_.pressKeys(QStringLiteral("space"));
    EXPECT_TRUE(jumpersShow(baseRows(), "CCOCO")) << "Space did not close A5";

    // On past A6 to A9 and Previous to Next, which Space presses.
    program_.pressKeys(QStringLiteral("Tab Tab Tab Tab Tab Tab space"));
    follow(irqPopup);
    EXPECT_TRUE(waitFor([&] { return !program_.showsWindow(basePopup); }, 10s)) << "Next left Base Address open";

    // In the IRQ box, three steps down from None choose IRQ5.
    program_.pressKeys(QStringLiteral("Tab Down Down Down"));
    EXPECT_TRUE(jumpersShow(irqRows(), onlyClosed(irqRowOf5, int(std::size(irqJumperTops)))));

    // Back past the text box to Done.
    program_.pressKeys(QStringLiteral("shift+Tab shift+Tab space"));
    EXPECT_TRUE(waitFor([&] { return !program_.showsWindow(irqPopup); }, 10s)) << "Done left IRQ Level open";
    EXPECT_EQ(program_.pointerPosition(), pointer) << "the pointer moved";
}

// Ctrl+M types a carriage return, which is no Enter: the help window stays
// and the tour waits. Tab and Page Down after it scroll the help text, which
// shows that the keys after Ctrl+M reached the help window; Shift+Tab goes
// back to Start, and Enter starts the tour.
TEST_F(KeyboardRoad, CtrlMInTheHelpWindowStartsNoTourWhileEnterDoes)
{
    const QRect help = program_.geometry(help_);
    client_ = help.topLeft();
    const QRect upperHalf{0, 0, help.width(), help.height() / 2}; // the title and the top of the text
    const QImage unscrolled = region(upperHalf);
    program_.pressKeys(QStringLiteral("ctrl+m Tab Page_Down"));
    ASSERT_TRUE(waitFor([&] { return region(upperHalf) != unscrolled; }, 10s)) << "the help text did not scroll";
    ASSERT_TRUE(program_.showsWindow(helpWindowTitle)) << "Ctrl+M started the tour";
    EXPECT_FALSE(program_.showsWindow(basePopup));

    program_.pressKeys(QStringLiteral("shift+Tab Return"));
    follow(basePopup);
    EXPECT_FALSE(program_.showsWindow(helpWindowTitle));
}

} // namespace
} // namespace e2e
