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
class KeyboardRoad : public TCalculatorOnScreen {
protected:
    void SetUp() override
    {
        FWindow = FProgram.WaitForWindow(QStringLiteral("Setup"));
        FHelp = WaitForHelpWindow(FProgram);
    }

    // Waits until the program has made the popup the active window, and
    // reads its controls from there on.
    void Follow(const QString& title)
    {
        const TWindowId popup = FProgram.WaitForWindow(title);
        FProgram.WaitUntilActive(popup);
        FClient = FProgram.Geometry(popup).topLeft();
        FClientSize = FProgram.Geometry(popup).size();
    }

    static std::vector<QRect> BaseRows()
    {
        std::vector<QRect> rows;
        for (int row = 0; row < 5; ++row) rows.push_back(BaseJumper(row));
        return rows;
    }

    static std::vector<QRect> IrqRows()
    {
        std::vector<QRect> rows;
        for (int top : kIrqJumperTops) rows.push_back({208, top, 34, 17});
        return rows;
    }

    TWindowId FHelp = 0;
};

TEST_F(KeyboardRoad, TheTourRunsFromTheKeyboardAloneWithTheJumpersFollowingTheKeys)
{
    const QPoint pointer = FProgram.PointerPosition();
    FProgram.PressKeys(QStringLiteral("Return"));
    Follow(kBasePopup);
    ASSERT_FALSE(FProgram.ShowsWindow(kHelpWindowTitle));

    // Tab reaches the address box, which selects its text; 2a8 replaces it.
    FProgram.PressKeys(QStringLiteral("Tab"));
    FProgram.TypeText(QStringLiteral("2a8"));
    ASSERT_TRUE(JumpersShow(BaseRows(), "OCOCO"));

    // The next Tab reaches A5, which shows its focus frame; Space closes it,
    // and 280 comes out.
    const QImage a5Unfocused = Region(BaseJumper(0));
    FProgram.PressKeys(QStringLiteral("Tab"));
    EXPECT_TRUE(WaitFor([&] { return Region(BaseJumper(0)) != a5Unfocused; }, 10s)) << "no focus frame on A5";
    FProgram.PressKeys(QStringLiteral("space"));
    EXPECT_TRUE(JumpersShow(BaseRows(), "CCOCO")) << "Space did not close A5";

    // On past A6 to A9 and Previous to Next, which Space presses.
    FProgram.PressKeys(QStringLiteral("Tab Tab Tab Tab Tab Tab space"));
    Follow(kIrqPopup);
    EXPECT_TRUE(WaitFor([&] { return !FProgram.ShowsWindow(kBasePopup); }, 10s)) << "Next left Base Address open";

    // In the IRQ box, three steps down from None choose IRQ5.
    FProgram.PressKeys(QStringLiteral("Tab Down Down Down"));
    EXPECT_TRUE(JumpersShow(IrqRows(), OnlyClosed(kIrqRowOf5, int(std::size(kIrqJumperTops)))));

    // Back past the text box to Done.
    FProgram.PressKeys(QStringLiteral("shift+Tab shift+Tab space"));
    EXPECT_TRUE(WaitFor([&] { return !FProgram.ShowsWindow(kIrqPopup); }, 10s)) << "Done left IRQ Level open";
    EXPECT_EQ(FProgram.PointerPosition(), pointer) << "the pointer moved";
}

// Ctrl+M types a carriage return, which is no Enter: the help window stays
// and the tour waits. Tab and Page Down after it scroll the help text, which
// shows that the keys after Ctrl+M reached the help window; Shift+Tab goes
// back to Start, and Enter starts the tour.
TEST_F(KeyboardRoad, CtrlMInTheHelpWindowStartsNoTourWhileEnterDoes)
{
    const QRect help = FProgram.Geometry(FHelp);
    FClient = help.topLeft();
    const QRect upperHalf{0, 0, help.width(), help.height() / 2}; // the title and the top of the text
    const QImage unscrolled = Region(upperHalf);
    FProgram.PressKeys(QStringLiteral("ctrl+m Tab Page_Down"));
    ASSERT_TRUE(WaitFor([&] { return Region(upperHalf) != unscrolled; }, 10s)) << "the help text did not scroll";
    ASSERT_TRUE(FProgram.ShowsWindow(kHelpWindowTitle)) << "Ctrl+M started the tour";
    EXPECT_FALSE(FProgram.ShowsWindow(kBasePopup));

    FProgram.PressKeys(QStringLiteral("shift+Tab Return"));
    Follow(kBasePopup);
    EXPECT_FALSE(FProgram.ShowsWindow(kHelpWindowTitle));
}

} // namespace
} // namespace e2e
