#pragma once
// A highlight circle's popup with a calculator in it, on the real screen:
// where its controls lie, and how their states are read back.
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

const QString kBasePopup = QStringLiteral("Base Address");
const QString kIrqPopup = QStringLiteral("IRQ Level");

// Places in a popup's client area, whose origin the panel shares.
const QRect kBaseBox{24, 52, 41, 21};
const QRect kFeedbackLabel{8, 80, 73, 17};
const QRect kIrqBox{32, 93, 105, 21};
constexpr int kListRowHeight = 13; // the IRQ box's ItemHeight

// The jumper of address line A5 + row, drawn where the panel puts it.
inline QRect BaseJumper(int row) { return {100, 24 + 17 * row, 34, 18}; }

// The IRQ panel's jumpers from top to bottom, by the rows' labels
// 3, 4, 5, 6, 7, 15, 14, 12, 11, 10, 9.
const int kIrqJumperTops[] = {23, 40, 57, 74, 91, 108, 125, 142, 159, 175, 192};
constexpr int kIrqRowOf5 = 2;
constexpr int kIrqRowOf9 = 10;

// 'C' closed, 'O' open, '?' neither, one letter per jumper.
inline char JumperState(const QImage& screen, QPoint middle)
{
    const QRgb body = screen.pixel(middle);
    if (qRed(body) > 100 && qGreen(body) < 40 && qBlue(body) < 40) return 'C';
    if (qAbs(qRed(body) - 128) < 12 && qRed(body) == qGreen(body) && qGreen(body) == qBlue(body)) return 'O';
    return '?';
}

// "O...O" with a 'C' at `row` alone.
inline std::string OnlyClosed(int row, int count)
{
    std::string states(count, 'O');
    states[row] = 'C';
    return states;
}

inline bool IsSelectionBlue(QRgb pixel) { return qBlue(pixel) - qRed(pixel) > 80; }

class TCalculatorOnScreen : public HighlightOnScreen {
protected:
    explicit TCalculatorOnScreen(TWindowManager windowManager = TWindowManager::Openbox)
        : HighlightOnScreen(windowManager)
    {
    }

    // Opens the circle's popup and pins it with a click, as a user would;
    // the program makes the popup the active window.
    void Pin(int circleIndex, const QString& title)
    {
        FProgram.MovePointer(Circle(circleIndex));
        const TWindowId popup = FProgram.WaitForWindow(title);
        FProgram.Click(Circle(circleIndex));
        FProgram.WaitUntilActive(popup);
        FClient = FProgram.Geometry(popup).topLeft();
        FClientSize = FProgram.Geometry(popup).size();
    }

    QPoint At(QPoint inClient) const { return FClient + inClient; }
    QRect At(const QRect& inClient) const { return inClient.translated(FClient); }
    QImage Region(const QRect& inClient) const { return FProgram.Screenshot().copy(At(inClient)); }

    std::string Jumpers(const std::vector<QRect>& places) const
    {
        const QImage screen = FProgram.Screenshot();
        std::string states;
        for (const QRect& place : places) states += JumperState(screen, At(place).center());
        return states;
    }

    // Waits until the jumpers show `expected`; says what they showed if not.
    ::testing::AssertionResult JumpersShow(const std::vector<QRect>& places, const std::string& expected) const
    {
        std::string seen;
        if (WaitFor([&] { return (seen = Jumpers(places)) == expected; }, 10s)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the jumpers show " << seen << ", not " << expected;
    }

    // Waits until the region looks exactly as `expected` did.
    bool SettlesTo(const QRect& inClient, const QImage& expected) const
    {
        return WaitFor([&] { return Region(inClient) == expected; }, 10s, 100ms);
    }

    QPoint ClientBottomLeft() const { return {0, FClientSize.height()}; }

    QPoint FClient;
    QSize FClientSize;
};

} // namespace e2e
