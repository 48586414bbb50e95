/*
 * Checks that constructing TMainForm builds the window its description lays out: every owned
 * component in creation order with its class, visual parent and bounds, the child order of each
 * container, each record's property values, the event bindings and the global jumper tables. The
 * expectations live in tables (kRecords, kValues, kBindings) that each test walks under
 * SCOPED_TRACE, so a failure names the record it concerns. ParentName turns any component into the
 * parent name the description gives it. TSpyMainForm overrides every handler, so a fired event can
 * be matched to the handler and sender it reached. Each test builds its own form with Application
 * as owner.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "app/template.h"
#include "gui/forms/application.h"

namespace {

// The unique_ptr destroys the form when the test ends.
std::unique_ptr<TMainForm> LoadMainForm() { return std::make_unique<TMainForm>(Application); }

// Returns the parent name the description records, which depends on the kind of component: menu
// items use their parent item, controls use their visual parent, and anything else uses its owner.
std::string ParentName(TComponent* component)
{
    if (auto* item = dynamic_cast<TMenuItem*>(component)) {
        auto* parent = item->Parent();
        if (parent && !parent->Parent()) { // the root of a menu: name the menu
            // A top-level item's parent is the menu's root item, so the owner's components are
            // scanned for the TMainMenu whose Items() is that root. For example, File1's parent is
            // MainMenu1's root, so this returns MainMenu1.
            for (int i = 0; i < component->Owner()->ComponentCount(); ++i)
                if (auto* menu = dynamic_cast<TMainMenu*>(component->Owner()->Components(i));
                    menu && menu->Items() == parent)
                    return menu->Name();
        }
        // Deeper items name their parent item. An item with no parent yields an empty string,
        // which matches no record.
        return parent ? parent->Name() : "";
    }
    // Controls report their visual Parent, not their owner, so BaseEdit gives BasePanel even
    // though the form owns it.
    if (auto* control = dynamic_cast<TControl*>(component)) return control->Parent() ? control->Parent()->Name() : "";
    // Non-visual components such as MainMenu1 and SetSup fall back to their owner, the form, which
    // gives MainForm.
    return component->Owner()->Name();
}

// One row of the expected component list: name, class name, the name ParentName should return, and
// bounds.
struct TRecordCase {
    const char* name;
    const char* kind;
    const char* parent;
    TRect bounds; // empty where the record has none
};

// Rows are in the order the form must hold its components, each container followed by its children
// before its next sibling, so index i here matches Components(i). Bounds take left, top, width and
// height. Menus and the supporter carry an empty rect.
const TRecordCase kRecords[] = {
    {"BoardImage1", "TBoardImage", "MainForm", Bounds(238, 82, 499, 542)},
    {"BaseHighlight", "TBoardHighlight", "BoardImage1", Bounds(314, 261, 31, 84)},
    {"IRQHighlight", "TBoardHighlight", "BoardImage1", Bounds(393, 186, 31, 152)},
    {"WarningHighlight", "TBoardHighlight", "BoardImage1", Bounds(284, 220, 19, 111)},
    {"PPI2Highlight", "TBoardHighlight", "BoardImage1", Bounds(75, 4, 323, 71)},
    {"BoardHighlight2", "TBoardHighlight", "BoardImage1", Bounds(62, 470, 337, 71)},
    {"CTRHighlight", "TBoardHighlight", "BoardImage1", Bounds(10, 359, 33, 70)},
    {"BasePanel", "TRadioPanel", "MainForm", Bounds(272, 112, 177, 153)},
    {"BaseFeedbackLabel", "TLabel", "BasePanel", Bounds(8, 80, 73, 17)},
    {"BaseEdit", "TEdit", "BasePanel", Bounds(24, 52, 41, 21)},
    {"IRQPanel", "TRadioPanel", "MainForm", Bounds(96, 195, 282, 230)},
    {"Label32", "TLabel", "IRQPanel", Bounds(190, 94, 6, 13)},
    {"Label33", "TLabel", "IRQPanel", Bounds(190, 77, 6, 13)},
    {"Label34", "TLabel", "IRQPanel", Bounds(190, 60, 6, 13)},
    {"Label35", "TLabel", "IRQPanel", Bounds(190, 43, 6, 13)},
    {"Label36", "TLabel", "IRQPanel", Bounds(190, 26, 6, 13)},
    {"Label37", "TLabel", "IRQPanel", Bounds(190, 195, 6, 13)},
    {"Label1", "TLabel", "IRQPanel", Bounds(186, 111, 12, 13)},
    {"Label2", "TLabel", "IRQPanel", Bounds(186, 128, 12, 13)},
    {"Label3", "TLabel", "IRQPanel", Bounds(186, 145, 12, 13)},
    {"Label4", "TLabel", "IRQPanel", Bounds(186, 162, 12, 13)},
    {"Label5", "TLabel", "IRQPanel", Bounds(186, 179, 12, 13)},
    {"IRQ5", "TTwoJumper", "IRQPanel", Bounds(208, 192, 34, 17)},
    {"IRQ0", "TTwoJumper", "IRQPanel", Bounds(208, 23, 34, 18)},
    {"IRQ1", "TTwoJumper", "IRQPanel", Bounds(208, 40, 34, 18)},
    {"IRQ4", "TTwoJumper", "IRQPanel", Bounds(208, 91, 34, 18)},
    {"IRQ3", "TTwoJumper", "IRQPanel", Bounds(208, 74, 34, 18)},
    {"IRQ2", "TTwoJumper", "IRQPanel", Bounds(208, 57, 34, 18)},
    {"IRQ10", "TTwoJumper", "IRQPanel", Bounds(208, 108, 34, 18)},
    {"IRQ9", "TTwoJumper", "IRQPanel", Bounds(208, 125, 34, 18)},
    {"IRQ8", "TTwoJumper", "IRQPanel", Bounds(208, 142, 34, 18)},
    {"IRQ7", "TTwoJumper", "IRQPanel", Bounds(208, 159, 34, 17)},
    {"IRQ6", "TTwoJumper", "IRQPanel", Bounds(208, 175, 34, 18)},
    {"IRQBox", "TComboBox", "IRQPanel", Bounds(32, 93, 105, 21)},
    {"UpgradePanel", "TRadioPanel", "MainForm", Bounds(248, 24, 169, 73)},
    {"Label7", "TLabel", "UpgradePanel", Bounds(56, 24, 72, 20)},
    {"PPIPanel1", "TRadioPanel", "MainForm", Bounds(752, 480, 194, 9)},
    {"PPIPanel2", "TRadioPanel", "MainForm", Bounds(656, 24, 194, 9)},
    {"CTRPanel", "TRadioPanel", "MainForm", Bounds(56, 120, 194, 9)},
    {"MainMenu1", "TMainMenu", "MainForm", {}},
    {"File1", "TMenuItem", "MainMenu1", {}},
    {"Exit2", "TMenuItem", "File1", {}},
    {"Help1", "TMenuItem", "MainMenu1", {}},
    {"Howtousethisprogram1", "TMenuItem", "Help1", {}},
    {"TechnicalSupport1", "TMenuItem", "Help1", {}},
    {"SetSup", "TSetupSupporter", "MainForm", {}},
};

TEST(MainForm, CreatesEveryRecordInOrderWithItsKindParentAndBounds)
{
    const auto form = LoadMainForm();
    // The count is asserted first so that indexing kRecords by i below never runs past the table.
    ASSERT_EQ(form->ComponentCount(), static_cast<int>(std::size(kRecords)));
    for (int i = 0; i < form->ComponentCount(); ++i) {
        const auto& c = kRecords[i];
        SCOPED_TRACE(c.name);
        auto* component = form->Components(i);
        EXPECT_EQ(component->Name(), c.name) << "records are created depth first, in order";
        EXPECT_EQ(component->ClassName(), c.kind);
        EXPECT_EQ(ParentName(component), c.parent);
        // No component may still be loading once the constructor has returned.
        EXPECT_FALSE(component->Loading());
        // Only controls have bounds, and rows with an empty rect skip the check, so menu rows are
        // never compared.
        if (auto* control = dynamic_cast<TControl*>(component); control && !c.bounds.IsEmpty()) {
            EXPECT_EQ(control->BoundsRect(), c.bounds);
        }
    }
}

// Collects the names of parent's direct child controls in Controls() index order, so whole child
// lists can be compared.
std::vector<std::string> ChildNames(TWinControl& parent)
{
    std::vector<std::string> names;
    for (int i = 0; i < parent.ControlCount(); ++i) names.push_back(parent.Controls(i)->Name());
    return names;
}

TEST(MainForm, KeepsTheChildOrderOfTheDescription)
{
    const auto f = LoadMainForm();
    EXPECT_EQ(ChildNames(*f), (std::vector<std::string>{"BoardImage1", "BasePanel", "IRQPanel", "UpgradePanel",
                                                        "PPIPanel1", "PPIPanel2", "CTRPanel"}));
    EXPECT_EQ(ChildNames(*f->BoardImage1),
              (std::vector<std::string>{"BaseHighlight", "IRQHighlight", "WarningHighlight", "PPI2Highlight",
                                        "BoardHighlight2", "CTRHighlight"}));
    EXPECT_EQ(ChildNames(*f->BasePanel), (std::vector<std::string>{"BaseFeedbackLabel", "BaseEdit"}));
    // Only the last child is checked here: IRQBox must come after all eleven labels and eleven
    // jumpers.
    EXPECT_EQ(ChildNames(*f->IRQPanel).back(), "IRQBox");
    // Count on a menu item counts its sub-items.
    EXPECT_EQ(f->File1->Count(), 1) << "File holds Exit alone";
    // The menu root holds exactly File1 and Help1.
    EXPECT_EQ(f->MainMenu1->Items()->Count(), 2);
}

// Each row checks the values of one record that matter.
struct TValueCase {
    const char* what;
    // Runs the expectations for one group against an already built form; it neither builds nor
    // destroys the form.
    std::function<void(TMainForm&)> check;
};

// Checks a board circle's kind, the panel its popup shows, its popup title with its & marker, and
// that CreatePopup is set.
void ExpectHighlight(TBoardHighlight* circle, THighlightType type, TRadioPanel* panel, const char* title)
{
    EXPECT_EQ(circle->HighlightType(), type);
    EXPECT_EQ(circle->RadioPanel(), panel);
    EXPECT_EQ(circle->Title(), title);
    EXPECT_TRUE(circle->CreatePopup());
}

// Checks the properties all six radio panels share, taking as arguments only those that differ:
// tab order, help lines and whether an entry handler is bound.
void ExpectPanel(TRadioPanel* panel, int tabOrder, std::vector<std::string> lines, bool hasEnter)
{
    EXPECT_FALSE(panel->Visible());
    EXPECT_EQ(panel->TabOrder(), tabOrder);
    EXPECT_EQ(panel->BevelOuter(), bvNone);
    EXPECT_EQ(panel->Lines().Lines(), lines);
    // 58 is also the height of the popup's StatusMemo that popup_test lays out.
    EXPECT_EQ(panel->MemoHeight(), 58);
    EXPECT_FALSE(panel->RadioEnabled());
    EXPECT_EQ(panel->FinalAnchors(), akLeft | akTop);
    EXPECT_EQ(panel->Color(), clBtnFace);
    EXPECT_TRUE(panel->ParentFont());
    // Converting OnEnter to bool tells whether any handler is bound.
    EXPECT_EQ(static_cast<bool>(panel->OnEnter), hasEnter);
    EXPECT_TRUE(panel->Caption().empty());
}

// One row per group of records. GivesEveryRecordItsValues runs every row on one shared form, so a
// row must not change that form.
const TValueCase kValues[] = {
    {"main window",
     [](TMainForm& f) {
         EXPECT_EQ(f.Name(), "MainForm");
         EXPECT_EQ(f.Caption(), "Setup");
         EXPECT_EQ(f.Color(), clWhite);
         EXPECT_EQ(f.WindowState(), wsMaximized);
         EXPECT_FALSE(f.VertScrollBarVisible());
         EXPECT_EQ(f.Align(), alClient);
         EXPECT_EQ(f.Menu(), f.MainMenu1);
         EXPECT_FALSE(f.OldCreateOrder());
         EXPECT_EQ(f.PixelsPerInch(), 96);
         EXPECT_EQ(f.TextHeight(), 13);
         EXPECT_EQ(f.Font().Name(), "MS Sans Serif");
         EXPECT_EQ(f.Font().Height(), -11);
         EXPECT_EQ(f.Font().Color(), clWindowText);
         EXPECT_EQ(f.Font().Style(), 0u);
         EXPECT_EQ(f.Font().Charset(), DEFAULT_CHARSET);
     }},
    {"board image",
     [](TMainForm& f) {
         EXPECT_EQ(f.BoardImage1->First(), f.BaseHighlight) << "resolved although created later";
         EXPECT_EQ(f.BoardImage1->Menu(), f.MainMenu1);
         EXPECT_FALSE(f.BoardImage1->AutoSize());
         EXPECT_TRUE(f.BoardImage1->Stretch());
         EXPECT_TRUE(f.BoardImage1->Scale());
         EXPECT_TRUE(f.BoardImage1->CenterOnForm());
         EXPECT_FALSE(f.BoardImage1->Center());
         EXPECT_FALSE(f.BoardImage1->Transparent());
         // The picture's own size differs from the control's bounds in kRecords, so this checks
         // the loaded image rather than the control.
         EXPECT_EQ(f.BoardImage1->Picture().Width(), 600);
         EXPECT_EQ(f.BoardImage1->Picture().Height(), 652);
         EXPECT_EQ(f.BoardImage1->Picture().Graphic()->ClassName(), "TJPEGImage");
     }},
    {"circles",
     [](TMainForm& f) {
         ExpectHighlight(f.BaseHighlight, htSettings, f.BasePanel, "&Base Address");
         ExpectHighlight(f.IRQHighlight, htSettings, f.IRQPanel, "&IRQ Level");
         ExpectHighlight(f.WarningHighlight, htSettings, f.UpgradePanel, "&Upgrade Connector");
         // The pairings are checked as the description sets them: PPI2Highlight opens PPIPanel2
         // titled PPI 1, and BoardHighlight2 opens PPIPanel1 titled PPI 0.
         ExpectHighlight(f.PPI2Highlight, htOptions, f.PPIPanel2, "PPI 1 Connector");
         ExpectHighlight(f.BoardHighlight2, htOptions, f.PPIPanel1, "PPI &0 Connector");
         ExpectHighlight(f.CTRHighlight, htOptions, f.CTRPanel, "Counter/Timer Connector");
         // Only BoardHighlight2 carries size constraints.
         EXPECT_EQ(f.BoardHighlight2->Constraints().MaxWidth, 400);
         EXPECT_EQ(f.BoardHighlight2->Constraints().MaxHeight, 400);
     }},
    {"panels",
     [](TMainForm& f) {
         // Tab orders run from 1 to 6 in creation order. Only the base and IRQ panels bind an
         // entry handler, and kBindings fires it.
         ExpectPanel(
             f.BasePanel, 1,
             {"Enter the base address(in hex, from 00 to 3E0) on the left, then set the card's address jumpers to "
              "match the ones on the right."},
             true);
         ExpectPanel(f.IRQPanel, 2,
                     {"Set these jumpers to specify what IRQ the card generates interrupts on. If set to \"None\", no "
                      "interrupts will be generated."},
                     true);
         ExpectPanel(
             f.UpgradePanel, 3,
             {"These pins are reserved for factory upgrades.", "Connecting anything to them could destroy the boards."},
             false);
         ExpectPanel(f.PPIPanel1, 4, {"These pins are the connector for the first PPI."}, false);
         ExpectPanel(f.PPIPanel2, 5, {"These pins are the connector for the second PPI."}, false);
         ExpectPanel(f.CTRPanel, 6, {"These pins are the connector for the 82C54 counter/timer."}, false);
     }},
    {"base-address panel",
     [](TMainForm& f) {
         // BaseEdit and IRQBox both have TabOrder 0 because tab order is counted within each
         // control's own parent panel.
         EXPECT_EQ(f.BaseEdit->Text(), "300");
         EXPECT_EQ(f.BaseEdit->TabOrder(), 0);
         EXPECT_EQ(f.BaseFeedbackLabel->Caption(), "");
         EXPECT_EQ(f.BaseFeedbackLabel->Alignment(), taCenter);
         EXPECT_FALSE(f.BaseFeedbackLabel->AutoSize());
     }},
    {"IRQ panel",
     [](TMainForm& f) {
         // The captions do not follow the label names, so each label is paired with its caption
         // explicitly.
         const std::pair<TLabel*, const char*> labels[] = {
             {f.Label32, "7"}, {f.Label33, "6"}, {f.Label34, "5"}, {f.Label35, "4"}, {f.Label36, "3"}, {f.Label37, "9"},
             {f.Label1, "15"}, {f.Label2, "14"}, {f.Label3, "12"}, {f.Label4, "11"}, {f.Label5, "10"}};
         for (const auto& [label, caption] : labels) EXPECT_EQ(label->Caption(), caption);
         // All eleven jumpers start open, point up, carry Tag 0 and have a single border.
         for (auto* jumper :
              {f.IRQ0, f.IRQ1, f.IRQ2, f.IRQ3, f.IRQ4, f.IRQ5, f.IRQ6, f.IRQ7, f.IRQ8, f.IRQ9, f.IRQ10}) {
             EXPECT_FALSE(jumper->Closed());
             EXPECT_EQ(jumper->Orientation(), otUp);
             EXPECT_EQ(jumper->Tag(), 0);
             EXPECT_EQ(jumper->BorderStyle(), bsSingle);
         }
         // Twelve entries, None followed by the IRQ levels. No item is selected at start, so
         // ItemIndex is -1.
         const std::vector<std::string> items{"None", "IRQ3",  "IRQ4",  "IRQ5",  "IRQ6",  "IRQ7",
                                              "IRQ9", "IRQ10", "IRQ11", "IRQ12", "IRQ14", "IRQ15"};
         EXPECT_EQ(f.IRQBox->Items().Lines(), items);
         EXPECT_EQ(f.IRQBox->ItemIndex(), -1);
         EXPECT_EQ(f.IRQBox->Style(), csDropDown);
         EXPECT_EQ(f.IRQBox->ItemHeight(), 13);
         EXPECT_EQ(f.IRQBox->TabOrder(), 0);
     }},
    {"warning label",
     [](TMainForm& f) {
         // Label7 uses its own font instead of the form's, hence ParentFont is false, with a
         // larger, bold, red face.
         EXPECT_EQ(f.Label7->Caption(), "Warning!");
         EXPECT_FALSE(f.Label7->ParentFont());
         EXPECT_EQ(f.Label7->Font().Name(), "MS Sans Serif");
         EXPECT_EQ(f.Label7->Font().Height(), -16);
         EXPECT_EQ(f.Label7->Font().Style(), static_cast<TFontStyles>(fsBold));
         EXPECT_EQ(f.Label7->Font().Color(), clRed);
     }},
    {"menu",
     [](TMainForm& f) {
         // Captions keep their & markers, which pick each entry's accelerator key.
         EXPECT_EQ(f.File1->Caption(), "&File");
         EXPECT_EQ(f.Exit2->Caption(), "&Exit");
         EXPECT_EQ(f.Help1->Caption(), "&Help");
         EXPECT_EQ(f.Howtousethisprogram1->Caption(), "H&ow to use this program");
         EXPECT_EQ(f.TechnicalSupport1->Caption(), "&Technical Support");
     }},
    {"supporter",
     [](TMainForm& f) {
         // Checks the supporter's stored strings and flags. CallHow only has to contain the
         // number, not equal it.
         EXPECT_EQ(f.SetSup->CompanyName(), "VELTRIX");
         EXPECT_EQ(f.SetSup->CardNameA(), "QK-7720");
         EXPECT_EQ(f.SetSup->CardNameB(), "QK7720");
         EXPECT_FALSE(f.SetSup->UseCardNameB());
         EXPECT_FALSE(f.SetSup->MultiPort());
         EXPECT_TRUE(f.SetSup->bSeries());
         EXPECT_NE(f.SetSup->CallHow().find("(555) 014-7720"), std::string::npos);
     }},
};

// All rows share one form built once, and SCOPED_TRACE names the group of any failing expectation.
TEST(MainForm, GivesEveryRecordItsValues)
{
    const auto form = LoadMainForm();
    for (const auto& c : kValues) {
        SCOPED_TRACE(c.what);
        c.check(*form);
    }
}

// Stands in for every handler and notes which one an event reached.
class TSpyMainForm : public TMainForm {
public:
    using TMainForm::TMainForm;
    // Each handler call in order, with the handler's name and the sender it received. A correct
    // binding leaves exactly one entry.
    std::vector<std::pair<std::string, TObject*>> Calls;

    // Each override only records the call, so firing an event has no effect beyond Calls.
    void Howtousethisprogram1Click(TObject* sender) override { Note("Howtousethisprogram1Click", sender); }
    void Exit2Click(TObject* sender) override { Note("Exit2Click", sender); }
    void TechnicalSupport1Click(TObject* sender) override { Note("TechnicalSupport1Click", sender); }
    // The key is ignored, so the keystroke passes through unchanged.
    void BaseEditKeyPress(TObject* sender, TKeyChar&) override { Note("BaseEditKeyPress", sender); }
    void IRQPanelEnter(TObject* sender) override { Note("IRQPanelEnter", sender); }
    void IRQJumperClick(TObject* sender) override { Note("IRQJumperClick", sender); }
    void IRQBoxChange(TObject* sender) override { Note("IRQBoxChange", sender); }
    void BasePanelEnter(TObject* sender) override { Note("BasePanelEnter", sender); }
    void BaseEditChange(TObject* sender) override { Note("BaseEditChange", sender); }
    void FormCreate(TObject* sender) override { Note("FormCreate", sender); }
    void BaseJumperClick(TObject* sender) override { Note("BaseJumperClick", sender); }

private:
    void Note(const char* handler, TObject* sender) { Calls.emplace_back(handler, sender); }
};

// Sends a press and then a release at client point (2, 2) inside the jumper, so its click logic
// runs as for a real mouse click.
void ClickJumper(TTwoJumper* jumper)
{
    jumper->Perform(WM_LBUTTONDOWN, 0, PointToLParam(2, 2));
    jumper->Perform(WM_LBUTTONUP, 0, PointToLParam(2, 2));
}

// One event to fire: the component expected as sender, the handler expected to run, and the way to
// fire it.
struct TBindingCase {
    const char* component;
    const char* handler; // empty: the event stays unbound
    std::function<void(TMainForm&)> fire;
};

// Events are fired by message, by setter or through the event member, so whatever binding loading
// made is what gets called. IRQ0, IRQ5 and IRQ10 sample the jumpers that share IRQJumperClick. The
// last two rows require File1's click and UpgradePanel's entry to reach no handler.
const TBindingCase kBindings[] = {
    {"MainForm", "FormCreate", [](TMainForm& f) { f.OnCreate(&f); }},
    {"BasePanel", "BasePanelEnter", [](TMainForm& f) { f.BasePanel->Perform(CM_ENTER); }},
    {"BaseEdit", "BaseEditChange", [](TMainForm& f) { f.BaseEdit->SetText("2A8"); }},
    {"BaseEdit", "BaseEditKeyPress",
     [](TMainForm& f) {
         // OnKeyPress takes the key by reference, so it needs a named variable.
         TKeyChar key = u'a';
         f.BaseEdit->OnKeyPress(f.BaseEdit, key);
     }},
    {"IRQPanel", "IRQPanelEnter", [](TMainForm& f) { f.IRQPanel->Perform(CM_ENTER); }},
    {"IRQ0", "IRQJumperClick", [](TMainForm& f) { ClickJumper(f.IRQ0); }},
    {"IRQ5", "IRQJumperClick", [](TMainForm& f) { ClickJumper(f.IRQ5); }},
    {"IRQ10", "IRQJumperClick", [](TMainForm& f) { ClickJumper(f.IRQ10); }},
    {"IRQBox", "IRQBoxChange", [](TMainForm& f) { f.IRQBox->OnChange(f.IRQBox); }},
    {"Exit2", "Exit2Click", [](TMainForm& f) { f.Exit2->Click(); }},
    {"Howtousethisprogram1", "Howtousethisprogram1Click", [](TMainForm& f) { f.Howtousethisprogram1->Click(); }},
    {"TechnicalSupport1", "TechnicalSupport1Click", [](TMainForm& f) { f.TechnicalSupport1->Click(); }},
    {"File1", "", [](TMainForm& f) { f.File1->Click(); }},
    {"UpgradePanel", "", [](TMainForm& f) { f.UpgradePanel->Perform(CM_ENTER); }},
};

TEST(MainForm, BindsEveryEventToTheHandlerTheDescriptionNames)
{
    for (const auto& c : kBindings) {
        SCOPED_TRACE(std::string(c.component) + " -> " + c.handler);
        // A fresh spy form for each row, so Calls holds only this row's events.
        TSpyMainForm form(Application);
        // The form is not among its own components, so MainForm is matched to the form itself
        // instead of being looked up.
        TObject* sender = c.component == std::string("MainForm") ? &form : form.FindComponent(c.component);
        ASSERT_NE(sender, nullptr);
        c.fire(form);
        // An empty handler string means no handler may be called.
        if (*c.handler) {
            EXPECT_EQ(form.Calls, (std::vector<std::pair<std::string, TObject*>>{{c.handler, sender}}));
        } else {
            EXPECT_TRUE(form.Calls.empty());
        }
    }
}

TEST(MainForm, PanelTablesStartEmpty)
{
    const auto form = LoadMainForm();
    // IRQJumpers, BaseJumpers and BaseJumperLabels are global tables, and building the form must
    // leave every slot null.
    for (auto* jumper : IRQJumpers) EXPECT_EQ(jumper, nullptr);
    for (auto* jumper : BaseJumpers) EXPECT_EQ(jumper, nullptr);
    for (auto* label : BaseJumperLabels) EXPECT_EQ(label, nullptr);
}

} // namespace
