// The base-address and IRQ calculators in their pinned popups, worked with
// real keys and clicks and read back from the screen (see
// calculatoronscreen.h for how).

#include "calculatoronscreen.h"

namespace e2e {
namespace {

class BaseAddressOnScreen : public CalculatorOnScreen {
protected:
    void SetUp() override
    {
        CalculatorOnScreen::SetUp();
        if (HasFatalFailure()) return;
        pin(0, basePopup);
        program_.click(at(baseBox.center()));
    }

    static std::vector<QRect> places()
    {
        std::vector<QRect> rows;
        for (int row = 0; row < 5; ++row) rows.push_back(baseJumper(row));
        return rows;
    }

    // A5 first: 'O' for a 1 bit, 'C' for a 0 bit.
    ::testing::AssertionResult jumpersShow(const std::string& a5ToA9) const
    {
        return CalculatorOnScreen::jumpersShow(places(), a5ToA9);
    }

    // Empties the box with Backspace, which the box takes, and types text.
    void retype(const QString& text)
    {
        program_.pressKeys(QStringLiteral("End") + QStringLiteral(" BackSpace").repeated(12));
        program_.typeText(text);
    }

    // The box and the feedback label under it.
    static QRect boxAndLabel() { return baseBox | feedbackLabel; }

    // A pixel inside the box's frame, below its text.
    QColor boxColour() const { return program_.pixel(at(baseBox.bottomLeft() + QPoint(3, -3))); }
    QColor panelColour() const { return program_.pixel(at(QPoint(4, 4))); }

    bool labelBlank() const
    {
        const QImage label = region(feedbackLabel);
        for (int y = 0; y < label.height(); ++y)
            for (int x = 0; x < label.width(); ++x)
                if (qGray(label.pixel(x, y)) < 128) return false;
        return true;
    }

    bool boxShowsSelection() const
    {
        const QImage box = region(baseBox.adjusted(3, 3, -3, -3));
        int blue = 0;
        for (int y = 0; y < box.height(); ++y)
            for (int x = 0; x < box.width(); ++x) blue += isSelectionBlue(box.pixel(x, y));
        return blue > 30;
    }

    // The box and label as typing `text` in upper case draws them, once the
    // jumpers show `a5ToA9`.
    QImage referenceAfterTyping(const QString& text, const std::string& a5ToA9)
    {
        retype(text);
        EXPECT_TRUE(jumpersShow(a5ToA9)) << text.toStdString();
        return region(boxAndLabel());
    }
};

TEST_F(BaseAddressOnScreen, TypingFilteringClickingAndPastingKeepBoxLabelAndJumpersTogether)
{
    const QImage typed2A8 = referenceAfterTyping(QStringLiteral("2A8"), "OCOCO");
    retype(QStringLiteral("280"));
    program_.pressKeys(QStringLiteral("Home shift+End"));
    ASSERT_TRUE(waitFor([&] { return boxShowsSelection(); }, 10s)) << "no selection drawn for the reference";
    const QImage selected280 = region(boxAndLabel());
    referenceAfterTyping(QStringLiteral("300"), "CCCOO");

    retype(QStringLiteral("2a8"));
    ASSERT_TRUE(jumpersShow("OCOCO"));
    EXPECT_TRUE(settlesTo(boxAndLabel(), typed2A8)) << "the box does not read 2A8 over 2A0";
    EXPECT_EQ(boxColour(), QColor(Qt::white));

    // The box refuses G, a blank and Enter; the 1 after them is taken, and
    // with it the jumpers show 2A81 masked, 280, only when nothing came first.
    program_.pressKeys(QStringLiteral("G space Return 1"));
    EXPECT_TRUE(jumpersShow("CCOCO")) << "G, the blank or Enter reached the box";
    program_.pressKeys(QStringLiteral("BackSpace"));
    EXPECT_TRUE(jumpersShow("OCOCO"));
    EXPECT_TRUE(settlesTo(boxAndLabel(), typed2A8));

    program_.click(at(baseJumper(0).center()));
    EXPECT_TRUE(jumpersShow("CCOCO")) << "A5 did not close";
    EXPECT_TRUE(settlesTo(boxAndLabel(), selected280)) << "the box does not read 280, selected, over a blank label";
    EXPECT_TRUE(labelBlank());

    // The popup's own text, selected whole with three clicks, is X's primary
    // selection; the middle button pastes it into the box.
    program_.tripleClick(at(clientBottomLeft() + QPoint(26, -60)));
    program_.middleClick(at(baseBox.center()));
    EXPECT_TRUE(waitFor([&] { return boxColour() == panelColour(); }, 10s)) << "the box did not turn grey";
    EXPECT_TRUE(jumpersShow("CCOCO")) << "the jumpers followed a text that does not parse";
}

TEST_F(BaseAddressOnScreen, TabbingThroughThePopupAndBackKeepsTheAddressAndOneSetOfJumpers)
{
    retype(QStringLiteral("2a8"));
    ASSERT_TRUE(jumpersShow("OCOCO"));
    const QImage before = region(boxAndLabel());
    // From the box through the five jumpers, Previous, Next, Done and the
    // text box, and back.
    program_.pressKeys(QStringLiteral("Tab ").repeated(9) + QStringLiteral("shift+Tab ").repeated(9));
    // The box selects its text when the focus comes back by the keyboard;
    // the panel's entry comes with it. Jumpers made anew on that entry would
    // stand over the old ones in the first address's pattern, 300.
    ASSERT_TRUE(waitFor([&] { return boxShowsSelection(); }, 10s)) << "the focus did not come back to the box";
    EXPECT_TRUE(jumpersShow("OCOCO"));
    // A 1 typed at the end makes 2A81, which the jumpers show as 280.
    program_.pressKeys(QStringLiteral("End 1"));
    EXPECT_TRUE(jumpersShow("CCOCO")) << "the box lost 2A8";
    program_.pressKeys(QStringLiteral("BackSpace"));
    EXPECT_TRUE(jumpersShow("OCOCO"));
    EXPECT_TRUE(settlesTo(boxAndLabel(), before));
    program_.click(at(baseJumper(4).center()));
    EXPECT_TRUE(jumpersShow("OCOCC")) << "A9 does not answer a click";
}

class IrqLevelOnScreen : public CalculatorOnScreen {
protected:
    void SetUp() override
    {
        CalculatorOnScreen::SetUp();
        if (HasFatalFailure()) return;
        pin(1, irqPopup);
    }

