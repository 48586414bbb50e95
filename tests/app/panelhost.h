#pragma once
// One panel of the main window, as the description builds it, shown on a
// small form beside a button and a text box (the popup's own controls
// stand in for these). Giving one of its controls the focus enters it.
#include <memory>

#include "app/template.h"
#include "gui/controls/button.h"
#include "gui/controls/memo.h"
#include "gui/forms/application.h"
#include "support/uitest.h"

struct TPanelHost {
    TForm host{nullptr};
    std::unique_ptr<TMainForm> main = std::make_unique<TMainForm>(Application);
    TRadioPanel& panel;
    TButton* button = new TButton(&host);
    TMemo* memo = new TMemo(&host);
    int entries = 0; // how often the panel's entry event came

    explicit TPanelHost(TRadioPanel* TMainForm::*which) : panel(*(main.get()->*which))
    {
        const auto enter = panel.OnEnter;
        panel.OnEnter = [this, enter](TObject* sender) {
            ++entries;
            enter(sender);
        };
        host.SetBounds(100, 100, panel.Width() + 200, panel.Height() + 40);
        button->SetParent(&host);
        button->SetBounds(panel.Width() + 10, 10, 75, 25);
        memo->SetParent(&host);
        memo->SetBounds(panel.Width() + 10, 50, 150, 60);
        host.Show();
        uitest::Activate(host);
        FocusOn(*button);
        // Shown only now, so that nothing enters it before the test does.
        panel.SetParent(&host);
        panel.SetBounds(0, 0, panel.Width(), panel.Height());
        panel.Show();
    }

    static void FocusOn(TWinControl& control)
    {
        control.SetFocus();
        uitest::ProcessEvents();
    }

    void ClickOn(const TControl& control)
    {
        uitest::ClickAt(panel, control.Left() + control.Width() / 2, control.Top() + control.Height() / 2);
    }
};
