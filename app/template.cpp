/*
 * Builds the main window from the board description and keeps its two jumper panels in step with
 * their boxes. The constructor publishes fields and handlers by name before loading the
 * description, so loading can set each field and bind each handler the description names. On the
 * base-address panel, an edit of the text box decodes into the states of five jumpers made on
 * first entry, and a jumper click rebuilds the text. On the IRQ panel, eleven described jumpers
 * are tagged with their index in the combo box, so either side drives the other. The global tables
 * are filled by the panels' enter handlers and emptied when the window goes.
 */
#include "app/template.h"

#include <string>

#include "app/baseaddress.h"
#include "app/irqlevel.h"

#include "gui/description/componentkind.h"
#include "gui/forms/application.h"
#include "gui/forms/resources.h"

TMainForm* MainForm = nullptr;
std::array<TTwoJumper*, 11> IRQJumpers{};
std::array<TTwoJumper*, 5> BaseJumpers{};
std::array<TLabel*, 5> BaseJumperLabels{};

TMainForm::TMainForm(TComponent* owner) : TForm(owner)
{
    PublishFields();
    PublishHandlers();
    LoadFromDescription(ReadResourceText("board/template.desc"));
}

TMainForm::~TMainForm()
{
    // Emptying the tables makes BaseJumpers[0] and IRQJumpers[0] null again, so the enter handlers
    // of a later window set up their panels anew instead of keeping pointers to controls that went
    // with this one.
    IRQJumpers.fill(nullptr);
    BaseJumpers.fill(nullptr);
    BaseJumperLabels.fill(nullptr);
}

void TMainForm::Register() { TComponentKind::Register("TMainForm", "TForm"); }

void TMainForm::PublishFields()
{
    Published().PublishField("MainMenu1", MainMenu1);
    Published().PublishField("File1", File1);
    Published().PublishField("Help1", Help1);
    Published().PublishField("Howtousethisprogram1", Howtousethisprogram1);
    Published().PublishField("Exit2", Exit2);
    Published().PublishField("TechnicalSupport1", TechnicalSupport1);
    Published().PublishField("BoardImage1", BoardImage1);
    Published().PublishField("SetSup", SetSup);
    Published().PublishField("BasePanel", BasePanel);
    Published().PublishField("BaseEdit", BaseEdit);
    Published().PublishField("IRQPanel", IRQPanel);
    Published().PublishField("Label32", Label32);
    Published().PublishField("Label33", Label33);
    Published().PublishField("Label34", Label34);
    Published().PublishField("Label35", Label35);
    Published().PublishField("Label36", Label36);
    Published().PublishField("Label37", Label37);
    Published().PublishField("Label1", Label1);
    Published().PublishField("Label2", Label2);
    Published().PublishField("Label3", Label3);
    Published().PublishField("Label4", Label4);
    Published().PublishField("Label5", Label5);
    Published().PublishField("IRQBox", IRQBox);
    Published().PublishField("BaseHighlight", BaseHighlight);
    Published().PublishField("IRQHighlight", IRQHighlight);
    Published().PublishField("IRQ5", IRQ5);
    Published().PublishField("IRQ0", IRQ0);
    Published().PublishField("IRQ1", IRQ1);
    Published().PublishField("IRQ4", IRQ4);
    Published().PublishField("IRQ3", IRQ3);
    Published().PublishField("IRQ2", IRQ2);
    Published().PublishField("IRQ10", IRQ10);
    Published().PublishField("IRQ9", IRQ9);
    Published().PublishField("IRQ8", IRQ8);
    Published().PublishField("IRQ7", IRQ7);
    Published().PublishField("IRQ6", IRQ6);
    Published().PublishField("UpgradePanel", UpgradePanel);
    Published().PublishField("Label7", Label7);
    Published().PublishField("WarningHighlight", WarningHighlight);
    Published().PublishField("PPI2Highlight", PPI2Highlight);
    Published().PublishField("BoardHighlight2", BoardHighlight2);
    Published().PublishField("PPIPanel1", PPIPanel1);
    Published().PublishField("PPIPanel2", PPIPanel2);
    Published().PublishField("CTRHighlight", CTRHighlight);
    Published().PublishField("CTRPanel", CTRPanel);
    Published().PublishField("BaseFeedbackLabel", BaseFeedbackLabel);
}

