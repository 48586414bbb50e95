// The setup supporter: its texts in the board's words, the build on the
// main window, the one-shot timer that shows the help window, Start and
// Close.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <memory>

#include "gui/core/outofresources.h"
#include "gui/description/rtfreader.h"
#include "gui/forms/application.h"
#include "gui/forms/screen.h"
#include "setupctrls/boardimage.h"
#include "setupctrls/manualtimersource.h"
#include "setupctrls/setupsupporter.h"
#include "support/helptextrtf.h"
#include "support/uitest.h"

namespace {

// Gives a supporter the company name, both card names and call phrase that the expected texts in
// these tests are written with; kTexts' first row, marked as this board, asserts HelpTextRtf
// equals the unchanged fixture text, so changing a value here breaks the whole-text comparisons.
void SetThisBoardsWords(TSetupSupporter& supporter)
{
    supporter.SetCompanyName("VELTRIX");
    supporter.SetCardNameA("QK-7720");
    supporter.SetCardNameB("QK7720");
    supporter.SetCallHow("at (555) 014-7720");
}

// The help text of this board with another title line.
std::string HelpTextWithTitle(const std::string& title, bool multiPort)
{
    // The fixture text must contain thisBoard: if find returned npos, std::string::replace would
    // throw std::out_of_range instead of failing an expectation.
    std::string text = fixture::HelpTextRtf(multiPort);
    const std::string thisBoard = "VELTRIX QK-7720 Series";
    return text.replace(text.find(thisBoard), thisBoard.size(), title);
}

// The document's text, a line per paragraph.
std::string PlainText(const TRtfDocument& document)
{
    // Runs are joined with no separator and each paragraph ends in '\n', so text.substr(0,
    // text.find('\n')) is the first paragraph, which the tests below treat as the help text's
    // title line.
    std::string text;
    for (const auto& paragraph : document.Paragraphs) {
        for (const auto& run : paragraph.Runs) text += run.Text;
        text += '\n';
    }
    return text;
}

// A supporter with no owner and no build: card name A, no multi-port, the " Series" suffix on,
// nothing pending, and neither window exists until AppIdle builds them.
TEST(SetupSupporter, StartsWithTheSeriesSuffixAndNeitherOption)
{
    TSetupSupporter supporter(nullptr);
    EXPECT_FALSE(supporter.UseCardNameB());
    EXPECT_FALSE(supporter.MultiPort());
    EXPECT_TRUE(supporter.bSeries());
    EXPECT_FALSE(supporter.HelpPending());
    EXPECT_EQ(supporter.HelpForm(), nullptr);
    EXPECT_EQ(supporter.TechForm(), nullptr);
}

// The header leaves out the company name and ends in " Settings Program"; the help title is
// company name, card name and, with series on, " Series".
struct TextCase {
    bool useCardNameB, series, multiPort;
    const char* header;
    const char* helpTitle;
};

// The first and fifth rows differ only in multiPort and expect the same header and title, so
// multi-port only changes which fixture help text the title is spliced into.
const TextCase kTexts[] = {
    {false, true, false, "QK-7720 Series Settings Program", "VELTRIX QK-7720 Series"}, // this board
    {true, true, false, "QK7720 Series Settings Program", "VELTRIX QK7720 Series"},
    {false, false, false, "QK-7720 Settings Program", "VELTRIX QK-7720"},
    {true, false, false, "QK7720 Settings Program", "VELTRIX QK7720"},
    {false, true, true, "QK-7720 Series Settings Program", "VELTRIX QK-7720 Series"},
    {true, false, true, "QK7720 Settings Program", "VELTRIX QK7720"},
};

TEST(SetupSupporter, HeaderHelpTitleAndHelpTextFollowTheCardNameSeriesAndMultiPort)
{
    // A fresh supporter per row, so no option carries over from the previous case.
    for (const auto& c : kTexts) {
        SCOPED_TRACE(::testing::Message()
                     << "B " << c.useCardNameB << ", series " << c.series << ", multi-port " << c.multiPort);
        TSetupSupporter supporter(nullptr);
        SetThisBoardsWords(supporter);
        supporter.SetUseCardNameB(c.useCardNameB);
        supporter.SetbSeries(c.series);
        supporter.SetMultiPort(c.multiPort);
        EXPECT_EQ(supporter.HeaderText(), c.header);
        EXPECT_EQ(supporter.HelpTitle(), c.helpTitle);
        EXPECT_EQ(supporter.HelpTextRtf(), HelpTextWithTitle(c.helpTitle, c.multiPort));
    }
}

// Braces and backslashes are RTF's own control characters, so this round trip through TRtfReader
// only gives the literal name back if the writer escapes them.
TEST(SetupSupporter, HelpTextShowsBracesAndBackslashesOfTheNamesAsText)
{
    TSetupSupporter supporter(nullptr);
    supporter.SetCompanyName("A{B}\\C");
    supporter.SetCardNameA("X");
    const std::string text = PlainText(TRtfReader(supporter.HelpTextRtf()).Read());
    // The expected line is company, card name A and the default " Series" suffix, as in the first
    // row of kTexts.
    EXPECT_EQ(text.substr(0, text.find('\n')), "A{B}\\C X Series Settings Program");
}

struct NameCase {
    const char* what;
    const char* companyName;
    const char* cardName;
    const char* title; // the first line of the help text
};

// The first two rows need valid UTF-8 carried through RTF intact; in the expected titles of the
// last two, each malformed sequence shows as exactly one U+FFFD, and the ASCII letters between
// them survive.
const NameCase kNames[] = {
    {"an accent", "Caf\u00e9", "QK-7720", "Caf\u00e9 QK-7720 Series Settings Program"},
    {"units above 32767 and a character outside the BMP", "\ubca8\ud2b8\ub9ad\uc2a4", "QK-7720\U0001F50C",
     "\ubca8\ud2b8\ub9ad\uc2a4 QK-7720\U0001F50C Series Settings Program"},
    {"sequences cut short", "Caf\xC3", "QK\xF0\x9F\x94", "Caf\ufffd QK\ufffd Series Settings Program"},
    {"a lone continuation byte, an overlong '/', a surrogate, past U+10FFFF",
     "\x80"
     "A\xC0\xAF"
     "B\xED\xA0\x80"
     "C\xF4\x90\x80\x80",
     "X", "\ufffdA\ufffdB\ufffdC\ufffd X Series Settings Program"},
};

TEST(SetupSupporter, HelpTitleShowsNamesAsWrittenAndBytesThatAreNoUtf8AsReplacements)
{
    for (const auto& c : kNames) {
        SCOPED_TRACE(c.what);
        TSetupSupporter supporter(nullptr);
        supporter.SetCompanyName(c.companyName);
        supporter.SetCardNameA(c.cardName);
        const std::string text = PlainText(TRtfReader(supporter.HelpTextRtf()).Read());
        // Only the title line is compared, so the rest of the help text may hold other names.
        EXPECT_EQ(text.substr(0, text.find('\n')), c.title);
    }
}

struct SupportCase {
    const char* callHow;
    const char* middle; // the sentence the phrase stands in
};

// The phrase goes between "call us" and "for" with a space on each side and no trimming, which is
// why the empty phrase leaves two spaces.
const SupportCase kSupport[] = {
    {"at (555) 014-7720", "You can call us at (555) 014-7720 for any of your product questions.\r\n\r\n"},
    {"", "You can call us  for any of your product questions.\r\n\r\n"}, // two spaces remain
};

TEST(SetupSupporter, SupportTextNamesTheMakerTwiceAndPlacesTheCallPhrase)
{
    for (const auto& c : kSupport) {
        SCOPED_TRACE(c.callHow);
        TSetupSupporter supporter(nullptr);
        SetThisBoardsWords(supporter);
        supporter.SetCallHow(c.callHow);
        // The company name appears in two places and the card names in none.
        EXPECT_EQ(supporter.SupportText(),
                  std::string("There are several ways to get technical support. First and fastest is to skim the "
                              "relevant sections of the manual. However, some questions require personal "
                              "assistance, and VELTRIX stands ready to provide that help. ") +
                      c.middle +
                      "In order to provide the best and fastest support possible, we ask that you be at your "
                      "computer when you call, and have the VELTRIX product manual and Softkit CD at hand.");
    }
}

// A board picture that notes the tour's message instead of opening popups.
class TRecordingBoardImage : public TBoardImage {
public:
    using TBoardImage::TBoardImage;
    // Counts only the message that opens the tour, with both parameters zero; any other message
    // goes to TBoardImage, so the picture still behaves normally otherwise.
    int TourStarts = 0;
    void WndProc(TMessage& message) override
    {
        if (message.Msg == WM_OPENFIRSTPOPUP && message.WParam == 0 && message.LParam == 0) ++TourStarts;
        else TBoardImage::WndProc(message);
    }
};

// The application's main window with a supporter on it, and timers that
// tick when the test says.
class SupporterOnMainWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // CreateForm makes FMain the application's main form, which the build requires; the
        // ASSERT_EQ stops the test before a build that would throw.
        Application->CreateForm(FMain);
        ASSERT_EQ(Application->MainForm(), FMain);
        // The supporter is given FMain as owner, as is everything the tests create, so TearDown's
        // delete of FMain is the only cleanup.
        FSupporter = new TSetupSupporter(FMain);
        // The name "SetSup" is the one the error test looks for in quotes.
        FSupporter->SetName("SetSup");
        SetThisBoardsWords(*FSupporter);
    }
    void TearDown() override { delete FMain; }

    void Build()
    {
        // A dummy OnIdle is installed first so the later check that AppIdle cleared it proves
        // something; AppIdle is called directly, as the application would on its first idle.
        bool done = true;
        Application->OnIdle = [](TObject*, bool&) {};
        FSupporter->AppIdle(Application, done);
        EXPECT_FALSE(Application->OnIdle) << "the hook removes itself";
    }
    TRecordingBoardImage* AddBoardImage(TWinControl* parent)
    {
        // Owned by FMain but parented to the given control, so a picture can be placed inside a
        // panel rather than directly on the main window.
        auto* image = new TRecordingBoardImage(FMain);
        image->SetParent(parent);
        return image;
    }

    // The supporter's timers come from FTimers: tests read Interval and Starts, fire it with Tick
    // and make starting fail with Fails.
    TManualTimers FTimers;
    TForm* FMain = nullptr;
    TSetupSupporter* FSupporter = nullptr;
};

