#include "setupctrls/helpform.h"

#include <algorithm>

#include "gui/core/rounding.h"
#include "gui/forms/application.h"
#include "setupctrls/boardimage.h"

namespace {
constexpr TColor kTextBackground = 0xDDDDDD;
constexpr int kButtonWidth = 173;
constexpr int kBottomMargin = 8;
// The screen the window's size was made for.
constexpr double kDesignWidth = 800;
constexpr double kDesignHeight = 450;
} // namespace

THelpForm::THelpForm(TComponent* owner) : TForm(owner)
{
    SetName("HelpForm");
    SetCaption("Instructions for Settings utility");
    SetFormStyle(fsStayOnTop);
    SetPosition(poMainFormCenter);
    CreateTitle();
    CreateTextBox();
    CreateStartButton();
    FitToControls();
}

void THelpForm::CreateTitle()
{
    HelpLabel = new TLabel(this);
    HelpLabel->SetParent(this);
    HelpLabel->SetName("HelpLabel");
    HelpLabel->SetAlign(alTop);
    HelpLabel->SetAlignment(taCenter);
    HelpLabel->SetCaption("How to use this program");
    HelpLabel->Font().SetName("Verdana");
    HelpLabel->Font().SetSize(12);
    HelpLabel->Font().SetStyle(fsBold);
}

void THelpForm::CreateTextBox()
{
    HelpRich = new TRichEdit(this);
    HelpRich->SetParent(this);
    HelpRich->SetName("HelpRich");
    HelpRich->SetBounds(0, 24, 305, 73);
    HelpRich->SetReadOnly(true);
    // Named as the label above it reads.
    HelpRich->SetAccessibleName(HelpLabel->Caption());
    HelpRich->SetScrollBars(ssVertical);
    HelpRich->SetColor(kTextBackground);
}

void THelpForm::CreateStartButton()
{
    StartButton = new TButton(this);
    StartButton->SetParent(this);
    StartButton->SetName("StartButton");
    StartButton->SetCaption("Start");
    StartButton->SetTabOrder(0);
    StartButton->SetDefault(true);
    StartButton->SetCancel(true);
    StartButton->SetBounds(StartButton->Left(), 105, kButtonWidth, 25);
    StartButton->OnClick = [this](TObject* sender) { StartButtonClick(sender); };
}

// The text box sets the width; the window closes around the controls with
// a margin below the button, and on resizing the text grows while the
// button keeps to the bottom middle.
void THelpForm::FitToControls()
{
    SetClientWidth(HelpRich->Width());
    SetAutoSize(true);
    SetAutoSize(false);
    SetClientHeight(ClientHeight() + kBottomMargin);
    HelpRich->SetAnchors(akLeft | akTop | akRight | akBottom);
    StartButton->SetLeft((ClientWidth() - StartButton->Width()) / 2);
    StartButton->SetAnchors(akBottom);
}

void THelpForm::LoadHelpText(const std::string& rtf) { HelpRich->LoadFromRtf(rtf); }

void THelpForm::ScaleToScreen(int screenWidth, int screenHeight)
{
    const double scale = std::max(1.0, std::min(screenHeight / kDesignHeight, screenWidth / kDesignWidth));
    SetClientWidth(RoundHalfEven(ClientWidth() * scale));
    SetClientHeight(RoundHalfEven(ClientHeight() * scale));
}

void THelpForm::StartButtonClick(TObject*)
{
    Hide();
    TForm* mainForm = Application ? Application->MainForm() : nullptr;
    if (!mainForm) return;
    for (int i = 0; i < mainForm->ControlCount(); ++i) {
        // A board picture of a derived kind starts the tour as well.
        if (auto* image = dynamic_cast<TBoardImage*>(mainForm->Controls(i))) {
            image->Perform(WM_OPENFIRSTPOPUP, 0, 0);
            return;
        }
    }
}
