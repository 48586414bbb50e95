/*
 * Builds a popup's status bar, tour buttons and text box in code, and passes their clicks and the
 * window's activation on to the owning circle. BuildControls works from the client area's size at
 * the moment it is called, so the client size must be set first. The anchors then keep the layout
 * as the popup resizes. A mouse-leave closes the popup only when CloseOnLeave is set.
 */
#include "setupctrls/popupform.h"

#include "gui/controls/button.h"
#include "gui/controls/memo.h"
#include "gui/controls/statusbar.h"
#include "gui/core/strings.h"
#include "gui/forms/screen.h"
#include "setupctrls/boardhighlight.h"

namespace {

constexpr int kStatusHeight = 19;
constexpr int kButtonWidth = 58;
constexpr int kButtonHeight = 25;
// The buttons' bottom edge is 44 - 25 = 19 above the client's bottom, exactly the status bar's
// height, so the buttons sit directly on the status bar.
constexpr int kButtonsFromBottom = 44; // the buttons' top, above the client's bottom edge
constexpr int kMargin = 6;

} // namespace

TPopupForm::TPopupForm(TBoardHighlight* highlight) : TForm(highlight), FHighlight(highlight) {}

void TPopupForm::BuildControls(const TStrings* lines, int memoHeight)
{
    // With a client width of 194, Previous is at 6, Next at (194 - 58) / 2 = 68 and Done at 194 -
    // 58 - 6 = 130.
    const int width = ClientWidth(), height = ClientHeight();
    PopupStatus = new TStatusBar(this);
    PopupStatus->SetName("PopupStatus");
    PopupStatus->SetAlign(alNone);
    PopupStatus->SetBounds(0, height - kStatusHeight, width, kStatusHeight);
    PopupStatus->SetParent(this);
    PopupStatus->SetAnchors(akLeft | akRight | akBottom);
    PopupStatus->AddPanel().Bevel = pbNone;

    const int buttonTop = height - kButtonsFromBottom;
    MakeButton("PreviousButton", "Previous", kMargin, buttonTop, akLeft | akBottom)->OnClick = [this](TObject* sender) {
        FHighlight->PreviousClick(sender);
    };
    // Anchored to neither side, Next keeps to the middle as the popup widens.
    MakeButton("NextButton", "Next", (width - kButtonWidth) / 2, buttonTop, akBottom)->OnClick =
        [this](TObject* sender) { FHighlight->NextClick(sender); };
    FDoneButton = MakeButton("DoneButton", "Done", width - kButtonWidth - kMargin, buttonTop, akRight | akBottom);
    FDoneButton->OnClick = [this](TObject* sender) { FHighlight->DoneClick(sender); };

    FStatusMemo = new TMemo(this);
    FStatusMemo->SetName("StatusMemo");
    // The text box ends one margin above the buttons and grows upward by memoHeight toward the
    // panel.
    FStatusMemo->SetBounds(kMargin, buttonTop - kMargin - memoHeight, width - 2 * kMargin, memoHeight);
    FStatusMemo->SetReadOnly(true);
    FStatusMemo->SetAccessibleName("Instructions");
    FStatusMemo->SetScrollBars(ssVertical);
    FStatusMemo->SetParent(this);
    FStatusMemo->SetAnchors(akLeft | akTop | akRight | akBottom);
    // With null lines, the text box stays empty.
    if (lines) FStatusMemo->Lines().Assign(*lines);
}

TButton* TPopupForm::MakeButton(const std::string& name, const std::string& caption, int left, int top,
                                TAnchors anchors)
{
    auto* button = new TButton(this);
    button->SetName(name);
    button->SetCaption(caption);
    button->SetBounds(left, top, kButtonWidth, kButtonHeight);
    button->SetParent(this);
    button->SetAnchors(anchors);
    return button;
}

bool TPopupForm::CursorInside() const
{
    const TPoint cursor = Screen->CursorPos();
    return BoundsRect().Contains(cursor);
}

// The circle follows its popup's activation: lit while it is open, with a
// glint while it is the active window.
void TPopupForm::WMActivate(TMessage& message)
{
    // WM_ACTIVATE's low word is zero on deactivation and nonzero on either kind of activation.
    FHighlight->SetPopupActive((message.WParam & 0xFFFF) != 0, true);
    message.Result = 0;
    TForm::WMActivate(message);
}

void TPopupForm::CMMouseLeave(TMessage& message)
{
    // The popup closes only when the pointer is truly outside its outer rectangle. Returning then
    // skips the base handler for a window that is already closing.
    if (FCloseOnLeave && !CursorInside()) {
        Close();
        return;
    }
    TForm::CMMouseLeave(message);
}
