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

enum class Tint { yellow, blue };

struct CircleOnBoard {
    const char* title;
    QRect box; // in the board picture's coordinates, as the description places it
    Tint tint;
};

inline const CircleOnBoard circles[] = {
    {"&Base Address", {314, 261, 31, 84}, Tint::yellow},
    {"&IRQ Level", {393, 186, 31, 152}, Tint::yellow},
    {"&Upgrade Connector", {284, 220, 19, 111}, Tint::yellow},
    {"PPI 1 Connector", {75, 4, 323, 71}, Tint::blue},
    {"PPI &0 Connector", {62, 470, 337, 71}, Tint::blue},
    {"Counter/Timer Connector", {10, 359, 33, 70}, Tint::blue},
};

class HighlightOnScreen : public ::testing::Test {
protected:
    explicit HighlightOnScreen(WindowManager windowManager = WindowManager::openbox) : session_(windowManager) {}
    HighlightOnScreen(WindowManager windowManager, const QList<QRect>& monitors) : session_(windowManager, monitors) {}

    void SetUp() override
    {
        window_ = program_.waitForWindow(QStringLiteral("Setup"));
        closeHelpWindow(program_);
        program_.movePointer({2, session_.monitors().first().bottom() - 1}); // on no circle
        findBoard();
    }

    // Finds the board picture in the main window, wherever the window is now.
    void findBoard()
    {
        QRect area;
        const bool settled = waitFor(
            [&] {
                area = boardPicture(program_.screenshot(), program_.geometry(window_));
                return area.size() == QSize(499, 542);
            },
            10s);
        ASSERT_TRUE(settled) << "no board picture on the screen";
        picture_ = area.topLeft();
        // The board image's own place on the main window, which the popups
        // take as places on the monitor that holds the window.
        const QRect client = program_.geometry(window_);
        const int clientTop = firstWhiteRow(program_.screenshot(), client);
        board_ = {picture_.x() - client.x(), picture_.y() - clientTop};
    }

    // Where the board description puts a panel's popup: the panel's place,
    // moved as far as the board image moved from (238, 82) when it centred
    // itself, counted from the corner of the main window's monitor.
    QPoint unkeptPopupPlace(QPoint panel, const QRect& monitor) const
    {
        return monitor.topLeft() + board_ + panel - QPoint(238, 82);
    }

    // The same, kept on that monitor (the whole screen unless it is split).
    QPoint expectedPopupPlace(QPoint panel, QSize popup, QRect monitor = {}) const
    {
        if (monitor.isNull()) monitor = QRect(QPoint(0, 0), session_.screenSize());
        const QPoint place = unkeptPopupPlace(panel, monitor);
        return {std::clamp(place.x(), monitor.left(), monitor.right() + 1 - popup.width()),
                std::clamp(place.y(), monitor.top(), monitor.bottom() + 1 - popup.height())};
    }

    void TearDown() override { saveScreenshotIfFailed(program_); }

    QRect onScreen(const QRect& box) const { return box.translated(picture_); }
    QPoint circle(int index) const { return onScreen(circles[index].box).center(); }

    XServerSession session_;
    ProgramDriver program_{session_, TestFile(QK_SETTINGS_PROGRAM)};
    WindowId window_ = 0;
    QPoint picture_;
    QPoint board_;
};

} // namespace e2e
