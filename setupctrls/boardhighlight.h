#pragma once
#include <string>
#include <vector>

#include "gui/controls/graphiccontrol.h"
#include "gui/graphics/bitmap.h"
#include "setupctrls/kindmenus.h"

class TPopupForm;
class TRadioPanel;

// The translucent ring that marks one spot of the board picture. Its kind
// gives its colour and the menu it joins; resting the mouse on it opens its
// popup, and a click pins that popup. Circles on one board image with the
// same title and kind are linked: they light together and share one popup
// and one menu entry. Tab reaches the circles in the order of their menu
// entries, and Space or Return then chooses the focused circle's entry.
class TBoardHighlight : public TGraphicControl {
public:
    explicit TBoardHighlight(TComponent* owner);

    bool CreatePopup() const { return FCreatePopup; }
    void SetCreatePopup(bool value) { FCreatePopup = value; }
    THighlightType HighlightType() const { return FHighlightType; }
    void SetHighlightType(THighlightType value);
    TRadioPanel* RadioPanel() const { return FRadioPanel; }
    // Refused silently when another circle on the same board image, not
    // linked with this one, already holds the panel.
    void SetRadioPanel(TRadioPanel* value);
    const std::string& Title() const { return FTitle; }
    // Keeps the plain title and the identifier in step; an existing menu
    // entry keeps the title it was made with.
    void SetTitle(const std::string& value);
    const std::string& PlainTitle() const { return FPlainTitle; }
    const std::string& IdentTitle() const { return FIdentTitle; }

    TColor CircleColor() const { return FCircleColor; }
    float IdleLevel() const { return FIdleLevel; }
    float LitLevel() const { return FLitLevel; }
    float GlintLevel() const { return FGlintLevel; }

    // The two flags that choose the look: idle, lit when one is set, glint
    // when both are.
    bool Hovered() const { return FHovered; }
    bool PopupActive() const { return FPopupActive; }
    bool Pinned() const { return FPinned; }
    // The popup this circle built, if it did; linked circles share the one
    // that the first of them to open built.
    TPopupForm* Popup() const { return FPopup; }
    bool PopupShowing() const;
    TMainMenu* HostMenu() const { return FMenus.Menu(); }
    // The entry that stands for the circle in its kind menu; none before the
    // first paint, nor without a menu.
    TMenuItem* MenuEntry() const;

    // "&Base Address" → "Base Address".
    static std::string StripAmpersands(const std::string& text);
    // "&Base Address" → "BaseAddress"; "PPI &0 Connector" → "PPI0Connector".
    static std::string MakeIdentifier(const std::string& text);

    // The popup window tells its circle when it gains or loses activation;
    // with relay, the linked circles follow.
    void SetPopupActive(bool value, bool relay);

    // The pointer's arrival and departure, and the click; the board image
    // drives them directly for the guided tour. A first parameter of 1 marks
    // a message relayed from a linked circle.
    void CMMouseEnter(TMessage& message) override;
    void CMMouseLeave(TMessage& message) override;
    void Click() override;

    // The popup's buttons: the tour's steps through the kind menu's entries,
    // wrapping round at both ends, and the end of it.
    void PreviousClick(TObject* sender);
    void NextClick(TObject* sender);
    void DoneClick(TObject* sender);

    // To screen readers a circle is a button named by its title, described
    // by its kind menu's name, checked while its popup is pinned; pressing
    // it chooses its menu entry.
    TAccessibleRole AccessibleRole() const override { return arButton; }
    std::string AccessibleName() const override;
    std::string AccessibleDescription() const override;
    std::optional<bool> AccessibleChecked() const override;
    void DoAccessibleAction() override;

    // Its looks are made over what the board image painted under it, at
    // the first paint and again at another density.
    bool ReadsBack(double pixelRatio) const override;

protected:
    void Paint() override;
    void KeyDown(std::intptr_t& key) override;

private:
    // Every circle linked with this one, itself included, in child order;
    // none when the parent is not a board image. Taken as a list first, since
    // bringing circles to the front reorders the parent's children.
    std::vector<TBoardHighlight*> LinkedCircles() const;
    bool IsLinkedWith(const TBoardHighlight& other) const;
    // Shows the circle's popup, building it at the first opening.
    void OpenPopup();
    // Pins the popups of the linked group, marks the menu entry and gives
    // the popup the focus.
    void PinGroup();
    void PinAndFocus();
    // The popup's close event: the entry loses its mark and the group goes idle.
    void PopupClosed();
    void ClearHovered();
    // The click handler of the circle's menu entry: a marked entry closes
    // the popup, any other opens and pins it.
    void MenuEntryClick(TObject* sender);
    // Marks the entry while the popup is pinned; screen readers see the
    // circle checked with it.
    void SetEntryChecked(bool value);
    void FirstPaintSetup();
    void RenderImages();
    const TBitmap& CurrentImage() const;
    void AddMenuEntry();
    // What choosing the circle's menu entry does; without an entry, what
    // choosing an unmarked one would.
    void ChooseMenuEntry();
    bool PopupWindowTaken() const;
    bool GroupHoldsPopup() const;
    void PopupLeaveRule();
    void ClosePopup();
    void StepTour(int step);

    bool FCreatePopup = true;
    THighlightType FHighlightType = htOptions; // so that the constructor's htSettings takes effect
    TRadioPanel* FRadioPanel = nullptr;
    std::string FTitle;
    std::string FPlainTitle;
    std::string FIdentTitle;
    TColor FCircleColor = clBlue;
    float FIdleLevel = 0;
    float FLitLevel = 0;
    float FGlintLevel = 0;
    TBitmap FIdleImage;
    TBitmap FLitImage;
    TBitmap FGlintImage;
    bool FImagesReady = false;
    bool FHovered = false;
    bool FPopupActive = false;
    bool FPinned = false;
    bool FEntryMarked = false;    // the last mark this circle gave its menu entry
    TPopupForm* FPopup = nullptr; // owned through the component tree
    TKindMenus FMenus;            // those of the menu the circle's entry lives in
};
