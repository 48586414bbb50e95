// The base-address and IRQ calculators in their pinned popups, worked with
// real keys and clicks and read back from the screen (see
// calculatoronscreen.h for how).

#include "calculatoronscreen.h"

namespace e2e {
namespace {

class BaseAddressOnScreen : public TCalculatorOnScreen {
protected:
    void SetUp() override
    {
        TCalculatorOnScreen::SetUp();
        if (HasFatalFailure()) return;
        Pin(0, kBasePopup);
        FProgram.Click(At(kBaseBox.center()));
    }

    static std::vector<QRect> Places()
    {
        std::vector<QRect> rows;
        for (int row = 0; row < 5; ++row) rows.push_back(BaseJumper(row));
        return rows;
    }

    // A5 first: 'O' for a 1 bit, 'C' for a 0 bit.
    ::testing::AssertionResult JumpersShow(const std::string& a5ToA9) const
    {
        return TCalculatorOnScreen::JumpersShow(Places(), a5ToA9);
    }

    // Empties the box with Backspace, which the box takes, and types text.
    void Retype(const QString& text)
    {
        FProgram.PressKeys(QStringLiteral("End") + QStringLiteral(" BackSpace").repeated(12));
        FProgram.TypeText(text);
    }

    // The box and the feedback label under it.
    static QRect BoxAndLabel() { return kBaseBox | kFeedbackLabel; }

    // A pixel inside the box's frame, below its text.
    QColor BoxColour() const { return FProgram.Pixel(At(kBaseBox.bottomLeft() + QPoint(3, -3))); }
    QColor PanelColour() const { return FProgram.Pixel(At(QPoint(4, 4))); }

    bool LabelBlank() const
    {
        const QImage label = Region(kFeedbackLabel);
        for (int y = 0; y < label.height(); ++y)
            for (int x = 0; x < label.width(); ++x)
                if (qGray(label.pixel(x, y)) < 128) return false;
        return true;
    }

    bool BoxShowsSelection() const
    {
        const QImage box = Region(kBaseBox.adjusted(3, 3, -3, -3));
        int blue = 0;
        for (int y = 0; y < box.height(); ++y)
            for (int x = 0; x < box.width(); ++x) blue += IsSelectionBlue(box.pixel(x, y));
        return blue > 30;
    }

    // The box and label as typing `text` in upper case draws them, once the
    // jumpers show `a5ToA9`.
    QImage ReferenceAfterTyping(const QString& text, const std::string& a5ToA9)
    {
        Retype(text);
        EXPECT_TRUE(JumpersShow(a5ToA9)) << text.toStdString();
        return Region(BoxAndLabel());
    }
};

TEST_F(BaseAddressOnScreen, TypingFilteringClickingAndPastingKeepBoxLabelAndJumpersTogether)
{
    const QImage typed2A8 = ReferenceAfterTyping(QStringLiteral("2A8"), "OCOCO");
    Retype(QStringLiteral("280"));
    FProgram.PressKeys(QStringLiteral("Home shift+End"));
    ASSERT_TRUE(WaitFor([&] { return BoxShowsSelection(); }, 10s)) << "no selection drawn for the reference";
    const QImage selected280 = Region(BoxAndLabel());
    ReferenceAfterTyping(QStringLiteral("300"), "CCCOO");

    Retype(QStringLiteral("2a8"));
    ASSERT_TRUE(JumpersShow("OCOCO"));
    EXPECT_TRUE(SettlesTo(BoxAndLabel(), typed2A8)) << "the box does not read 2A8 over 2A0";
    EXPECT_EQ(BoxColour(), QColor(Qt::white));

    // The box refuses G, a blank and Enter; the 1 after them is taken, and
    // with it the jumpers show 2A81 masked, 280, only when nothing came first.
    FProgram.PressKeys(QStringLiteral("G space Return 1"));
    EXPECT_TRUE(JumpersShow("CCOCO")) << "G, the blank or Enter reached the box";
    FProgram.PressKeys(QStringLiteral("BackSpace"));
    EXPECT_TRUE(JumpersShow("OCOCO"));
    EXPECT_TRUE(SettlesTo(BoxAndLabel(), typed2A8));

    FProgram.Click(At(BaseJumper(0).center()));
    EXPECT_TRUE(JumpersShow("CCOCO")) << "A5 did not close";
    EXPECT_TRUE(SettlesTo(BoxAndLabel(), selected280)) << "the box does not read 280, selected, over a blank label";
    EXPECT_TRUE(LabelBlank());

    // The popup's own text, selected whole with three clicks, is X's primary
    // selection; the middle button pastes it into the box.
    FProgram.TripleClick(At(ClientBottomLeft() + QPoint(26, -60)));
    FProgram.MiddleClick(At(kBaseBox.center()));
    EXPECT_TRUE(WaitFor([&] { return BoxColour() == PanelColour(); }, 10s)) << "the box did not turn grey";
    EXPECT_TRUE(JumpersShow("CCOCO")) << "the jumpers followed a text that does not parse";
}

TEST_F(BaseAddressOnScreen, TabbingThroughThePopupAndBackKeepsTheAddressAndOneSetOfJumpers)
{
    Retype(QStringLiteral("2a8"));
    ASSERT_TRUE(JumpersShow("OCOCO"));
    const QImage before = Region(BoxAndLabel());
    // From the box through the five jumpers, Previous, Next, Done and the
    // text box, and back.
    FProgram.PressKeys(QStringLiteral("Tab ").repeated(9) + QStringLiteral("shift+Tab ").repeated(9));
    // The box selects its text when the focus comes back by the keyboard;
    // the panel's entry comes with it. Jumpers made anew on that entry would
    // stand over the old ones in the first address's pattern, 300.
    ASSERT_TRUE(WaitFor([&] { return BoxShowsSelection(); }, 10s)) << "the focus did not come back to the box";
    EXPECT_TRUE(JumpersShow("OCOCO"));
    // A 1 typed at the end makes 2A81, which the jumpers show as 280.
    FProgram.PressKeys(QStringLiteral("End 1"));
    EXPECT_TRUE(JumpersShow("CCOCO")) << "the box lost 2A8";
    FProgram.PressKeys(QStringLiteral("BackSpace"));
    EXPECT_TRUE(JumpersShow("OCOCO"));
    EXPECT_TRUE(SettlesTo(BoxAndLabel(), before));
    FProgram.Click(At(BaseJumper(4).center()));
    EXPECT_TRUE(JumpersShow("OCOCC")) << "A9 does not answer a click";
}

class IrqLevelOnScreen : public TCalculatorOnScreen {
protected:
    void SetUp() override
    {
        TCalculatorOnScreen::SetUp();
        if (HasFatalFailure()) return;
        Pin(1, kIrqPopup);
    }