void TMainForm::PublishHandlers()
{
    // Wraps a member handler in a notify event that calls it through the pointer to member, so a
    // virtual handler still reaches an override.
    const auto notify = [this](void (TMainForm::*handler)(TObject*)) {
        return TPublishedHandler(TNotifyEvent([this, handler](TObject* sender) { (this->*handler)(sender); }));
    };
    Published().PublishHandler("Howtousethisprogram1Click", notify(&TMainForm::Howtousethisprogram1Click));
    Published().PublishHandler("Exit2Click", notify(&TMainForm::Exit2Click));
    Published().PublishHandler("TechnicalSupport1Click", notify(&TMainForm::TechnicalSupport1Click));
    // Wrapped by hand: this handler takes the key by reference so that it can change or swallow
    // it, which the notify signature cannot carry.
    Published().PublishHandler(
        "BaseEditKeyPress",
        TPublishedHandler(TKeyPressEvent([this](TObject* sender, TKeyChar& key) { BaseEditKeyPress(sender, key); })));
    Published().PublishHandler("IRQPanelEnter", notify(&TMainForm::IRQPanelEnter));
    Published().PublishHandler("IRQJumperClick", notify(&TMainForm::IRQJumperClick));
    Published().PublishHandler("IRQBoxChange", notify(&TMainForm::IRQBoxChange));
    Published().PublishHandler("BasePanelEnter", notify(&TMainForm::BasePanelEnter));
    Published().PublishHandler("BaseEditChange", notify(&TMainForm::BaseEditChange));
    Published().PublishHandler("FormCreate", notify(&TMainForm::FormCreate));
}

void TMainForm::FormCreate(TObject*)
{
    // Idle processing goes to the setup supporter; this assignment replaces any earlier OnIdle.
    Application->OnIdle = [this](TObject* sender, bool& done) { SetSup->AppIdle(sender, done); };
    // The IRQ panel's labels give only the line's number.
    for (int i = 0; i < IRQPanel->ControlCount(); ++i)
        if (auto* jumper = dynamic_cast<TTwoJumper*>(IRQPanel->Controls(i))) jumper->SetNamePrefix("IRQ ");
}

void TMainForm::Exit2Click(TObject*) { Close(); }

void TMainForm::Howtousethisprogram1Click(TObject*)
{
    // HelpForm may give null, and then the menu item does nothing.
    if (auto* help = SetSup->HelpForm()) help->SetVisible(true);
}

void TMainForm::TechnicalSupport1Click(TObject*)
{
    if (auto* tech = SetSup->TechForm()) tech->SetVisible(true);
}

// Base-address panel.

// The jumpers and their labels come with the first entry into the panel,
// closed in the pattern of the box's first text, 300.
void TMainForm::BasePanelEnter(TObject*)
{
    if (BaseJumpers[0]) return;
    for (int n = kLowestAddressLine; n <= kHighestAddressLine; ++n) {
        const int k = n - kLowestAddressLine;
        const int top = 24 + 17 * k;
        BaseJumpers[k] = MakeBaseJumper(n, top);
        BaseJumperLabels[k] = MakeBaseJumperLabel(n, top);
    }
}

TTwoJumper* TMainForm::MakeBaseJumper(int line, int top)
{
    auto* jumper = new TTwoJumper(this);
    jumper->SetOrientation(otUp);
    // The Tag is the address line, which BaseJumperClick uses as the bit number.
    jumper->SetTag(line);
    jumper->SetLeft(100);
    jumper->SetTop(top);
    jumper->SetClosed(line < 8); // before it stands on the panel: nothing changed there
    jumper->SetParent(BasePanel);
    jumper->OnClick = [this](TObject* sender) { BaseJumperClick(sender); };
    return jumper;
}

