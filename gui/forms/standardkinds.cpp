/*
 * Tells the description reader which properties each library kind accepts and which setter or
 * event field receives each one. Kinds are registered root first: TComponent, then TControl and
 * TWinControl, then the forms, controls and menus, each naming its base kind by name. Enum, set
 * and some integer properties take identifiers from the name-to-value tables below.
 * AddColorAndFont adds the shared colour and font properties to each visual kind, and
 * RegisterStandardKinds runs the whole registration at most once.
 */
#include "gui/forms/standardkinds.h"

#include "gui/controls/button.h"
#include "gui/controls/combobox.h"
#include "gui/controls/custompanel.h"
#include "gui/controls/edit.h"
#include "gui/controls/label.h"
#include "gui/controls/memo.h"
#include "gui/controls/richedit.h"
#include "gui/description/componentkind.h"
#include "gui/forms/form.h"
#include "gui/forms/mainmenu.h"
#include "gui/graphics/jpegimage.h"

namespace {

// Each table pairs the identifier a description writes with the value passed to the setter.
const TIdentValues kAligns{{"alNone", alNone}, {"alTop", alTop},     {"alBottom", alBottom},
                           {"alLeft", alLeft}, {"alRight", alRight}, {"alClient", alClient}};
const TIdentValues kAnchors{{"akLeft", akLeft}, {"akTop", akTop}, {"akRight", akRight}, {"akBottom", akBottom}};
// These values are only handed to Ignored with the Enum type. BiDiMode is read and then dropped,
// so the plain numbers 0 to 3 reach no setter.
const TIdentValues kBiDiModes{
    {"bdLeftToRight", 0}, {"bdRightToLeft", 1}, {"bdRightToLeftNoAlign", 2}, {"bdRightToLeftReadingOnly", 3}};
// kCursors and kCharsets serve Integer-typed custom properties (Cursor and Font.Charset), while
// the other tables serve Enum or Set properties.
const TIdentValues kCursors{{"crDefault", crDefault}, {"crArrow", crArrow}, {"crHandPoint", crHandPoint}};
const TIdentValues kFontStyles{
    {"fsBold", fsBold}, {"fsItalic", fsItalic}, {"fsUnderline", fsUnderline}, {"fsStrikeOut", fsStrikeOut}};
const TIdentValues kCharsets{{"ANSI_CHARSET", ANSI_CHARSET}, {"DEFAULT_CHARSET", DEFAULT_CHARSET}};
const TIdentValues kAlignments{
    {"taLeftJustify", taLeftJustify}, {"taRightJustify", taRightJustify}, {"taCenter", taCenter}};
const TIdentValues kBevels{{"bvNone", bvNone}, {"bvLowered", bvLowered}, {"bvRaised", bvRaised}, {"bvSpace", bvSpace}};
// Panels accept only bsNone and bsSingle, while forms take all six styles in kFormBorderStyles.
const TIdentValues kBorderStyles{{"bsNone", bsNone}, {"bsSingle", bsSingle}};
const TIdentValues kFormBorderStyles{
    {"bsNone", bsNone},     {"bsSingle", bsSingle},         {"bsSizeable", bsSizeable},
    {"bsDialog", bsDialog}, {"bsToolWindow", bsToolWindow}, {"bsSizeToolWin", bsSizeToolWin}};
const TIdentValues kWindowStates{{"wsNormal", wsNormal}, {"wsMinimized", wsMinimized}, {"wsMaximized", wsMaximized}};
const TIdentValues kFormStyles{{"fsNormal", fsNormal}, {"fsStayOnTop", fsStayOnTop}};
const TIdentValues kPositions{{"poDesigned", poDesigned},
                              {"poDefault", poDefault},
                              {"poDefaultPosOnly", poDefaultPosOnly},
                              {"poDefaultSizeOnly", poDefaultSizeOnly},
                              {"poScreenCenter", poScreenCenter},
                              {"poDesktopCenter", poDesktopCenter},
                              {"poMainFormCenter", poMainFormCenter},
                              {"poOwnerFormCenter", poOwnerFormCenter}};
const TIdentValues kComboStyles{{"csDropDown", csDropDown}, {"csSimple", csSimple}, {"csDropDownList", csDropDownList}};
const TIdentValues kScrollStyles{
    {"ssNone", ssNone}, {"ssHorizontal", ssHorizontal}, {"ssVertical", ssVertical}, {"ssBoth", ssBoth}};

// Constraints are copied, one limit is changed through the member pointer, and the whole set is
// written back. For example, "Constraints.MinWidth = 100" changes only MinWidth and keeps the
// other three limits.
void SetConstraint(TControl& control, int TSizeConstraints::*limit, int value)
{
    auto constraints = control.Constraints();
    constraints.*limit = value;
    control.SetConstraints(constraints);
}

void RegisterControl()
{
    // Register returns the kind by reference, so the chained calls below add their properties to
    // it.
    auto& kind = TComponentKind::Register("TControl", "TComponent");
    kind.Integer("Left", &TControl::SetLeft)
        .Integer("Top", &TControl::SetTop)
        .Integer("Width", &TControl::SetWidth)
        .Integer("Height", &TControl::SetHeight)
        .Boolean("Visible", &TControl::SetVisible)
        .Boolean("Enabled", &TControl::SetEnabled)
        .String("Hint", &TControl::SetHint)
        .String("AccessibleName", &TControl::SetAccessibleName)
        .Boolean("ShowHint", &TControl::SetShowHint)
        .Boolean("ParentShowHint", &TControl::SetParentShowHint)
        .Integer("HelpContext", &TControl::SetHelpContext)
        .Enum("Align", kAligns, &TControl::SetAlign)
        .Set("Anchors", kAnchors, &TControl::SetAnchors)
        .Event("OnClick", &TControl::OnClick)
        .Event("OnDblClick", &TControl::OnDblClick)
        .Event("OnMouseDown", &TControl::OnMouseDown)
        .Event("OnMouseMove", &TControl::OnMouseMove)
        .Event("OnMouseUp", &TControl::OnMouseUp)
        .Event("OnResize", &TControl::OnResize)
        .Ignored("PopupMenu", TPropertyType::Reference)
        // Right-to-left layout has no meaning for this program's windows.
        .Ignored("BiDiMode", TPropertyType::Enum, kBiDiModes)
        .Ignored("ParentBiDiMode", TPropertyType::Boolean);
    // Cursor is registered as a custom property because its integer passes through
    // TComponentKind::CheckedInt before reaching SetCursor.
    kind.Custom<TControl>(
        "Cursor", TPropertyType::Integer,
        [](TControl& c, const TPropertyValue& v) { c.SetCursor(TComponentKind::CheckedInt(v.Integer)); }, kCursors);
    // The dotted names match how a description writes nested properties. Each lambda captures its
    // own member pointer, so one loop serves all four limits.
    const std::pair<const char*, int TSizeConstraints::*> limits[] = {
        {"Constraints.MinWidth", &TSizeConstraints::MinWidth},
        {"Constraints.MinHeight", &TSizeConstraints::MinHeight},
        {"Constraints.MaxWidth", &TSizeConstraints::MaxWidth},
        {"Constraints.MaxHeight", &TSizeConstraints::MaxHeight}};
    for (const auto& entry : limits)
        kind.Custom<TControl>(entry.first, TPropertyType::Integer,
                              [limit = entry.second](TControl& c, const TPropertyValue& v) {
                                  SetConstraint(c, limit, TComponentKind::CheckedInt(v.Integer));
                              });
}

void RegisterStandardKindsOnce()
{
    // TComponent is the root, with an empty base name, and publishes only Tag, which every other
    // kind inherits.
    TComponentKind::Register("TComponent", "").Integer("Tag", &TComponent::SetTag);
    RegisterControl();
    // TWinControl adds no colour or font; each control kind below adds them itself through
    // AddColorAndFont.
    TComponentKind::Register("TWinControl", "TControl")
        .Integer("TabOrder", &TWinControl::SetTabOrder)
        .Boolean("TabStop", &TWinControl::SetTabStop)
        .Event("OnEnter", &TWinControl::OnEnter)
        .Event("OnExit", &TWinControl::OnExit)
        // Borders are drawn in the style of the desktop, never in an older 3-D one.
        .Ignored("Ctl3D", TPropertyType::Boolean)
        .Ignored("ParentCtl3D", TPropertyType::Boolean);

    // A form gets its colour and font plus window-level properties such as Caption, the Menu
    // reference, the border style and the client size.
    AddColorAndFont(TComponentKind::Register("TForm", "TWinControl"))
        .String("Caption", &TForm::SetCaption)
        .Reference("Menu", &TForm::SetMenu)
        .Enum("WindowState", kWindowStates, &TForm::SetWindowState)
        .Enum("BorderStyle", kFormBorderStyles, &TForm::SetBorderStyle)
        .Enum("FormStyle", kFormStyles, &TForm::SetFormStyle)
        .Enum("Position", kPositions, &TForm::SetPosition)
        .Boolean("VertScrollBar.Visible", &TForm::SetVertScrollBarVisible)
        .Boolean("HorzScrollBar.Visible", &TForm::SetHorzScrollBarVisible)
        .Boolean("OldCreateOrder", &TForm::SetOldCreateOrder)
        .Integer("PixelsPerInch", &TForm::SetPixelsPerInch)
        .Integer("TextHeight", &TForm::SetTextHeight)
        .Integer("ClientWidth", &TForm::SetClientWidth)
        .Integer("ClientHeight", &TForm::SetClientHeight)
        .Event("OnCreate", &TForm::OnCreate)
        .Event("OnActivate", &TForm::OnActivate)
        .Event("OnDeactivate", &TForm::OnDeactivate)
        .Event("OnShow", &TForm::OnShow)
        .Event("OnClose", &TForm::OnClose);

    // TLabel derives from TControl, not TWinControl, so a label takes no TabOrder, TabStop,
    // OnEnter or OnExit.
    AddColorAndFont(TComponentKind::Register<TLabel>("TLabel", "TControl"))
        .String("Caption", &TLabel::SetCaption)
        .Enum("Alignment", kAlignments, &TLabel::SetAlignment)
        .Boolean("AutoSize", &TLabel::SetAutoSize)
        .Boolean("Transparent", &TLabel::SetTransparent)
        .Boolean("WordWrap", &TLabel::SetWordWrap);
    AddColorAndFont(TComponentKind::Register<TEdit>("TEdit", "TWinControl"))
        .String("Text", &TEdit::SetText)
        .Integer("MaxLength", &TEdit::SetMaxLength)
        .Boolean("ReadOnly", &TEdit::SetReadOnly)
        .Event("OnChange", &TEdit::OnChange)
        .Event("OnKeyPress", &TEdit::OnKeyPress);
    // Lines is given the accessor of the item list rather than a setter, so listed lines go into
    // the list the control returns.
    AddColorAndFont(TComponentKind::Register<TComboBox>("TComboBox", "TWinControl"))
        .Lines("Items", &TComboBox::Items)
        .Integer("ItemIndex", &TComboBox::SetItemIndex)
        .Integer("ItemHeight", &TComboBox::SetItemHeight)
        .Integer("DropDownCount", &TComboBox::SetDropDownCount)
        .Enum("Style", kComboStyles, &TComboBox::SetStyle)
        .String("Text", &TComboBox::SetText)
        .Event("OnChange", &TComboBox::OnChange)
        .Event("OnKeyPress", &TComboBox::OnKeyPress);
    AddColorAndFont(TComponentKind::Register<TMemo>("TMemo", "TWinControl"))
        .Lines("Lines", &TMemo::Lines)
        .Boolean("ReadOnly", &TMemo::SetReadOnly)
        .Enum("ScrollBars", kScrollStyles, &TMemo::SetScrollBars)
        .Boolean("WordWrap", &TMemo::SetWordWrap);
    // TRichEdit publishes no Lines, unlike TMemo.
    AddColorAndFont(TComponentKind::Register<TRichEdit>("TRichEdit", "TWinControl"))
        .Boolean("ReadOnly", &TRichEdit::SetReadOnly)
        .Enum("ScrollBars", kScrollStyles, &TRichEdit::SetScrollBars)
        .Boolean("WordWrap", &TRichEdit::SetWordWrap);
    AddColorAndFont(TComponentKind::Register<TButton>("TButton", "TWinControl"))
        .String("Caption", &TButton::SetCaption)
        .Boolean("Default", &TButton::SetDefault)
        .Boolean("Cancel", &TButton::SetCancel);
    // The panel's BorderStyle uses the two-entry kBorderStyles, not the form's table.
    AddColorAndFont(TComponentKind::Register("TCustomPanel", "TWinControl"))
        .Enum("BevelOuter", kBevels, &TCustomPanel::SetBevelOuter)
        .Enum("BevelInner", kBevels, &TCustomPanel::SetBevelInner)
        .Integer("BevelWidth", &TCustomPanel::SetBevelWidth)
        .Integer("BorderWidth", &TCustomPanel::SetBorderWidth)
        .Enum("BorderStyle", kBorderStyles, &TCustomPanel::SetBorderStyle)
        .Boolean("FullRepaint", &TCustomPanel::SetFullRepaint)
        // Only where the layer alone decides the size: a form's comes from
        // the window manager too, which a handler could not overrule.
        .Event("OnCanResize", &TControl::OnCanResize)
        .Event("OnConstrainedResize", &TControl::OnConstrainedResize);

    // The main menu publishes nothing of its own beyond the inherited Tag.
    TComponentKind::Register<TMainMenu>("TMainMenu", "TComponent");
    // Subitems are no property here: an item nested in a description reaches its parent through
    // SetParentComponent.
    TComponentKind::Register<TMenuItem>("TMenuItem", "TComponent")
        .String("Caption", &TMenuItem::SetCaption)
        .Boolean("Checked", &TMenuItem::SetChecked)
        .Boolean("Enabled", &TMenuItem::SetEnabled)
        .Boolean("Visible", &TMenuItem::SetVisible)
        .Event("OnClick", &TMenuItem::OnClick);

    // The JPEG picture kind registers itself.
    TJPEGImage::Register();
}

} // namespace