TEST_F(SupporterOnMainWindow, BuildsTheHeaderAcrossTheTopAndBothWindowsHiddenOnTheMainWindow)
{
    Build();
    auto* header = dynamic_cast<TLabel*>(FMain->FindComponent("HeaderLabel"));
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->Parent(), FMain);
    EXPECT_EQ(header->Caption(), "QK-7720 Series Settings Program");
    EXPECT_EQ(header->Align(), alTop);
    EXPECT_EQ(header->Alignment(), taCenter);
    // The label spans FMain's client width from the top-left corner, as alTop makes it.
    EXPECT_EQ(header->BoundsRect(), Bounds(0, 0, FMain->ClientWidth(), header->Height()));
    EXPECT_EQ(header->Font().Name(), "Tahoma");
    EXPECT_EQ(header->Font().Size(), 18);
    EXPECT_EQ(header->Font().Style(), TFontStyles(fsBold));
    EXPECT_EQ(header->Font().Color(), clBlack);

    ASSERT_NE(FSupporter->HelpForm(), nullptr);
    ASSERT_NE(FSupporter->TechForm(), nullptr);
    // Both windows are owned by the main window, not by the supporter.
    EXPECT_EQ(FSupporter->HelpForm()->Owner(), FMain);
    EXPECT_EQ(FSupporter->TechForm()->Owner(), FMain);
    EXPECT_FALSE(FSupporter->HelpForm()->Visible());
    EXPECT_FALSE(FSupporter->TechForm()->Visible());
    // The help view's text is compared paragraph by paragraph with the fixture text read back
    // through TRtfReader, so formatting differences do not count.
    EXPECT_EQ(PlainText(FSupporter->HelpForm()->HelpRich->Document()),
              PlainText(TRtfReader(fixture::HelpTextRtf()).Read()));
    EXPECT_EQ(FSupporter->TechForm()->TechMemo->Lines().Count(), 3);
}