    static std::vector<QRect> Places()
    {
        std::vector<QRect> rows;
        for (int top : kIrqJumperTops) rows.push_back({208, top, 34, 17});
        return rows;
    }

    ::testing::AssertionResult OnlyRowClosed(int row) const
    {
        return JumpersShow(Places(), OnlyClosed(row, int(std::size(kIrqJumperTops))));
    }

    // Where item `item` of the open list lies, right of its text: the list
    // drops from the box's bottom edge, one row per item, the first eight in
    // view.
    static QPoint ListItem(int item) { return {kIrqBox.left() + 70, kIrqBox.bottom() + 1 + kListRowHeight * item + 6}; }

    // Opens the list with a click on the box's arrow and waits for it to
    // highlight an item; returns that item's number, or -1.
    int OpenList()
    {
        FProgram.Click(At(QPoint(kIrqBox.right() - 8, kIrqBox.center().y())));
        int item = -1;
        WaitFor([&] { return (item = HighlightedItem()) >= 0; }, 10s);
        return item;
    }

    int HighlightedItem() const
    {
        const QImage screen = FProgram.Screenshot();
        for (int item = 0; item < 8; ++item)
            if (IsSelectionBlue(screen.pixel(At(ListItem(item))))) return item;
        return -1;
    }

    void Choose(int item)
    {
        OpenList();
        FProgram.Click(At(ListItem(item)));
    }

    // The item the box shows as chosen, read from its list, which is closed again.
    int ChosenItem()
    {
        const int item = OpenList();
        FProgram.PressKeys(QStringLiteral("Escape"));
        EXPECT_TRUE(WaitFor([&] { return HighlightedItem() < 0; }, 10s)) << "the list stayed open";
        return item;
    }
};

constexpr int kItemIrQ5 = 3;
constexpr int kItemIrQ9 = 6;

TEST_F(IrqLevelOnScreen, AnItemFromTheListClosesItsRowsJumperAndAJumperClickChoosesItsItem)
{
    Choose(kItemIrQ5);
    ASSERT_TRUE(OnlyRowClosed(kIrqRowOf5));
    FProgram.Click(At(Places()[kIrqRowOf9].center()));
    EXPECT_TRUE(OnlyRowClosed(kIrqRowOf9));
    EXPECT_EQ(ChosenItem(), kItemIrQ9);
}

TEST_F(IrqLevelOnScreen, TabbingThroughThePopupAndBackKeepsTheChoice)
{
    Choose(kItemIrQ5);
    ASSERT_TRUE(OnlyRowClosed(kIrqRowOf5));
    // From the box through the eleven jumpers, Previous, Next, Done and the
    // text box, and back.
    FProgram.PressKeys(QStringLiteral("Tab ").repeated(15) + QStringLiteral("shift+Tab ").repeated(15));
    EXPECT_EQ(ChosenItem(), kItemIrQ5);
    EXPECT_TRUE(OnlyRowClosed(kIrqRowOf5));
    FProgram.Click(At(Places()[kIrqRowOf9].center()));
    EXPECT_TRUE(OnlyRowClosed(kIrqRowOf9)) << "the jumper in row 9 does not answer a click";
}

} // namespace
} // namespace e2e
