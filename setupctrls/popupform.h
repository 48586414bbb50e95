#pragma once
#include "gui/forms/form.h"

class TBoardHighlight;
class TButton;
class TMemo;
class TStatusBar;
class TStrings;

// The small window that shows a highlight circle's panel, with the panel's
// text beneath it, the tour's Previous, Next and Done buttons and a status
// bar. Its circle builds it in code at the first opening and owns it;
// closing only hides it, for the next opening.
class TPopupForm : public TForm {
public:
    explicit TPopupForm(TBoardHighlight* highlight);

    TStatusBar* PopupStatus = nullptr;

    TBoardHighlight* Highlight() const { return FHighlight; }
    // Whether the popup closes as soon as the pointer leaves it.
    bool CloseOnLeave() const { return FCloseOnLeave; }
    void SetCloseOnLeave(bool value) { FCloseOnLeave = value; }

    // Creates the status bar, the buttons and the text box under the panel,
    // laid out for the client area's present size; the text box holds a
    // copy of lines when there are any. memoHeight is the text box's height.
    void BuildControls(const TStrings* lines, int memoHeight);
    TButton* DoneButton() const { return FDoneButton; }
    TMemo* StatusMemo() const { return FStatusMemo; }

    // Whether the pointer is inside the window's outer rectangle, frame and
    // caption included.
    bool CursorInside() const;

protected:
    void WMActivate(TMessage& message) override;
    void CMMouseLeave(TMessage& message) override;

private:
    TButton* MakeButton(const std::string& name, const std::string& caption, int left, int top, TAnchors anchors);

    TBoardHighlight* FHighlight; // the circle that built the popup; not owned
    bool FCloseOnLeave = false;
    TButton* FDoneButton = nullptr;
    TMemo* FStatusMemo = nullptr;
};