TEST_F(SupporterOnMainWindow, NamesTheBoardPictureAfterTheCardTheProgramShows)
{
    // With card name B chosen, the accessible name uses card name B followed by " board".
    FSupporter->SetUseCardNameB(true);
    auto* image = new TBoardImage(FMain);
    image->SetParent(FMain);
    FMain->Show();
    Build();
    auto* seen = QAccessible::queryAccessibleInterface(image->Handle());
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->role(), QAccessible::Graphic);
    EXPECT_EQ(seen->text(QAccessible::Name).toStdString(), "QK7720 board");
}

TEST_F(SupporterOnMainWindow, TheBuildRunsWithTheIdleHandlerAlreadyRemoved)
{
    // The timer is the build's last step.
    std::vector<bool> idleHandlerAtTimerStart;
    // OnStart runs when the supporter starts its timer; one recorded false means the timer started
    // exactly once and only after the idle hook had been removed.
    FTimers->OnStart = [&] { idleHandlerAtTimerStart.push_back(static_cast<bool>(Application->OnIdle)); };
    Build();
    EXPECT_EQ(idleHandlerAtTimerStart, std::vector<bool>{false});
}

TEST_F(SupporterOnMainWindow, TheHelpViewShowsNamesOutsideAsciiAsWritten)
{
    // One name with an accented letter and one with a character outside the BMP, both of which
    // must reach the QTextEdit's first block unchanged through RTF.
    FSupporter->SetCompanyName("Caf\u00e9");
    FSupporter->SetCardNameA("QK-7720\U0001F50C");
    Build();
    const auto* view = qobject_cast<QTextEdit*>(FSupporter->HelpForm()->HelpRich->Handle());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->document()->firstBlock().text().toStdString(),
              "Caf\u00e9 QK-7720\U0001F50C Series Settings Program");
}

