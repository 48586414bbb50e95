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
protected:
    void SetUp() override
    {
        uitest::LearnFrame(bsSizeToolWin);
        form_ = std::make_unique<TMainForm>(Application);
        uitest::ShowAndPaint(*form_); // the first paint: the circles make their entries
    }

    TPopupForm* Open(TBoardHighlight* circle)
    {
        circle->Perform(CM_MOUSEENTER, 0, 0);
        uitest::ProcessEvents();
        return circle->Popup();
    }

    std::unique_ptr<TMainForm> form_;
};
