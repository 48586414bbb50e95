#include "setupctrls/boardhighlight.h"

#include <algorithm>
#include <cctype>

#include "gui/controls/button.h"
#include "gui/controls/wincontrol.h"
#include "gui/forms/application.h"
#include "gui/forms/menuitem.h"
#include "setupctrls/boardimage.h"
#include "setupctrls/popupbuilder.h"
#include "setupctrls/popupform.h"
#include "setupctrls/radiopanel.h"
#include "setupctrls/ringrenderer.h"

namespace {

bool IsIdentStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool IsIdentChar(char c) { return IsIdentStart(c) || std::isdigit(static_cast<unsigned char>(c)); }

} // namespace

TBoardHighlight::TBoardHighlight(TComponent* owner) : TGraphicControl(owner)
{
    SetBounds(0, 0, 65, 65);
    SetHighlightType(htSettings);
    SetTabStop(true);
}

void TBoardHighlight::SetHighlightType(THighlightType value)
{
    if (value == FHighlightType) return;
    FHighlightType = value;
    if (const auto* kind = TKindMenus::Kind(value)) {
        FCircleColor = kind->Color;
        FIdleLevel = kind->Idle;
        FLitLevel = kind->Lit;
        FGlintLevel = kind->Glint;
    }
    Invalidate();
}

void TBoardHighlight::SetRadioPanel(TRadioPanel* value)
{
    if (value == FRadioPanel) return;
    if (value && Parent()) {
        for (int i = 0; i < Parent()->ControlCount(); ++i) {
            auto* other = Parent()->Controls(i);
            if (other == this || other->ClassName() != "TBoardHighlight") continue;
            auto* circle = static_cast<TBoardHighlight*>(other);
            if (circle->FRadioPanel == value && !IsLinkedWith(*circle)) return;
        }
    }
    FRadioPanel = value;
}

void TBoardHighlight::SetTitle(const std::string& value)
{
    if (value == FTitle) return;
    FTitle = value;
    FPlainTitle = StripAmpersands(value);
    FIdentTitle = MakeIdentifier(value);
}

bool TBoardHighlight::IsLinkedWith(const TBoardHighlight& other) const
{
    return other.FTitle == FTitle && other.FHighlightType == FHighlightType;
}

std::vector<TBoardHighlight*> TBoardHighlight::LinkedCircles() const
{
    std::vector<TBoardHighlight*> linked;
    if (!Parent() || Parent()->ClassName() != "TBoardImage") return linked;
    for (int i = 0; i < Parent()->ControlCount(); ++i) {
        auto* other = Parent()->Controls(i);
        if (other->ClassName() != "TBoardHighlight") continue;
        auto* circle = static_cast<TBoardHighlight*>(other);
        if (IsLinkedWith(*circle)) linked.push_back(circle);
    }
    return linked;
}

void TBoardHighlight::SetPopupActive(bool value, bool relay)
{
    FPopupActive = value;
    BringToFront();
    Invalidate();
    if (!relay) return;
    for (auto* circle : LinkedCircles())
        if (circle != this) circle->SetPopupActive(value, false);
}

void TBoardHighlight::Paint()
{
    if (!FImagesReady) {
        FirstPaintSetup();
        FImagesReady = true;
    } else if (FIdleImage.PixelRatio() != Canvas().PixelRatio()) {
        // On a screen of another density: the looks are made again for its
        // pixels, over the picture as it is painted there now.
        RenderImages();
    }
    Canvas().Draw(0, 0, CurrentImage());
}

bool TBoardHighlight::ReadsBack(double pixelRatio) const
{
    return !FImagesReady || FIdleImage.PixelRatio() != pixelRatio;
}

void TBoardHighlight::FirstPaintSetup()
{
    RenderImages();
    if (Parent() && Parent()->ClassName() == "TBoardImage") {
        FMenus = TKindMenus(static_cast<TBoardImage*>(Parent())->Menu());
        AddMenuEntry();
    } else {
        FMenus = TKindMenus();
    }
}

