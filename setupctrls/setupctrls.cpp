/*
 * Registers the setup controls' component kinds so that stored forms can create them by class name
 * and set their properties. Each registration names a parent kind and republishes a chosen list of
 * that parent's properties. It then binds each new property by name to a setter, accessor or event
 * field according to its type, and enum and set properties read their identifiers through the
 * tables below. RegisterSetupControls is the only entry point; it completes the whole sequence
 * once per process, registering the standard kinds before the setup kinds that name them as
 * parents.
 */
#include "setupctrls/setupctrls.h"

#include "gui/description/componentkind.h"
#include "gui/forms/mainmenu.h"
#include "gui/forms/standardkinds.h"
#include "setupctrls/boardhighlight.h"
#include "setupctrls/boardimage.h"
#include "setupctrls/radiopanel.h"
#include "setupctrls/setupsupporter.h"
#include "setupctrls/twojumper.h"

namespace {

// Each table pairs the identifier text written in a stored form with the enum value handed to the
// setter, so a HighlightType of "htSettings" arrives as htSettings.
const TIdentValues kHighlightTypes{
    {"htOptions", htOptions}, {"htSettings", htSettings}, {"htCalibration", htCalibration}};
const TIdentValues kOrientations{{"otUp", otUp}, {"otDown", otDown}, {"otLeft", otLeft}, {"otRight", otRight}};
// Anchors are read as a set, so any combination of these four identifiers may appear together, as
// FinalAnchors uses them.
const TIdentValues kAnchorKinds{{"akLeft", akLeft}, {"akTop", akTop}, {"akRight", akRight}, {"akBottom", akBottom}};
// The jumper draws only these two styles differently: bsSingle gives a black outline, and bsNone
// an outline in the fill colour.
const TIdentValues kBorderStyles{{"bsNone", bsNone}, {"bsSingle", bsSingle}};

void RegisterBoardImage()
{
    // A panel that shows neither colour, caption nor bevel.
    TComponentKind::Register<TBoardImage>("TBoardImage", "TCustomPanel")
        .PublishInherited(
            {"Tag",         "Left",    "Top",     "Width",       "Height",      "Cursor",         "Hint",
             "HelpContext", "Align",   "Anchors", "Constraints", "Enabled",     "ParentShowHint", "PopupMenu",
             "ShowHint",    "Visible", "OnClick", "OnDblClick",  "OnMouseDown", "OnMouseMove",    "OnMouseUp"})
        .Reference("First", &TBoardImage::SetFirst)
        .Reference("Menu", &TBoardImage::SetMenu)
        .Boolean("CenterOnForm", &TBoardImage::SetCenterOnForm)
        .Boolean("Scale", &TBoardImage::SetScale)
        .Boolean("AutoSize", &TBoardImage::SetAutoSize)
        .Boolean("Center", &TBoardImage::SetCenter)
        .Boolean("Stretch", &TBoardImage::SetStretch)
        .Boolean("Transparent", &TBoardImage::SetTransparent)
        .Custom<TBoardImage>("Picture", TPropertyType::Binary, [](TBoardImage& image, const TPropertyValue& value) {
            // The binary property arrives as raw bytes; they are decoded into a local picture
            // first, which is then given to the image through its setter.
            TPicture picture;
            picture.LoadFromData(*value.Bytes);
            image.SetPicture(picture);
        });
}

// Lines is bound to the panel's Lines accessor rather than to a setter, and the three events are
// bound to the panel's event fields.
void RegisterRadioPanel()
{
    // FinalAnchors takes the place of Anchors, and the panel has no caption
    // and no font of its own.
    TComponentKind::Register<TRadioPanel>("TRadioPanel", "TCustomPanel")
        .PublishInherited({"Tag",
                           "Left",
                           "Top",
                           "Width",
                           "Height",
                           "Cursor",
                           "Hint",
                           "HelpContext",
                           "Align",
                           "BevelInner",
                           "BevelOuter",
                           "BevelWidth",
                           "BiDiMode",
                           "BorderWidth",
                           "BorderStyle",
                           "Color",
                           "Constraints",
                           "Ctl3D",
                           "Enabled",
                           "FullRepaint",
                           "ParentBiDiMode",
                           "ParentColor",
                           "ParentCtl3D",
                           "ParentFont",
                           "ParentShowHint",
                           "PopupMenu",
                           "ShowHint",
                           "TabOrder",
                           "TabStop",
                           "Visible",
                           "OnCanResize",
                           "OnClick",
                           "OnConstrainedResize",
                           "OnDblClick",
                           "OnEnter",
                           "OnExit",
                           "OnMouseDown",
                           "OnMouseMove",
                           "OnMouseUp",
                           "OnResize"})
        .Boolean("RadioEnabled", &TRadioPanel::SetRadioEnabled)
        .Lines("Lines", &TRadioPanel::Lines)
        .Integer("MemoHeight", &TRadioPanel::SetMemoHeight)
        .Set("FinalAnchors", kAnchorKinds, &TRadioPanel::SetFinalAnchors)
        .Event("OnRadioChange", &TRadioPanel::OnRadioChange)
        .Event("OnActivate", &TRadioPanel::OnActivate)
        .Event("OnDeactivate", &TRadioPanel::OnDeactivate);
}

void RegisterHighlightAndJumper()
{
    // The highlight registers under TControl, so a form can set only the listed inherited
    // properties and its four own ones; RadioPanel refers to another component by reference.
    TComponentKind::Register<TBoardHighlight>("TBoardHighlight", "TControl")
        .PublishInherited({"Tag", "Left", "Top", "Width", "Height", "Align", "Anchors", "Enabled", "Constraints",
                           "ParentShowHint", "ShowHint", "Visible", "OnClick", "OnMouseDown", "OnMouseMove",
                           "OnMouseUp"})
        .Boolean("CreatePopup", &TBoardHighlight::SetCreatePopup)
        .Enum("HighlightType", kHighlightTypes, &TBoardHighlight::SetHighlightType)
        .Reference("RadioPanel", &TBoardHighlight::SetRadioPanel)
        .String("Title", &TBoardHighlight::SetTitle);
    // Besides the highlight's list, the jumper also republishes Cursor and Hint. Its colours,
    // orientation and border style go through setters that repaint only when the value changes.
    TComponentKind::Register<TTwoJumper>("TTwoJumper", "TControl")
        .PublishInherited({"Tag", "Left", "Top", "Width", "Height", "Cursor", "Hint", "Align", "Anchors", "Enabled",
                           "Constraints", "ParentShowHint", "ShowHint", "Visible", "OnClick", "OnMouseDown",
                           "OnMouseMove", "OnMouseUp"})
        .Boolean("Closed", &TTwoJumper::SetClosed)
        .Color("BaseColor", &TTwoJumper::SetBaseColor)
        .Color("PinColor", &TTwoJumper::SetPinColor)
        .Color("JumperColor", &TTwoJumper::SetJumperColor)
        .Enum("Orientation", kOrientations, &TTwoJumper::SetOrientation)
        .Enum("BorderStyle", kBorderStyles, &TTwoJumper::SetBorderStyle);
}

void RegisterSetupSupporter()
{
    // The supporter registers under TComponent and republishes nothing inherited, so a form can
    // set only these seven texts and switches.
    TComponentKind::Register<TSetupSupporter>("TSetupSupporter", "TComponent")
        .String("CompanyName", &TSetupSupporter::SetCompanyName)
        .String("CardNameA", &TSetupSupporter::SetCardNameA)
        .String("CardNameB", &TSetupSupporter::SetCardNameB)
        .Boolean("UseCardNameB", &TSetupSupporter::SetUseCardNameB)
        .String("CallHow", &TSetupSupporter::SetCallHow)
        .Boolean("MultiPort", &TSetupSupporter::SetMultiPort)
        .Boolean("bSeries", &TSetupSupporter::SetbSeries);
}

void RegisterOnce()
{
    // Standard kinds come first, since the kinds below name standard parents such as TCustomPanel
    // and TControl.
    RegisterStandardKinds();
    RegisterBoardImage();
    RegisterRadioPanel();
    RegisterHighlightAndJumper();
    RegisterSetupSupporter();
}

} // namespace

void RegisterSetupControls()
{
    // A function-local static is initialised once, even when several threads call at the same
    // time; the comma operator runs the registration and then stores true. If a registration
    // throws, the static stays uninitialised and the next call runs the whole sequence again.
    static const bool registered = (RegisterOnce(), true);
    (void)registered;
}
