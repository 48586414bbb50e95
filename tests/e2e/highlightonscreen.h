#pragma once
// The Settings program on a private display with its board picture found on
// the screen: where the highlight circles lie, and where the board
// description puts a panel's popup. Shared by the tests of the circles,
// their popups and the calculators in them.

#include "boardonscreen.h"
#include "failurescreenshot.h"
#include "helpwindow.h"
#include "programdriver.h"
#include "testfile.h"
#include "waitfor.h"
#include "xserversession.h"

#include <gtest/gtest.h>

#include <algorithm>

#ifndef QK_SETTINGS_PROGRAM
#error "QK_SETTINGS_PROGRAM must name the Settings executable under test"
#endif

namespace e2e {

enum class TTint { Yellow, Blue };

struct TCircleOnBoard {
    const char* Title;
    QRect Box; // in the board picture's coordinates, as the description places it
    TTint Tint;
};

inline const TCircleOnBoard kCircles[] = {
    {"&Base Address", {314, 261, 31, 84}, TTint::Yellow},
    {"&IRQ Level", {393, 186, 31, 152}, TTint::Yellow},
    {"&Upgrade Connector", {284, 220, 19, 111}, TTint::Yellow},
    {"PPI 1 Connector", {75, 4, 323, 71}, TTint::Blue},
    {"PPI &0 Connector", {62, 470, 337, 71}, TTint::Blue},
    {"Counter/Timer Connector", {10, 359, 33, 70}, TTint::Blue},
};

class HighlightOnScreen : public ::testing::Test {
protected:
    explicit HighlightOnScreen(TWindowManager windowManager = TWindowManager::Openbox) : FSession(windowManager) {}
    HighlightOnScreen(TWindowManager windowManager, const QList<QRect>& monitors) : FSession(windowManager, monitors) {}

    void SetUp() override
    {
        FWindow = FProgram.WaitForWindow(QStringLiteral("Setup"));
        CloseHelpWindow(FProgram);
        FProgram.MovePointer({2, FSession.Monitors().first().bottom() - 1}); // on no circle
        FindBoard();
    }

    // Finds the board picture in the main window, wherever the window is now.
    void FindBoard()
    {
        QRect area;
        const bool settled = WaitFor(
            [&] {
                area = BoardPicture(FProgram.Screenshot(), FProgram.Geometry(FWindow));
                return area.size() == QSize(499, 542);
            },
            10s);
        ASSERT_TRUE(settled) << "no board picture on the screen";
        FPicture = area.topLeft();
        // The board image's own place on the main window, which the popups
        // take as places on the monitor that holds the window.
        const QRect client = FProgram.Geometry(FWindow);
        const int clientTop = FirstWhiteRow(FProgram.Screenshot(), client);
        FBoard = {FPicture.x() - client.x(), FPicture.y() - clientTop};
    }

    // Where the board description puts a panel's popup: the panel's place,
    // moved as far as the board image moved from (238, 82) when it centred
    // itself, counted from the corner of the main window's monitor.
    QPoint UnkeptPopupPlace(QPoint panel, const QRect& monitor) const
    {
        return monitor.topLeft() + FBoard + panel - QPoint(238, 82);
    }

    // The same, kept on that monitor (the whole screen unless it is split).
    QPoint ExpectedPopupPlace(QPoint panel, QSize popup, QRect monitor = {}) const
    {
        if (monitor.isNull()) monitor = QRect(QPoint(0, 0), FSession.ScreenSize());
        const QPoint place = UnkeptPopupPlace(panel, monitor);
        return {std::clamp(place.x(), monitor.left(), monitor.right() + 1 - popup.width()),
                std::clamp(place.y(), monitor.top(), monitor.bottom() + 1 - popup.height())};
    }

    void TearDown() override { SaveScreenshotIfFailed(FProgram); }

    QRect OnScreen(const QRect& box) const { return box.translated(FPicture); }
    QPoint Circle(int index) const { return OnScreen(kCircles[index].Box).center(); }

    TXServerSession FSession;
    TProgramDriver FProgram{FSession, TestFile(QK_SETTINGS_PROGRAM)};
    TWindowId FWindow = 0;
    QPoint FPicture;
    QPoint FBoard;
};

} // namespace e2e
