#include "app/template.h"

#include "gui/forms/application.h"
#include "gui/description/componentkind.h"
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
    const auto notify = [this](void (TMainForm::*handler)(TObject*)) {
        return TPublishedHandler(TNotifyEvent([this, handler](TObject* sender) { (this->*handler)(sender); }));
    };
    Published().PublishHandler("Howtousethisprogram1Click", notify(&TMainForm::Howtousethisprogram1Click));
    Published().PublishHandler("Exit2Click", notify(&TMainForm::Exit2Click));
    Published().PublishHandler("TechnicalSupport1Click", notify(&TMainForm::TechnicalSupport1Click));
    Published().PublishHandler("BaseEditKeyPress",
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
    Application->OnIdle = [this](TObject* sender, bool& done) { SetSup->AppIdle(sender, done); };
}

void TMainForm::Exit2Click(TObject*) { Close(); }

void TMainForm::Howtousethisprogram1Click(TObject*)
{
    if (auto* help = SetSup->HelpForm()) help->SetVisible(true);
}

void TMainForm::TechnicalSupport1Click(TObject*)
{
    if (auto* tech = SetSup->TechForm()) tech->SetVisible(true);
}

// The two panels' arithmetic comes with the panels themselves.
void TMainForm::BaseEditKeyPress(TObject*, TKeyChar&) {}
void TMainForm::IRQPanelEnter(TObject*) {}
void TMainForm::IRQJumperClick(TObject*) {}
void TMainForm::IRQBoxChange(TObject*) {}
void TMainForm::BasePanelEnter(TObject*) {}
void TMainForm::BaseEditChange(TObject*) {}
void TMainForm::BaseJumperClick(TObject*) {}
