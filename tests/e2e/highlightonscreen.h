#pragma once
// The Settings program on a private display with its board picture found on
// the screen: where the highlight circles lie, and where the board
// description puts a panel's popup. Shared by the tests of the circles,
// their popups and the calculators in them.

#include "boardonscreen.h"
#include "failurescreenshot.h"
#include "helpwindow.h"
#include "programdriver.h"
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

    void SetUp() override
    {
        const WindowId window = program_.waitForWindow(QStringLiteral("Setup"));
        window_ = window;
        closeHelpWindow(program_);
        program_.movePointer({2, session_.screenSize().height() - 2}); // on no circle
        QRect area;
        const bool settled = waitFor(
            [&] {
                area = boardPicture(program_.screenshot(), program_.geometry(window));
                return area.size() == QSize(499, 542);
            },
            10s);
        ASSERT_TRUE(settled) << "no board picture on the screen";
        picture_ = area.topLeft();
        // The board image's own place on the main window, which the popups
        // take as screen coordinates as they stand.
        const int clientTop = firstWhiteRow(program_.screenshot(), program_.geometry(window));
        board_ = {picture_.x() - program_.geometry(window).x(), picture_.y() - clientTop};
    }

    // Where the board description puts a panel's popup: the panel's place,
    // moved as far as the board image moved from (238, 82) when it centred
    // itself, kept on the screen.
    QPoint expectedPopupPlace(QPoint panel, QSize popup) const
    {
        const QPoint place = board_ + panel - QPoint(238, 82);
        const QSize screen = session_.screenSize();
        return {std::clamp(place.x(), 0, screen.width() - popup.width()),
                std::clamp(place.y(), 0, screen.height() - popup.height())};
    }

    void TearDown() override { saveScreenshotIfFailed(program_); }

    QRect onScreen(const QRect& box) const { return box.translated(picture_); }
    QPoint circle(int index) const { return onScreen(circles[index].box).center(); }

    XServerSession session_;
    ProgramDriver program_{session_, QStringLiteral(QK_SETTINGS_PROGRAM)};
    WindowId window_ = 0;
    QPoint picture_;
    QPoint board_;
};

} // namespace e2e
