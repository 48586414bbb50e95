#include "setupctrls/setupsupporter.h"

#include <cstdint>
#include <stdexcept>

#include "gui/controls/label.h"
#include "gui/forms/application.h"
#include "gui/forms/startupmarks.h"
#include "gui/forms/timer.h"
#include "setupctrls/boardimage.h"
#include "setupctrls/helpform.h"
#include "setupctrls/techform.h"

namespace {

constexpr int kHelpDelay = 100; // ms from the build to the help window

const char* const kHelpHead =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl{\\f0\\fswiss\\fprq2\\fcharset0 Verdana;}}"
    "{\\colortbl\\red64\\green64\\blue64;\\red255\\green255\\blue64;\\red64\\green64\\blue255;"
    "\\red255\\green64\\blue64;}\\viewkind4\\uc1\\pard\\f0\\fs32\\cf0\r\n{\\b ";

const char* const kHelpBody =
    " Settings Program}\\par\\par\\fs24\r\n"
    "This program will help you configure the option jumpers and settings associated with this product. "
    "You should have the product in-hand when first using this program.\\par\\par\r\n"
    "{\\cf1\\fs24\\b Yellow circles} provide information on configuring jumpers and switches.\\par\\par\r\n"
    "{\\cf2\\fs24\\b Blue circles} are informational only. They provide information on standard and optional "
    "features of the product family.\\par\\par\r\n"
    "{\\cf3\\fs24\\b Red circles} handle calibration and types of configuration that require actually "
    "controlling the hardware device. Run this settings program again once the card is installed. "
    "Repeat the {\\cf1 setup circles} (using the same settings) to configure this program, then perform the "
    "{\\cf3 calibration circles}.\\par\\par\r\n"
    "Mouse over the highlight circles to see configuration or information popups for {\\cf1 setup}, "
    "{\\cf2 features}, and {\\cf3 calibration}. Click a highlight circle to make its popup remain on-screen. "
    "You can have all or as many of these popups onscreen at the same time as you desire.\\par\\par\r\n";

const char* const kMultiPortNote =
    "{\\fs32\\b Note:} Make sure to set the jumpers for each option group \\emdash  the configuration options "
    "for each port are handled identically; this program only shows the setup once, but you need to perform "
    "this setup for each group of options on your device.\\par\\par\r\n";

constexpr char32_t kReplacement = 0xFFFD;

// The character that starts at text[at], moving at past it. Bytes that are
// not UTF-8 (a broken or overlong sequence, a surrogate, a number past
// U+10FFFF) give one replacement character, so nothing of a name vanishes
// without a trace.
char32_t NextCharacter(const std::string& text, std::size_t& at)
{
    const auto lead = static_cast<unsigned char>(text[at++]);
    if (lead < 0x80) return lead;
    const int continuations = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    if (continuations == 0 || lead > 0xF4) return kReplacement;
    char32_t code = lead & (0x3F >> continuations);
    for (int i = 0; i < continuations; ++i) {
        if (at >= text.size() || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80) return kReplacement;
        code = code << 6 | (static_cast<unsigned char>(text[at++]) & 0x3F);
    }
    constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000}; // below these a sequence is overlong
    if (code < kLeast[continuations] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return kReplacement;
    return code;
}

// One UTF-16 unit as RTF writes it, a signed 16-bit number, with '?' for
// readers that know no Unicode.
std::string RtfUnit(char32_t unit) { return "\\u" + std::to_string(static_cast<std::int16_t>(unit)) + '?'; }

// The board's words go into the document as text: a brace or backslash in
// a name would otherwise be read as part of the document's structure, and
// the document's code page has room for few of the characters a name may
// hold, so every character outside ASCII is written as its Unicode units.
std::string RtfText(const std::string& text)
{
    std::string escaped;
    for (std::size_t at = 0; at < text.size();) {
        const char32_t code = NextCharacter(text, at);
        if (code == '\\' || code == '{' || code == '}') escaped += '\\';
        if (code < 0x80) {
            escaped += static_cast<char>(code);
        } else if (code < 0x10000) {
            escaped += RtfUnit(code);
        } else {
            escaped += RtfUnit(0xD800 + ((code - 0x10000) >> 10));
            escaped += RtfUnit(0xDC00 + ((code - 0x10000) & 0x3FF));
        }
    }
    return escaped;
}

} // namespace

TSetupSupporter::TSetupSupporter(TComponent* owner) : TComponent(owner), FTimer(new TTimer(this))
{
    FTimer->SetInterval(kHelpDelay);
    FTimer->OnTimer = [this](TObject* sender) { TimerTick(sender); };
}

