// The base-address and IRQ calculators in their pinned popups, worked with
// real keys and clicks and read back from the screen.
//
// How the screen is read, without OCR:
// - a jumper by the colour at its middle, between its two pins: the maroon
//   cap when closed, the grey body when open;
// - the address box's colour by a pixel inside its frame below the text;
// - a selection by the highlight's blue filling the box;
// - the texts of the address box and its feedback label by comparing their
//   region with the same region after the expected text was typed in upper
//   case earlier in the same program (a reference the program drew itself,
//   so fonts and colours match exactly; the caret blinks, so the comparison
//   waits for the matching phase);
// - the IRQ box's choice by opening its list, which highlights the chosen
//   item, and finding the highlighted row.

#include "highlightonscreen.h"

#include <string>
#include <vector>

namespace e2e {
namespace {

const QString basePopup = QStringLiteral("Base Address");
const QString irqPopup = QStringLiteral("IRQ Level");

// Places in a popup's client area, whose origin the panel shares.
const QRect baseBox{24, 52, 41, 21};
const QRect feedbackLabel{8, 80, 73, 17};
const QRect irqBox{32, 93, 105, 21};
constexpr int listRowHeight = 13;  // the IRQ box's ItemHeight

// The jumper of address line A5 + row, drawn where the panel puts it.
QRect baseJumper(int row) { return {100, 24 + 17 * row, 34, 18}; }

// The IRQ panel's jumpers from top to bottom, by the rows' labels
// 3, 4, 5, 6, 7, 15, 14, 12, 11, 10, 9.
const int irqJumperTops[] = {23, 40, 57, 74, 91, 108, 125, 142, 159, 175, 192};
constexpr int irqRowOf5 = 2;
constexpr int irqRowOf9 = 10;

// 'C' closed, 'O' open, '?' neither, one letter per jumper.
char jumperState(const QImage &screen, QPoint middle)
{
    const QRgb body = screen.pixel(middle);
    if (qRed(body) > 100 && qGreen(body) < 40 && qBlue(body) < 40)
        return 'C';
    if (qAbs(qRed(body) - 128) < 12 && qRed(body) == qGreen(body) && qGreen(body) == qBlue(body))
        return 'O';
    return '?';
}

// "O...O" with a 'C' at `row` alone.
std::string onlyClosed(int row, int count)
{
    std::string states(count, 'O');
    states[row] = 'C';
    return states;
}

bool isSelectionBlue(QRgb pixel) { return qBlue(pixel) - qRed(pixel) > 80; }

class CalculatorOnScreen : public HighlightOnScreen {
protected:
    // Opens the circle's popup and pins it with a click, as a user would.
    void pin(int circleIndex, const QString &title)
    {
        program_.movePointer(circle(circleIndex));
        const WindowId popup = program_.waitForWindow(title);
        program_.click(circle(circleIndex));
        program_.activate(popup);
        client_ = program_.geometry(popup).topLeft();
        clientSize_ = program_.geometry(popup).size();
    }

    QPoint at(QPoint inClient) const { return client_ + inClient; }
    QRect at(const QRect &inClient) const { return inClient.translated(client_); }
    QImage region(const QRect &inClient) const { return program_.screenshot().copy(at(inClient)); }

    std::string jumpers(const std::vector<QRect> &places) const
    {
        const QImage screen = program_.screenshot();
        std::string states;
        for (const QRect &place : places)
            states += jumperState(screen, at(place).center());
        return states;
    }

    // Waits until the jumpers show `expected`; says what they showed if not.
    ::testing::AssertionResult jumpersShow(const std::vector<QRect> &places, const std::string &expected) const
    {
        std::string seen;
        if (waitFor([&] { return (seen = jumpers(places)) == expected; }, 10s))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the jumpers show " << seen << ", not " << expected;
    }

    // Waits until the region looks exactly as `expected` did.
    bool settlesTo(const QRect &inClient, const QImage &expected) const
    {
        return waitFor([&] { return region(inClient) == expected; }, 10s, 100ms);
    }

    QPoint clientBottomLeft() const { return {0, clientSize_.height()}; }

    QPoint client_;
    QSize clientSize_;
};

class BaseAddressOnScreen : public CalculatorOnScreen {
protected:
    void SetUp() override
    {
        CalculatorOnScreen::SetUp();
        if (HasFatalFailure())
            return;
        pin(0, basePopup);
        program_.click(at(baseBox.center()));
    }

    static std::vector<QRect> places()
    {
        std::vector<QRect> rows;
        for (int row = 0; row < 5; ++row)
            rows.push_back(baseJumper(row));
        return rows;
    }

    // A5 first: 'O' for a 1 bit, 'C' for a 0 bit.
    ::testing::AssertionResult jumpersShow(const std::string &a5ToA9) const
    {
        return CalculatorOnScreen::jumpersShow(places(), a5ToA9);
    }

    // Empties the box with Backspace, which the box takes, and types text.
    void retype(const QString &text)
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
                if (qGray(label.pixel(x, y)) < 128)
                    return false;
        return true;
    }

    bool boxShowsSelection() const
    {
        const QImage box = region(baseBox.adjusted(3, 3, -3, -3));
        int blue = 0;
        for (int y = 0; y < box.height(); ++y)
            for (int x = 0; x < box.width(); ++x)
                blue += isSelectionBlue(box.pixel(x, y));
        return blue > 30;
    }

    // The box and label as typing `text` in upper case draws them, once the
    // jumpers show `a5ToA9`.
    QImage referenceAfterTyping(const QString &text, const std::string &a5ToA9)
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
    // From the box through Previous, Next, Done and the text box, and back.
    program_.pressKeys(QStringLiteral("Tab Tab Tab Tab shift+Tab shift+Tab shift+Tab shift+Tab"));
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
        if (HasFatalFailure())
            return;
        pin(1, irqPopup);
    }

    static std::vector<QRect> places()
    {
        std::vector<QRect> rows;
        for (int top : irqJumperTops)
            rows.push_back({208, top, 34, 17});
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
            if (isSelectionBlue(screen.pixel(at(listItem(item)))))
                return item;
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
    program_.pressKeys(QStringLiteral("Tab Tab Tab Tab shift+Tab shift+Tab shift+Tab shift+Tab"));
    EXPECT_EQ(chosenItem(), itemIRQ5);
    EXPECT_TRUE(onlyRowClosed(irqRowOf5));
    program_.click(at(places()[irqRowOf9].center()));
    EXPECT_TRUE(onlyRowClosed(irqRowOf9)) << "the jumper in row 9 does not answer a click";
}

} // namespace
} // namespace e2e