    static std::vector<QRect> places()
    {
        std::vector<QRect> rows;
        for (int top : irqJumperTops) rows.push_back({208, top, 34, 17});
        return rows;
    }

    ::testing::AssertionResult onlyRowClosed(int row) const
    {
        return jumpersShow(places(), onlyClosed(row, int(std::size(irqJumperTops))));
    }

    // Where item `item` of the open list lies, right of its text: the list
    // drops from the box's bottom edge, one row per item, the first eight in
    // view.
    static QPoint listItem(int item) { return {irqBox.left() + 70, irqBox.bottom() + 1 + listRowHeight * item + 6}; }

    // Opens the list with a click on the box's arrow and waits for it to
    // highlight an item; returns that item's number, or -1.
    int openList()
    {
        program_.click(at(QPoint(irqBox.right() - 8, irqBox.center().y())));
        int item = -1;
        waitFor([&] { return (item = highlightedItem()) >= 0; }, 10s);
        return item;
    }

    int highlightedItem() const
    {
        const QImage screen = program_.screenshot();
        for (int item = 0; item < 8; ++item)
            if (isSelectionBlue(screen.pixel(at(listItem(item))))) return item;
        return -1;
    }

    void choose(int item)
    {
        openList();
        program_.click(at(listItem(item)));
    }

    // The item the box shows as chosen, read from its list, which is closed again.
    int chosenItem()
    {
        const int item = openList();
        program_.pressKeys(QStringLiteral("Escape"));
        EXPECT_TRUE(waitFor([&] { return highlightedItem() < 0; }, 10s)) << "the list stayed open";
        return item;
    }
};

constexpr int itemIRQ5 = 3;
constexpr int itemIRQ9 = 6;

TEST_F(IrqLevelOnScreen, AnItemFromTheListClosesItsRowsJumperAndAJumperClickChoosesItsItem)
{
    choose(itemIRQ5);
    ASSERT_TRUE(onlyRowClosed(irqRowOf5));
    program_.click(at(places()[irqRowOf9].center()));
    EXPECT_TRUE(onlyRowClosed(irqRowOf9));
    EXPECT_EQ(chosenItem(), itemIRQ9);
}

TEST_F(IrqLevelOnScreen, TabbingThroughThePopupAndBackKeepsTheChoice)
{
    choose(itemIRQ5);
    ASSERT_TRUE(onlyRowClosed(irqRowOf5));
    // From the box through the eleven jumpers, Previous, Next, Done and the
    // text box, and back.
    program_.pressKeys(QStringLiteral("Tab ").repeated(15) + QStringLiteral("shift+Tab ").repeated(15));
    EXPECT_EQ(chosenItem(), itemIRQ5);
    EXPECT_TRUE(onlyRowClosed(irqRowOf5));
    program_.click(at(places()[irqRowOf9].center()));
    EXPECT_TRUE(onlyRowClosed(irqRowOf9)) << "the jumper in row 9 does not answer a click";
}

} // namespace
} // namespace e2e