std::string TSetupSupporter::CardName() const { return FUseCardNameB ? FCardNameB : FCardNameA; }

std::string TSetupSupporter::SeriesSuffix() const { return FbSeries ? " Series" : ""; }

std::string TSetupSupporter::HeaderText() const { return CardName() + SeriesSuffix() + " Settings Program"; }

std::string TSetupSupporter::HelpTitle() const { return FCompanyName + " " + CardName() + SeriesSuffix(); }

std::string TSetupSupporter::HelpTextRtf() const
{
    return kHelpHead + RtfText(HelpTitle()) + kHelpBody + (FMultiPort ? kMultiPortNote : "") + "}";
}

std::string TSetupSupporter::SupportText() const
{
    return "There are several ways to get technical support. First and fastest is to skim the relevant sections "
           "of the manual. However, some questions require personal assistance, and " +
           FCompanyName + " stands ready to provide that help. You can call us " + FCallHow +
           " for any of your product questions.\r\n\r\n"
           "In order to provide the best and fastest support possible, we ask that you be at your computer when "
           "you call, and have the " +
           FCompanyName + " product manual and Softkit CD at hand.";
}

void TSetupSupporter::AppIdle(TObject* sender, bool&)
{
    // The first idle moment comes once the main window is painted.
    ReportStartupMark("main-window-painted");
    if (auto* application = dynamic_cast<TApplication*>(sender)) application->OnIdle = nullptr;
    BuildWindows();
}

void TSetupSupporter::BuildWindows()
{
    TForm& mainWindow = MainWindow();
    CreateHeaderLabel(mainWindow);
    CreateHelpForm(mainWindow);
    CreateTechForm(mainWindow);
    NameBoardImages(mainWindow);
    FHeaderLabel->SetCaption(HeaderText());
    FHelpPending = true;
    UpdateTimer();
}

TForm& TSetupSupporter::MainWindow() const
{
    TForm* mainWindow = Application ? Application->MainForm() : nullptr;
    if (!mainWindow)
        throw std::logic_error("The setup supporter \"" + Name() +
                               "\" has no main window to build the help windows on.");
    return *mainWindow;
}

void TSetupSupporter::CreateHeaderLabel(TForm& mainWindow)
{
    FHeaderLabel = new TLabel(&mainWindow);
    FHeaderLabel->SetParent(&mainWindow);
    FHeaderLabel->SetName("HeaderLabel");
    FHeaderLabel->SetAlign(alTop);
    FHeaderLabel->SetAlignment(taCenter);
    FHeaderLabel->Font().SetName("Tahoma");
    FHeaderLabel->Font().SetSize(18);
    FHeaderLabel->Font().SetStyle(fsBold);
    FHeaderLabel->Font().SetColor(clBlack);
}

// The picture has no words of its own; screen readers call it after the card.
void TSetupSupporter::NameBoardImages(TForm& mainWindow) const
{
    for (int i = 0; i < mainWindow.ComponentCount(); ++i)
        if (auto* component = mainWindow.Components(i); component->ClassName() == "TBoardImage")
            static_cast<TBoardImage*>(component)->SetAccessibleName(CardName() + " board");
}

void TSetupSupporter::CreateHelpForm(TForm& mainWindow)
{
    FHelpForm = new THelpForm(&mainWindow);
    FHelpForm->LoadHelpText(HelpTextRtf());
    // Sized for the monitor the user reads the board on.
    const TMonitor monitor = mainWindow.Monitor();
    FHelpForm->ScaleToScreen(monitor.Width(), monitor.Height());
}

void TSetupSupporter::CreateTechForm(TForm& mainWindow)
{
    FTechForm = new TTechForm(&mainWindow);
    FTechForm->SetSupportText(SupportText());
    FTechForm->CloseButton->OnClick = [this](TObject* sender) { CloseButtonClick(sender); };
}

// Runs the timer exactly while the help window waits to be shown.
void TSetupSupporter::UpdateTimer()
{
    FTimer->SetEnabled(false);
    FTimer->SetEnabled(FHelpPending);
}

void TSetupSupporter::TimerTick(TObject*)
{
    FHelpForm->Show();
    FHelpForm->BringToFront();
    ReportStartupMarkOncePainted("help-window-shown");
    FHelpPending = false;
    UpdateTimer();
}

void TSetupSupporter::CloseButtonClick(TObject* sender)
{
    auto* control = dynamic_cast<TControl*>(sender);
    if (control && control->Parent()) control->Parent()->Hide();
}
