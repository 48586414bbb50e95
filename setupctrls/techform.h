#pragma once
#include <string>

#include "gui/controls/button.h"
#include "gui/controls/memo.h"
#include "gui/forms/form.h"

// The technical-support window: how to reach the maker, in a read-only
// text box, and a Close button that hides the window again.
class TTechForm : public TForm {
public:
    explicit TTechForm(TComponent* owner);

    TMemo* TechMemo = nullptr;
    TButton* CloseButton = nullptr;

    void SetSupportText(const std::string& text) { TechMemo->Lines().SetText(text); }

private:
    void CreateTextBox();
    void CreateCloseButton();
    void FitToControls();
};
