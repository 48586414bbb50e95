/*
 * Builds the stay-on-top technical-support window in code: a read-only, vertically scrolling memo
 * above a Close button. The constructor names and places the form, creates both controls, and only
 * then fits the form to them, because the fitting reads their bounds.
 */
#include "setupctrls/techform.h"

TTechForm::TTechForm(TComponent* owner) : TForm(owner)
{
    SetName("TechForm");
    SetCaption("Technical Support");
    SetFormStyle(fsStayOnTop);
    SetPosition(poDefaultPosOnly);
    CreateTextBox();
    CreateCloseButton();
    FitToControls();
}

void TTechForm::CreateTextBox()
{
    TechMemo = new TMemo(this);
    TechMemo->SetParent(this);
    TechMemo->SetName("TechMemo");
    TechMemo->SetBounds(8, 8, 305, 89);
    TechMemo->SetReadOnly(true);
    TechMemo->SetScrollBars(ssVertical);
}

void TTechForm::CreateCloseButton()
{
    CloseButton = new TButton(this);
    CloseButton->SetParent(this);
    CloseButton->SetName("CloseButton");
    CloseButton->SetCaption("Close");
    CloseButton->SetTabOrder(0);
    CloseButton->SetCancel(true);
    CloseButton->SetBounds(165, 105, 73, 25);
}

// The window closes around the two controls; on resizing the text grows
// while the button keeps to the bottom middle.
void TTechForm::FitToControls()
{
    SetAutoSize(true);
    SetAutoSize(false);
    TechMemo->SetAnchors(akLeft | akTop | akRight | akBottom);
    // For a client width of 321, the button's left becomes (321 − 73) / 2 = 124.
    CloseButton->SetLeft((ClientWidth() - CloseButton->Width()) / 2);
    CloseButton->SetAnchors(akBottom);
}