void TBoardHighlight::RenderImages()
{
    // The canvas reads back what the parent and earlier siblings painted
    // under the circle, so each look starts from the picture itself, at the
    // screen's own pixels. The ring's shape is worked out once for all three.
    const TRect area{0, 0, Width(), Height()};
    const double ratio = Canvas().PixelRatio();
    const TRingLook looks[] = {
        {&FIdleImage, FIdleLevel, false}, {&FGlintImage, FGlintLevel, true}, {&FLitImage, FLitLevel, false}};
    for (const auto& look : looks) {
        look.Image->SetSize(Width(), Height(), ratio);
        look.Image->Canvas().CopyRect(area, Canvas(), area);
    }
    TRingRenderer(FIdleImage.DeviceWidth(), FIdleImage.DeviceHeight(), FCircleColor).Render(looks);
}

const TBitmap& TBoardHighlight::CurrentImage() const
{
    if (FHovered && FPopupActive) return FGlintImage;
    if (FHovered || FPopupActive) return FLitImage;
    return FIdleImage;
}

void TBoardHighlight::CMMouseEnter(TMessage& message)
{
    if (FHovered) return;
    FHovered = true;
    Invalidate();
    if (FCreatePopup) OpenPopup();
    if (message.WParam == 1) return;
    for (auto* circle : LinkedCircles()) circle->Perform(CM_MOUSEENTER, 1, 0);
}

void TBoardHighlight::CMMouseLeave(TMessage& message)
{
    // Leaving never clears the hover: the circle stays lit while its popup
    // is open, and the popup's closing makes it idle again.
    if (!FHovered) return;
    if (FPopup && !FPinned) PopupLeaveRule();
    // Without a popup in its group, nothing else would ever put the circle
    // out: it goes idle as the pointer leaves.
    if (!GroupHoldsPopup()) ClearHovered();
    if (message.WParam == 1) return;
    for (auto* circle : LinkedCircles()) circle->Perform(CM_MOUSELEAVE, 1, 0);
}

void TBoardHighlight::Click()
{
    TGraphicControl::Click();
    PinGroup();
}

bool TBoardHighlight::GroupHoldsPopup() const
{
    if (FPopup) return true;
    for (const auto* circle : LinkedCircles())
        if (circle->FPopup) return true;
    return false;
}

bool TBoardHighlight::PopupShowing() const { return FPopup && FPopup->Visible(); }

void TBoardHighlight::OpenPopup()
{
    if (FPopup) {
        // Shown again where the user left it; only a hidden popup forgets
        // that it was pinned.
        if (!FPopup->Visible()) FPinned = false;
        FPopup->Show();
        FPopup->BringToFront();
        return;
    }
    if (PopupWindowTaken()) return;
    FPopup = TPopupBuilder(*this).Build();
    FPopup->OnClose = [this](TObject*, TCloseAction&) { PopupClosed(); };
    FPinned = false;
    FPopup->Show();
    // The panel's entry event lets it set itself up before the user types.
    if (FRadioPanel) FRadioPanel->SetFocus();
    else FPopup->DoneButton()->SetFocus();
}

// Linked circles share one popup: a window of the program with this
// circle's caption and kind is the group's, built by the first of them.
bool TBoardHighlight::PopupWindowTaken() const
{
    for (int i = 0; i < Application->FormCount(); ++i) {
        const TForm* form = Application->Forms(i);
        if (form->Caption() == FPlainTitle && form->Tag() == FHighlightType) return true;
    }
    return false;
}

// The pointer left the circle while its popup is open and not pinned: onto
// the popup, it pins the popup until the pointer leaves that; anywhere else,
// the popup closes.
void TBoardHighlight::PopupLeaveRule()
{
    if (FPopup->CursorInside()) {
        FPopup->SetCloseOnLeave(true);
        PinGroup();
    } else {
        ClosePopup();
    }
}

void TBoardHighlight::ClosePopup() { FPopup->Close(); }

void TBoardHighlight::PinGroup()
{
    if (FPopup) {
        FPinned = true;
        SetEntryChecked(true);
    }
    for (auto* circle : LinkedCircles()) circle->PinAndFocus();
}

void TBoardHighlight::PinAndFocus()
{
    if (!FPopup) return;
    FPinned = true;
    SetEntryChecked(true);
    FPopup->BringToFront();
}