TEST_F(SupporterOnMainWindow, ScalesTheHelpWindowToTheScreenItRunsOn)
{
    Build();
    // An unowned help window scaled to the same screen size gives the expected client size without
    // repeating the scaling arithmetic here.
    THelpForm reference(nullptr);
    reference.ScaleToScreen(Screen->Width(), Screen->Height());
    EXPECT_EQ(FSupporter->HelpForm()->ClientWidth(), reference.ClientWidth());
    EXPECT_EQ(FSupporter->HelpForm()->ClientHeight(), reference.ClientHeight());
}

TEST_F(SupporterOnMainWindow, OneTickAfterTheBuildShowsTheHelpWindowAndStopsTheTimer)
{
    Build();
    // The help window waits for the first tick: pending, with a 100 interval, and not yet shown.
    EXPECT_TRUE(FSupporter->HelpPending());
    EXPECT_EQ(FTimers->Interval, 100);
    FTimers->Tick();
    EXPECT_TRUE(FSupporter->HelpForm()->Visible());
    EXPECT_FALSE(FSupporter->HelpPending());
    // Interval 0 after the tick and Starts 1 show that the timer fired once and was not restarted.
    EXPECT_EQ(FTimers->Interval, 0) << "the timer runs no more";
    EXPECT_EQ(FTimers->Starts, 1);
}

TEST_F(SupporterOnMainWindow, WithoutATimerTheBuildEndsInTheErrorWithEverythingInPlace)
{
    // Starting a timer fails, so the build throws EOutOfResources from its last step; everything
    // built before it is kept.
    FTimers->Fails = true;
    try {
        Build();
        FAIL() << "no error";
    } catch (const EOutOfResources& error) {
        EXPECT_STREQ(error.what(), "Not enough timers available");
    }
    EXPECT_NE(FSupporter->HelpForm(), nullptr);
    EXPECT_NE(FSupporter->TechForm(), nullptr);
    EXPECT_EQ(dynamic_cast<TLabel*>(FMain->FindComponent("HeaderLabel"))->Caption(), "QK-7720 Series Settings Program");
    // Pending stays true and the window stays hidden, since only a tick shows it.
    EXPECT_TRUE(FSupporter->HelpPending()) << "the help window waits for a tick that never comes";
    EXPECT_FALSE(FSupporter->HelpForm()->Visible());
}