// The Font properties are custom because they set fields of the control's Font object rather than
// of the control. Height and Charset pass through CheckedInt, while Color and Style are cast
// straight from the integer, with Style taking the kFontStyles set. The same kind is returned, so
// callers go on chaining their own properties.
TComponentKind& AddColorAndFont(TComponentKind& kind)
{
    kind.Color("Color", &TControl::SetColor)
        .Boolean("ParentColor", &TControl::SetParentColor)
        .Boolean("ParentFont", &TControl::SetParentFont)
        .Custom<TControl>("Font.Name", TPropertyType::String,
                          [](TControl& c, const TPropertyValue& v) { c.Font().SetName(v.Text); })
        .Custom<TControl>(
            "Font.Height", TPropertyType::Integer,
            [](TControl& c, const TPropertyValue& v) { c.Font().SetHeight(TComponentKind::CheckedInt(v.Integer)); })
        .Custom<TControl>(
            "Font.Color", TPropertyType::Color,
            [](TControl& c, const TPropertyValue& v) { c.Font().SetColor(static_cast<TColor>(v.Integer)); })
        .Custom<TControl>(
            "Font.Style", TPropertyType::Set,
            [](TControl& c, const TPropertyValue& v) { c.Font().SetStyle(static_cast<TFontStyles>(v.Integer)); },
            kFontStyles)
        .Custom<TControl>(
            "Font.Charset", TPropertyType::Integer,
            [](TControl& c, const TPropertyValue& v) { c.Font().SetCharset(TComponentKind::CheckedInt(v.Integer)); },
            kCharsets);
    return kind;
}

void RegisterStandardKinds()
{
    // The comma operator runs the registration and then yields true for the function-local static,
    // which C++ initialises only once. If registration throws, the static stays uninitialised, and
    // the next call tries again.
    static const bool registered = (RegisterStandardKindsOnce(), true);
    (void)registered;
}