void TBoardHighlight::PopupClosed()
{
    SetEntryChecked(false);
    if (FPopup) FPopup->SetCloseOnLeave(false);
    ClearHovered();
    for (auto* circle : LinkedCircles()) circle->ClearHovered();
}

void TBoardHighlight::ClearHovered()
{
    FHovered = false;
    Invalidate();
}

void TBoardHighlight::PreviousClick(TObject*) { StepTour(-1); }
void TBoardHighlight::NextClick(TObject*) { StepTour(+1); }

void TBoardHighlight::DoneClick(TObject*)
{
    if (FPopup) FPopup->Close();
}

// Closes this popup and opens the one of the entry `step` places away in
// the kind menu, through that entry's own handler, as a choice of it would.
void TBoardHighlight::StepTour(int step)
{
    const TMenuItem* target = FMenus.EntryBeside(FHighlightType, FTitle, step);
    if (!target) return;
    if (FPopup) FPopup->Close();
    if (target->OnClick) target->OnClick(this);
}

void TBoardHighlight::AddMenuEntry()
{
    if (auto* entry = FMenus.AddEntry(FHighlightType, FTitle, FIdentTitle))
        entry->OnClick = [this](TObject* sender) { MenuEntryClick(sender); };
}

TMenuItem* TBoardHighlight::MenuEntry() const { return FMenus.Entry(FHighlightType, FTitle); }

void TBoardHighlight::SetEntryChecked(bool value)
{
    if (auto* entry = MenuEntry()) entry->SetChecked(value);
    if (value == FEntryMarked) return;
    FEntryMarked = value;
    AnnounceAccessible(acStateChanged);
    // Pinned from a menu, or closed from its popup or a menu, the circle is
    // not where the user works.
    AnnounceAccessibleNotice(*this, AccessibleName() + (value ? " pinned" : " closed"));
}

std::string TBoardHighlight::AccessibleName() const
{
    return AccessibleNameSet().empty() ? FPlainTitle : AccessibleNameSet();
}

std::string TBoardHighlight::AccessibleDescription() const { return TKindMenus::MenuName(FHighlightType); }

// Linked circles share one popup, and the circle that holds it keeps the mark.
std::optional<bool> TBoardHighlight::AccessibleChecked() const
{
    if (FEntryMarked) return true;
    for (const auto* circle : LinkedCircles())
        if (circle->FEntryMarked) return true;
    return false;
}

void TBoardHighlight::DoAccessibleAction() { ChooseMenuEntry(); }

void TBoardHighlight::KeyDown(std::intptr_t& key)
{
    if (key != VK_SPACE && key != VK_RETURN) return;
    key = 0;
    ChooseMenuEntry();
}

void TBoardHighlight::ChooseMenuEntry()
{
    if (auto* entry = MenuEntry()) entry->Click();
    else MenuEntryClick(this);
}

void TBoardHighlight::MenuEntryClick(TObject* sender)
{
    const bool markedEntry = sender && sender->ClassName() == "TMenuItem" && static_cast<TMenuItem*>(sender)->Checked();
    if (!markedEntry) {
        Perform(CM_MOUSEENTER, 0, 0);
        PinGroup();
        Perform(CM_MOUSELEAVE, 0, 0);
        return;
    }
    if (FPopup) {
        ClosePopup();
        return;
    }
    // The entry may be bound to a circle other than the one holding the popup.
    for (auto* circle : LinkedCircles())
        if (circle->FPopup) circle->MenuEntryClick(sender);
}

std::string TBoardHighlight::StripAmpersands(const std::string& text)
{
    std::string plain = text;
    std::erase(plain, '&');
    return plain;
}

std::string TBoardHighlight::MakeIdentifier(const std::string& text)
{
    std::string ident = text;
    const auto start = std::find_if(ident.begin(), ident.end(), IsIdentStart);
    ident.erase(ident.begin(), start);
    if (!ident.empty())
        ident.erase(std::remove_if(ident.begin() + 1, ident.end(), [](char c) { return !IsIdentChar(c); }),
                    ident.end());
    return ident;
}