TEST_F(SupporterOnMainWindow, StartHidesTheHelpWindowAndStartsTheTourOnTheFirstBoardPictureOfTheMainWindow)
{
    // The nested picture is created first, so the test also shows that creation order alone does
    // not choose it: only direct children of the main window are searched.
    auto* panel = new TWinControl(FMain);
    panel->SetParent(FMain);
    auto* nested = AddBoardImage(panel); // not a child of the main window itself
    auto* first = AddBoardImage(FMain);
    auto* second = AddBoardImage(FMain);
    Build();
    FTimers->Tick();
    FSupporter->HelpForm()->StartButton->Click();
    EXPECT_FALSE(FSupporter->HelpForm()->Visible());
    // Only the first direct-child picture gets the tour message, exactly once.
    EXPECT_EQ(first->TourStarts, 1);
    EXPECT_EQ(second->TourStarts, 0);
    EXPECT_EQ(nested->TourStarts, 0);
}

TEST_F(SupporterOnMainWindow, StartWithoutABoardPictureOnlyHidesTheHelpWindow)
{
    // With no board picture at all, clicking Start must not throw and must still hide the help
    // window.
    Build();
    FTimers->Tick();
    FSupporter->HelpForm()->StartButton->Click();
    EXPECT_FALSE(FSupporter->HelpForm()->Visible());
}

TEST_F(SupporterOnMainWindow, CloseHidesTheSupportWindowWhichCanShowAgain)
{
    Build();
    // Close only hides the support window: it can be shown again and the supporter still points to
    // the same object.
    TTechForm& tech = *FSupporter->TechForm();
    tech.Show();
    tech.CloseButton->Click();
    EXPECT_FALSE(tech.Visible());
    tech.Show();
    EXPECT_TRUE(tech.Visible());
    EXPECT_EQ(FSupporter->TechForm(), &tech);
}

TEST(SetupSupporter, BuildingWithoutAMainWindowIsRefusedNamingTheSupporter)
{
    // This test runs outside the fixture, so there is no main form when AppIdle runs.
    ASSERT_EQ(Application->MainForm(), nullptr);
    TSetupSupporter supporter(nullptr);
    supporter.SetName("SetSup");
    bool done = true;
    try {
        supporter.AppIdle(Application, done);
        FAIL() << "no error";
    } catch (const std::logic_error& error) {
        // The error message names the supporter in double quotes.
        EXPECT_NE(std::string(error.what()).find("\"SetSup\""), std::string::npos) << error.what();
    }
    // The refusal comes before anything is built, so no help window exists.
    EXPECT_EQ(supporter.HelpForm(), nullptr);
}

// The real timer of the platform: the window comes by itself.
TEST_F(SupporterOnMainWindow, TheHelpWindowAppearsByItselfShortlyAfterTheBuild)
{
    // Replace(nullptr) switches to the platform's timer, so the window must appear within
    // LoopUntil's five seconds with nobody calling Tick.
    TTimerSource::Replace(nullptr); // the platform's own source; the fixture restores its own
    Build();
    EXPECT_TRUE(uitest::LoopUntil([&] { return FSupporter->HelpForm()->Visible(); }, std::chrono::seconds(5)));
    EXPECT_FALSE(FSupporter->HelpPending());
}

} // namespace

namespace {

struct KeyCase {
    const char* name;
    Qt::Key key;
    QString text;
};

// Each key is sent with the text the platform gives it, carriage return for Enter and escape for
// Esc.
const KeyCase kStartKeys[] = {{"Enter", Qt::Key_Return, QStringLiteral("\r")},
                              {"Esc", Qt::Key_Escape, QStringLiteral("\x1b")}};

TEST_F(SupporterOnMainWindow, EnterAndEscInTheShownHelpWindowPressStart)
{
    auto* image = AddBoardImage(FMain);
    Build();
    FTimers->Tick();
    // Start hides the window after each key, so each pass calls Show again and re-activates it
    // before sending its key.
    THelpForm& help = *FSupporter->HelpForm();
    for (const auto& c : kStartKeys) {
        SCOPED_TRACE(c.name);
        help.Show();
        uitest::Activate(help);
        // The window's focused control, which keeps the focus while hidden.
        EXPECT_EQ(help.Handle()->focusWidget(), help.StartButton->Handle()) << "Start has the focus";
        QKeyEvent event(QEvent::KeyPress, c.key, Qt::NoModifier, c.text);
        // The key goes to the focused widget, as real typing would, not to the form.
        QApplication::sendEvent(help.Handle()->focusWidget(), &event);
        EXPECT_FALSE(help.Visible());
    }
    // Both keys acted as Start, so the tour started once for each.
    EXPECT_EQ(image->TourStarts, 2);
}

} // namespace
