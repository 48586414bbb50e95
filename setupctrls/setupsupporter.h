#pragma once
#include <string>

#include "gui/core/component.h"
#include "setupctrls/helpform.h"
#include "setupctrls/techform.h"

class TLabel;
class TTimer;

// The non-visual helper a board's main window carries. Its properties hold
// the board's words for the shared texts; once the program is up it builds
// the header title, the help window and the technical-support window, and
// shortly afterwards shows the help window by itself.
class TSetupSupporter : public TComponent {
public:
    explicit TSetupSupporter(TComponent* owner);

    const std::string& CompanyName() const { return FCompanyName; }
    void SetCompanyName(const std::string& value) { FCompanyName = value; }
    const std::string& CardNameA() const { return FCardNameA; }
    void SetCardNameA(const std::string& value) { FCardNameA = value; }
    const std::string& CardNameB() const { return FCardNameB; }
    void SetCardNameB(const std::string& value) { FCardNameB = value; }
    bool UseCardNameB() const { return FUseCardNameB; }
    void SetUseCardNameB(bool value) { FUseCardNameB = value; }
    const std::string& CallHow() const { return FCallHow; }
    void SetCallHow(const std::string& value) { FCallHow = value; }
    bool MultiPort() const { return FMultiPort; }
    void SetMultiPort(bool value) { FMultiPort = value; }
    bool bSeries() const { return FbSeries; }
    void SetbSeries(bool value) { FbSeries = value; }

    // Null until the build at the first idle moment.
    THelpForm* HelpForm() const { return FHelpForm; }
    TTechForm* TechForm() const { return FTechForm; }
    // The help window waits for the timer to show it.
    bool HelpPending() const { return FHelpPending; }

    // The texts, in the board's words.
    std::string HeaderText() const;
    std::string HelpTitle() const;
    std::string HelpTextRtf() const;
    std::string SupportText() const;

    // The application's idle event at start-up: removes itself from the
    // application first, so the build runs once.
    void AppIdle(TObject* sender, bool& done);
    // The support window's Close button: hides the window it stands on.
    void CloseButtonClick(TObject* sender);

protected:
    // Builds the header, the help window and the support window on the
    // application's main window, then starts the timer that shows the help
    // window. Throws EOutOfResources when no timer can be had; everything
    // is built by then.
    virtual void BuildWindows();

private:
    std::string CardName() const;
    std::string SeriesSuffix() const;
    TForm& MainWindow() const;
    void CreateHeaderLabel(TForm& mainWindow);
    void NameBoardImages(TForm& mainWindow) const;
    void CreateHelpForm(TForm& mainWindow);
    void CreateTechForm(TForm& mainWindow);
    void UpdateTimer();
    void TimerTick(TObject* sender);

    std::string FCompanyName;
    std::string FCardNameA;
    std::string FCardNameB;
    bool FUseCardNameB = false;
    std::string FCallHow;
    bool FMultiPort = false;
    bool FbSeries = true;
    bool FHelpPending = false;
    TTimer* FTimer = nullptr;
    TLabel* FHeaderLabel = nullptr;
    THelpForm* FHelpForm = nullptr;
    TTechForm* FTechForm = nullptr;
};