TLabel* TMainForm::MakeBaseJumperLabel(int line, int top)
{
    auto* label = new TLabel(this);
    label->SetParent(BasePanel);
    // The panel's effective font is copied before the style changes, so only boldness differs from
    // it.
    label->Font().Assign(BasePanel->EffectiveFont());
    label->Font().SetStyle(fsBold);
    label->SetAlignment(taCenter);
    label->SetAutoSize(true);
    label->SetLeft(140);
    label->SetTop(top);
    // Appended, not "A" + ...: GCC 12 warns falsely (-Wrestrict) on that at -O2.
    std::string caption = "A";
    caption += std::to_string(line);
    label->SetCaption(caption);
    return label;
}

// Changed in place: a to f become upper case, and any key other than a hex digit or Backspace
// becomes 0.
void TMainForm::BaseEditKeyPress(TObject*, TKeyChar& key) { key = FilterAddressKey(key); }

// A text that does not parse shows only as the grey box: the feedback and
// the jumpers keep the last address that did.
void TMainForm::BaseEditChange(TObject*)
{
    const auto decoded = DecodeBaseAddress(BaseEdit->Text());
    if (!decoded) {
        BaseEdit->SetParentColor(true);
        return;
    }
    // What the box's text decodes to, when that differs, is news beside the box.
    if (decoded->feedback != BaseFeedbackLabel->Caption()) AnnounceAccessibleNotice(*BasePanel, decoded->feedback);
    BaseFeedbackLabel->SetCaption(decoded->feedback);
    for (int n = kHighestAddressLine; n >= kLowestAddressLine; --n)
        if (auto* jumper = BaseJumpers[n - kLowestAddressLine]) jumper->SetClosed((decoded->address >> n & 1u) == 0);
    // Undoes the parent colour that a failing text set.
    BaseEdit->SetColor(clWindow);
}

void TMainForm::BaseJumperClick(TObject*)
{
    unsigned address = 0;
    for (auto* jumper : BaseJumpers)
        if (jumper && !jumper->Closed()) address |= 1u << jumper->Tag();
    BaseEdit->SetText(AddressText(address));
    BaseEdit->SetSelStart(0);
    // The address never exceeds 0x3E0, so three characters cover the whole text.
    BaseEdit->SetSelLength(3);
    // Announces the box's name and new text, since the change came from a jumper and not from
    // typing in the box.
    AnnounceAccessibleNotice(*BasePanel, BaseEdit->AccessibleName() + " " + BaseEdit->Text());
}

// IRQ-level panel.

void TMainForm::IRQPanelEnter(TObject*)
{
    if (IRQJumpers[0]) return;
    // First entry only: the described jumpers go into table order, each tagged with its box index
    // (entry 0 gets Tag 1), and the box starts at "None".
    IRQJumpers = {IRQ0, IRQ1, IRQ2, IRQ3, IRQ4, IRQ5, IRQ6, IRQ7, IRQ8, IRQ9, IRQ10};
    for (int entry = 0; entry < kIrqJumperCount; ++entry) IRQJumpers[entry]->SetTag(IrqJumperTag(entry));
    IRQBox->SetItemIndex(0);
}

void TMainForm::IRQBoxChange(TObject*)
{
    // A jumper closes only when its Tag equals the selected index; with index 4 only entry 3
    // closes, and 0 or -1 open them all. Entries not yet filled are skipped.
    for (int entry = 0; entry < kIrqJumperCount; ++entry)
        if (auto* jumper = IRQJumpers[entry])
            jumper->SetClosed(IrqJumperClosed(IrqJumperTag(entry), IRQBox->ItemIndex()));
}

void TMainForm::IRQJumperClick(TObject* sender)
{
    auto* jumper = dynamic_cast<TTwoJumper*>(sender);
    if (!jumper) return;
    // The jumper's state after the click picks the index: closed selects its own Tag, open selects
    // "None".
    IRQBox->SetItemIndex(IrqItemAfterClick(jumper->Tag(), jumper->Closed()));
    AnnounceAccessibleNotice(*IRQPanel, IRQBox->AccessibleName() + " " + IRQBox->Text());
    // Called directly so the other jumpers follow the new index, opening any that was closed
    // before.
    IRQBoxChange(sender);
}
