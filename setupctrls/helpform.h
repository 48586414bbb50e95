#pragma once
#include <string>

#include "gui/controls/button.h"
#include "gui/controls/label.h"
#include "gui/controls/richedit.h"
#include "gui/forms/form.h"

// The help window: a title line, the help text as a formatted document and
// the Start button that begins the tour of the board's circles. It stays
// above the main window; closing it only hides it.
class THelpForm : public TForm {
public:
    explicit THelpForm(TComponent* owner);

    TRichEdit* HelpRich = nullptr;
    TLabel* HelpLabel = nullptr;
    TButton* StartButton = nullptr;

    // Shows the help text, an RTF document.
    void LoadHelpText(const std::string& rtf);
    // Grows the window with a screen larger than 800 x 450 (the smaller of
    // the two ratios wins); on smaller screens it keeps its size.
    void ScaleToScreen(int screenWidth, int screenHeight);

    // Hides the help window and opens the first popup of the board picture
    // on the main window.
    void StartButtonClick(TObject* sender);

private:
    void CreateTitle();
    void CreateTextBox();
    void CreateStartButton();
    void FitToControls();
};
