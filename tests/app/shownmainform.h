#pragma once
// The main window shown and painted once, as after start-up, so that its
// circles have made their menu entries; popups open as the pointer's
// arrival on a circle opens them.
#include <gtest/gtest.h>

#include <memory>

#include "app/template.h"
#include "gui/forms/application.h"
#include "gui/forms/windowframes.h"
#include "setupctrls/boardhighlight.h"
#include "setupctrls/popupform.h"
#include "support/uitest.h"

class TShownMainFormTest : public ::testing::Test {
public:
    // The circle's popup, opened as the pointer's arrival opens it; tables
    // of cases open popups with it too.
    static TPopupForm* Open(TBoardHighlight* circle)
    {
        circle->Perform(CM_MOUSEENTER, 0, 0);
        uitest::ProcessEvents();
        return circle->Popup();
    }

protected:
    void SetUp() override
    {
        uitest::LearnFrame(bsSizeToolWin);
        FMain = std::make_unique<TMainForm>(Application);
        uitest::ShowAndPaint(*FMain); // the first paint: the circles make their entries
    }

    std::unique_ptr<TMainForm> FMain;
};
