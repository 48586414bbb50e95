// What the controls hear of the platform: the pointer entering and leaving,
// the focus entering and leaving containers, activation, dialog keys and
// typed characters, driven through Qt as a user at the screen would.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "gui/controls/button.h"
#include "gui/controls/combobox.h"
#include "gui/controls/custompanel.h"
#include "gui/controls/edit.h"
#include "gui/controls/graphiccontrol.h"
#include "gui/controls/memo.h"
#include "gui/core/messagenames.h"
#include "gui/forms/application.h"
#include "gui/forms/form.h"
#include "support/rowname.h"
#include "support/uitest.h"

namespace {

using uitest::Place;

// What the controls of a test heard, in order: "CM_ENTER Inner", "WM_CHAR EditA 97".
std::vector<std::string> GHeard;

// Only these six messages are noted. Everything else a control hears is left out, so the expected
// lists stay short.
bool Noted(unsigned msg)
{
    for (const unsigned noted : {CM_MOUSEENTER, CM_MOUSELEAVE, CM_ENTER, CM_EXIT, WM_ACTIVATE, WM_CHAR})
        if (msg == noted) return true;
    return false;
}

// A control of kind T that notes down the messages it hears, before it
// handles them as T does.
template <class T> class TNoting : public T {
public:
    TNoting(TComponent* owner, const std::string& name) : T(owner) { this->SetName(name); }

    // The line is noted before T handles the message, so the list keeps the order in which
    // messages arrive. WM_ACTIVATE adds its WParam, 1 on activation and 0 on losing it, and
    // WM_CHAR adds the character code, 13 for Return.
    void WndProc(TMessage& message) override
    {
        if (Noted(message.Msg)) {
            std::string line = MessageName(message.Msg) + " " + this->Name();
            if (message.Msg == WM_ACTIVATE || message.Msg == WM_CHAR) line += " " + std::to_string(message.WParam);
            GHeard.push_back(line);
        }
        T::WndProc(message);
    }
};

// A shown, active form at (100, 100). In its client area:
//   Outer (0, 0, 200, 150), a panel holding
//     Spot (10, 10, 40, 40), a graphic control, and
//     Inner (60, 10, 130, 100), a panel holding the boxes EditA (5, 5) and EditA2 (5, 40);
//   Other (0, 160, 200, 60), a panel holding the box EditB;
//   Memo (210, 0), and the buttons OK (default), Cancel (cancel) and Plain.
struct TBridgeFixture {
    // The form notes too, under the name Form. It is held in a unique_ptr so that a test can free
    // it early.
    std::unique_ptr<TNoting<TForm>> form = std::make_unique<TNoting<TForm>>(nullptr, "Form");
    TForm& f = *form;
    TNoting<TCustomPanel>* outer = Place(new TNoting<TCustomPanel>(&f, "Outer"), &f, 0, 0, 200, 150);
    TNoting<TGraphicControl>* spot = Place(new TNoting<TGraphicControl>(&f, "Spot"), outer, 10, 10, 40, 40);
    TNoting<TCustomPanel>* inner = Place(new TNoting<TCustomPanel>(&f, "Inner"), outer, 60, 10, 130, 100);
    TNoting<TEdit>* editA = Place(new TNoting<TEdit>(&f, "EditA"), inner, 5, 5, 100, 21);
    TNoting<TEdit>* editA2 = Place(new TNoting<TEdit>(&f, "EditA2"), inner, 5, 40, 100, 21);
    TNoting<TCustomPanel>* other = Place(new TNoting<TCustomPanel>(&f, "Other"), &f, 0, 160, 200, 60);
    TNoting<TEdit>* editB = Place(new TNoting<TEdit>(&f, "EditB"), other, 5, 5, 100, 21);
    TNoting<TMemo>* memo = Place(new TNoting<TMemo>(&f, "Memo"), &f, 210, 0, 100, 60);
    // The buttons do not note; their clicks are recorded through OnClick instead.
    TButton* ok = Place(new TButton(&f), &f, 210, 100, 60, 25);
    TButton* cancel = Place(new TButton(&f), &f, 210, 130, 60, 25);
    TButton* plain = Place(new TButton(&f), &f, 210, 160, 60, 25);
    std::vector<std::string> clicked;

    TBridgeFixture()
    {
        uitest::MovePointerTo({5, 5}); // off every window
        f.SetBounds(100, 100, 400, 300);
        ok->SetName("OK");
        ok->SetDefault(true);
        cancel->SetName("Cancel");
        cancel->SetCancel(true);
        plain->SetName("Plain");
        for (auto* button : {ok, cancel, plain})
            button->OnClick = [this](TObject* sender) { clicked.push_back(static_cast<TButton*>(sender)->Name()); };
        f.Show();
        uitest::Activate(f);
        // The enters and activation caused by showing the form are cleared away, so each test
        // starts from silence.
        GHeard.clear();
    }

    // Finds the form by its own name, or else a component it owns. The cast holds only for
    // windowed controls, and only their names are ever passed here.
    TWinControl& Named(const std::string& name)
    {
        return name == f.Name() ? f : *static_cast<TWinControl*>(f.FindComponent(name));
    }
};

struct TFocusMoveCase {
    const char* name;
    // Controls focused one after another first; their messages are cleared before the move under
    // test.
    std::vector<const char*> before;
    const char* to;
    std::vector<std::string> heard;
};

void PrintTo(const TFocusMoveCase& c, std::ostream* out) { *out << c.name; }

// Enters run outermost first and exits innermost first, and only containers that change are heard.
// From Memo to EditA, Outer and Inner are entered before EditA; from Inner to EditA, only EditA is
// entered. The last row goes through Memo, so the panels left then are entered again.
const TFocusMoveCase kFocusMoves[] = {
    {"into a box inside two panels",
     {"Memo"},
     "EditA",
     {"CM_EXIT Memo", "CM_ENTER Outer", "CM_ENTER Inner", "CM_ENTER EditA"}},
    {"to a box in another panel",
     {"EditA"},
     "EditB",
     {"CM_EXIT EditA", "CM_EXIT Inner", "CM_EXIT Outer", "CM_ENTER Other", "CM_ENTER EditB"}},
    {"to the box beside it", {"EditA"}, "EditA2", {"CM_EXIT EditA", "CM_ENTER EditA2"}},
    {"out to the panel holding it", {"EditA"}, "Inner", {"CM_EXIT EditA"}},
    {"from a panel into a box inside it", {"Inner"}, "EditA", {"CM_ENTER EditA"}},
    {"onto the form itself, out of everything in it",
     {"EditA"},
     "Form",
     {"CM_EXIT EditA", "CM_EXIT Inner", "CM_EXIT Outer"}},
    {"back into panels it had left",
     {"EditA", "Memo"},
     "EditA2",
     {"CM_EXIT Memo", "CM_ENTER Outer", "CM_ENTER Inner", "CM_ENTER EditA2"}},
};

class FocusMoves : public ::testing::TestWithParam<TFocusMoveCase> {};

TEST_P(FocusMoves, EntersContainersOutermostFirstAndLeavesThemInnermostFirst)
{
    const TFocusMoveCase& c = GetParam();
    TBridgeFixture f;
    for (const char* name : c.before) f.Named(name).SetFocus();
    GHeard.clear();
    f.Named(c.to).SetFocus();
    // Queued messages are delivered before the comparison.
    uitest::ProcessEvents();
    EXPECT_EQ(GHeard, c.heard);
}

INSTANTIATE_TEST_SUITE_P(Focus, FocusMoves, ::testing::ValuesIn(kFocusMoves), rowname::ByName());

// The window manager activates a window when it likes, or not at all; the
// controls hear where the program put the focus at once, and the window's
// activation enters nothing again.
TEST(Focus, FocusGivenInAnInactiveWindowEntersAtOnceAndNotAgainOnActivation)
{
    struct TCase {
        const char* name;
        const char* focusedWhileAway; // the program moves the form's focus while another window is active
        std::vector<std::string> heardWhenFocused;
        std::vector<std::string> heardOnReturn;
    };
    const TCase cases[] = {
        {"same control", nullptr, {}, {"WM_ACTIVATE Form 1"}},
        {"another control chosen meanwhile",
         "EditB",
         {"CM_EXIT EditA", "CM_EXIT Inner", "CM_EXIT Outer", "CM_ENTER Other", "CM_ENTER EditB"},
         {"WM_ACTIVATE Form 1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TBridgeFixture f;
        f.editA->SetFocus();
        // Made after the fixture, so it is freed first at the end of each case; its edit box gives
        // it something to focus.
        TNoting<TForm> second(nullptr, "Second");
        second.SetBounds(500, 100, 200, 100);
        Place(new TEdit(&second), &second, 5, 5, 100, 21);
        // Drops every line from Second, leaving only what the fixture's controls heard.
        const auto heardOfForm = [] {
            std::vector<std::string> lines;
            std::copy_if(GHeard.begin(), GHeard.end(), std::back_inserter(lines),
                         [](const std::string& line) { return line.find("Second") == std::string::npos; });
            return lines;
        };
        GHeard.clear();
        second.Show();
        uitest::ProcessEvents();
        ASSERT_FALSE(f.f.Active()) << "showing a window activates it";
        EXPECT_EQ(heardOfForm(), std::vector<std::string>{"WM_ACTIVATE Form 0"})
            << "losing the focus to a window leaves nothing";
        GHeard.clear();
        // Checked without processing events: the exits and enters are expected at once, even while
        // the form is inactive.
        if (c.focusedWhileAway) f.Named(c.focusedWhileAway).SetFocus();
        EXPECT_EQ(heardOfForm(), c.heardWhenFocused);
        GHeard.clear();
        // Reactivating yields only the form's WM_ACTIVATE, since the focus was entered already and
        // nothing is entered again.
        uitest::Activate(f.f);
        EXPECT_EQ(heardOfForm(), c.heardOnReturn);
    }
}

struct TPointerMoveCase {
    const char* name;
    QPoint from, to; // in the form's client area
    std::vector<std::string> heard;
};

void PrintTo(const TPointerMoveCase& c, std::ostream* out) { *out << c.name; }

// kSpot lies in Spot, which covers 10 to 50 of Outer. kOuterOnly lies in Outer, below Spot and
// left of Inner. kEditA is (30, 15) in Inner, within EditA, and kEditB is (20, 15) in Other,
// within EditB. kOffTheForm lies left of and above the form.
const QPoint kSpot{30, 30}, kOuterOnly{30, 120}, kEditA{90, 25}, kEditB{20, 175}, kOffTheForm{-90, -90};
// Leaving a control is heard by it and every parent up to the form, even when the pointer stays
// inside one of them. From Spot to bare Outer, Outer and Form hear a leave before Outer hears an
// enter. Entering is heard only by the innermost control under the pointer.
const TPointerMoveCase kPointerMoves[] = {
    {"graphic control to off the form",
     kSpot,
     kOffTheForm,
     {"CM_MOUSELEAVE Spot", "CM_MOUSELEAVE Outer", "CM_MOUSELEAVE Form"}},
    {"box in a panel in a panel to off the form",
     kEditA,
     kOffTheForm,
     {"CM_MOUSELEAVE EditA", "CM_MOUSELEAVE Inner", "CM_MOUSELEAVE Outer", "CM_MOUSELEAVE Form"}},
    {"graphic control to the panel holding it",
     kSpot,
     kOuterOnly,
     {"CM_MOUSELEAVE Spot", "CM_MOUSELEAVE Outer", "CM_MOUSELEAVE Form", "CM_MOUSEENTER Outer"}},
    {"panel onto its graphic control",
     kOuterOnly,
     kSpot,
     {"CM_MOUSELEAVE Outer", "CM_MOUSELEAVE Form", "CM_MOUSEENTER Spot"}},
    {"graphic control to a box in another panel",
     kSpot,
     kEditB,
     {"CM_MOUSELEAVE Spot", "CM_MOUSELEAVE Outer", "CM_MOUSELEAVE Form", "CM_MOUSEENTER EditB"}},
    {"off the form straight onto a graphic control", kOffTheForm, kSpot, {"CM_MOUSEENTER Spot"}},
};

class PointerMoves : public ::testing::TestWithParam<TPointerMoveCase> {};

TEST_P(PointerMoves, EntersTheInnermostControlAndLeavingReachesEveryParentUpToTheForm)
{
    const TPointerMoveCase& c = GetParam();
    TBridgeFixture f;
    // Both points become screen points for the form; the first move's messages are cleared, so
    // only the second move is compared.
    uitest::MovePointerTo(uitest::OnScreen(f.f, c.from.x(), c.from.y()));
    GHeard.clear();
    uitest::MovePointerTo(uitest::OnScreen(f.f, c.to.x(), c.to.y()));
    EXPECT_EQ(GHeard, c.heard);
}

INSTANTIATE_TEST_SUITE_P(Pointer, PointerMoves, ::testing::ValuesIn(kPointerMoves), rowname::ByName());

struct TMouseRunCase {
    const char* name;
    std::vector<std::pair<QEvent::Type, QPoint>> events; // in Outer's client area
    int clicks, doubleClicks, releases;
};

void PrintTo(const TMouseRunCase& c, std::ostream* out) { *out << c.name; }

// (20, 20) in Outer lies inside Spot; (100, 130) lies in Outer, clear of Spot and below Inner.
const QPoint kOnSpot{20, 20}, kOffSpot{100, 130};
// A release off Spot still reaches Spot's OnMouseUp but makes no click. The double click row gives
// one click from the first press and release, one double click, and one release for each.
const TMouseRunCase kMouseRuns[] = {
    {"pressed and released on it",
     {{QEvent::MouseButtonPress, kOnSpot}, {QEvent::MouseButtonRelease, kOnSpot}},
     1,
     0,
     1},
    {"released off it",
     {{QEvent::MouseButtonPress, kOnSpot}, {QEvent::MouseMove, kOffSpot}, {QEvent::MouseButtonRelease, kOffSpot}},
     0,
     0,
     1},
    {"double click",
     {{QEvent::MouseButtonPress, kOnSpot},
      {QEvent::MouseButtonRelease, kOnSpot},
      {QEvent::MouseButtonDblClick, kOnSpot},
      {QEvent::MouseButtonRelease, kOnSpot}},
     1,
     1,
     2},
};

class MouseRuns : public ::testing::TestWithParam<TMouseRunCase> {};

TEST_P(MouseRuns, TheControlPressedOnGetsTheReleaseAndDecidesOnTheClick)
{
    const TMouseRunCase& c = GetParam();
    TBridgeFixture f;
    int clicks = 0, doubleClicks = 0, releases = 0;
    f.spot->OnClick = [&](TObject*) { ++clicks; };
    f.spot->OnDblClick = [&](TObject*) { ++doubleClicks; };
    f.spot->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int, int) { ++releases; };
    // Spot has no window of its own, so the events go to Outer's window and Spot must be found by
    // point.
    for (const auto& [type, at] : c.events) uitest::SendMouse(*f.outer, type, at.x(), at.y());
    EXPECT_EQ(clicks, c.clicks);
    EXPECT_EQ(doubleClicks, c.doubleClicks);
    EXPECT_EQ(releases, c.releases);
}

INSTANTIATE_TEST_SUITE_P(Mouse, MouseRuns, ::testing::ValuesIn(kMouseRuns), rowname::ByName());

// The rule of a hexadecimal box: a to f become upper case, x is dropped,
// control characters other than Backspace are dropped, the rest passes.
void HexKeystroke(TObject*, TKeyChar& key, std::vector<int>& seen)
{
    // Noted before any change, so seen holds what the box was given, not what the rule made of it.
    seen.push_back(key);
    // For 'c': 'c' - 'a' + 'A' gives 'C'.
    if (key >= u'a' && key <= u'f') key = static_cast<TKeyChar>(key - u'a' + u'A');
    else if (key == u'x' || key == 0x7f || (key < u' ' && key != u'\b')) key = 0;
}

// An edit box, or the edit field of a combo box, in a shown form.
struct TTypedBox {
    const char* kind;
    // Makes the box and places it on the given form.
    std::function<TWinControl*(TForm&)> make;
    std::function<void(TWinControl&, const std::string&)> setText; // with the caret at the end
    std::function<std::string(TWinControl&)> text;
};

const TTypedBox kTypedBoxes[] = {
    {"edit box", [](TForm& form) { return Place(new TEdit(&form), &form, 5, 5, 100, 21); },
     [](TWinControl& box, const std::string& text) {
         auto& edit = static_cast<TEdit&>(box);
         edit.SetText(text);
         // The caret moves to the end so that typed characters append.
         edit.SetSelStart(static_cast<int>(text.size()));
     },
     [](TWinControl& box) { return static_cast<TEdit&>(box).Text(); }},
    {"combo box", [](TForm& form) { return Place(new TComboBox(&form), &form, 5, 5, 100, 21); },
     [](TWinControl& box, const std::string& text) { static_cast<TComboBox&>(box).SetText(text); },
     [](TWinControl& box) { return static_cast<TComboBox&>(box).Text(); }},
};

void PrintTo(const TTypedBox& b, std::ostream* out) { *out << b.kind; }

// The name of a row typed into a box of one kind: "EditBoxDropped".
template <class TCase> std::string BoxAndCaseName(const ::testing::TestParamInfo<std::tuple<TTypedBox, TCase>>& info)
{
    // Joins the box kind and the case name before they are made into one test name.
    return rowname::TestName(std::string(std::get<0>(info.param).kind) + " " + std::get<1>(info.param).name);
}

// A box of one kind in a shown form, holding `start` with the caret at its
// end and the focus, its keystroke event noting what it sees.
struct TTypingRun {
    // box is made from form here, and members start in declaration order, so form must stay
    // declared before box. kind is held by reference, and the rows of kTypedBoxes outlive every
    // run.
    TTypingRun(const TTypedBox& kind, const char* start) : kind(kind), box(kind.make(form))
    {
        // The handler goes in before the box gets its text; the rows expect seen to hold only the
        // typed key, not the start text.
        box->OnKeyPress = [this](TObject* sender, TKeyChar& key) { HexKeystroke(sender, key, seen); };
        form.Show();
        uitest::Activate(form);
        kind.setText(*box, start);
        box->SetFocus();
    }
    std::string Text() const { return kind.text(*box); }

    const TTypedBox& kind;
    TForm form{nullptr};
    TWinControl* box;
    std::vector<int> seen;
};

struct TKeystrokeCase {
    const char* name;
    const char* start;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QString typed;
    const char* after;
    std::vector<int> seen;
};

void PrintTo(const TKeystrokeCase& c, std::ostream* out) { *out << c.name; }

// Ctrl+A is seen as 1 and dropped as a control character, and Ctrl+Backspace is seen as 0x7f and
// dropped. Backspace and Ctrl+H are seen as 8, which passes and deletes the 2. Alt with a letter
// never reaches the handler, while AltGr and Ctrl+Alt characters do and follow the rule like any
// other.
const TKeystrokeCase kKeystrokes[] = {
    {"replaced: a comes out upper case", "1", Qt::Key_A, Qt::NoModifier, "a", "1A", {'a'}},
    {"dropped: x leaves the text alone", "1", Qt::Key_X, Qt::NoModifier, "x", "1", {'x'}},
    {"passed: a letter beyond ASCII",
     "1",
     Qt::Key_Eacute,
     Qt::NoModifier,
     QStringLiteral("\u00e9"),
     "1\xc3\xa9",
     {0xe9}},
    {"Ctrl+A arrives as character 1", "12", Qt::Key_A, Qt::ControlModifier, "\x01", "12", {1}},
    {"Ctrl+A without a text of its own too", "12", Qt::Key_A, Qt::ControlModifier, "", "12", {1}},
    {"Backspace passes and deletes", "12", Qt::Key_Backspace, Qt::NoModifier, "\b", "1", {8}},
    {"Ctrl+H arrives as Backspace and deletes", "12", Qt::Key_H, Qt::ControlModifier, "\b", "1", {8}},
    {"Ctrl+Backspace arrives as DEL", "12", Qt::Key_Backspace, Qt::ControlModifier, "\b", "12", {0x7f}},
    {"Alt+G is for the menus and types nothing", "12", Qt::Key_G, Qt::AltModifier, "g", "12", {}},
    {"Alt+A, which the handler would keep, neither", "12", Qt::Key_A, Qt::AltModifier, "a", "12", {}},
    {"AltGr's character is seen like any other", "12", Qt::Key_At, Qt::GroupSwitchModifier, "@", "12@", {'@'}},
    {"so is Ctrl+Alt's, which is AltGr on some keyboards",
     "12",
     Qt::Key_Q,
     Qt::ControlModifier | Qt::AltModifier,
     "@",
     "12@",
     {'@'}},
    {"and dropped like any other", "12", Qt::Key_X, Qt::ControlModifier | Qt::AltModifier, "x", "12", {'x'}},
    {"a key that types nothing is not seen", "12", Qt::Key_Left, Qt::NoModifier, "", "12", {}},
};

// Each keystroke row runs in both kinds of box.
class Keystrokes : public ::testing::TestWithParam<std::tuple<TTypedBox, TKeystrokeCase>> {};

TEST_P(Keystrokes, TheHandlerSeesEachTypedCharacterAndMayReplaceOrDropIt)
{
    const auto& [box, c] = GetParam();
    TTypingRun run(box, c.start);
    uitest::PressKey(c.key, c.typed, c.modifiers);
    EXPECT_EQ(run.seen, c.seen);
    EXPECT_EQ(run.Text(), c.after);
}

INSTANTIATE_TEST_SUITE_P(Keys, Keystrokes,
                         ::testing::Combine(::testing::ValuesIn(kTypedBoxes), ::testing::ValuesIn(kKeystrokes)),
                         BoxAndCaseName<TKeystrokeCase>);

// Dead keys, compose sequences and input methods hand the box finished
// text instead of key presses; the handler still sees every character.
struct TComposedCase {
    const char* name;
    // The text an input method hands the box at once.
    QString committed;
    const char* after;
    std::vector<int> seen;
};

void PrintTo(const TComposedCase& c, std::ostream* out) { *out << c.name; }

// For "xbx" the handler sees x, b, x: both x are dropped and b becomes B, leaving "1B".
const TComposedCase kComposed[] = {
    {"dead acute, then e", QStringLiteral("\u00e9"), "1\xc3\xa9", {0xe9}},
    {"replaced inside a longer text",
     QStringLiteral("\u00e0a"),
     "1\xc3\xa0"
     "A",
     {0xe0, 'a'}},
    {"dropped", "x", "1", {'x'}},
    {"dropped in part", "xbx", "1B", {'x', 'b', 'x'}},
};

class ComposedText : public ::testing::TestWithParam<std::tuple<TTypedBox, TComposedCase>> {};

TEST_P(ComposedText, ComposedTextPassesTheHandlerCharacterByCharacter)
{
    const auto& [box, c] = GetParam();
    TTypingRun run(box, "1");
    // The text arrives as one commit, not as key presses.
    uitest::CommitText(c.committed);
    EXPECT_EQ(run.seen, c.seen);
    EXPECT_EQ(run.Text(), c.after);
}

INSTANTIATE_TEST_SUITE_P(Commits, ComposedText,
                         ::testing::Combine(::testing::ValuesIn(kTypedBoxes), ::testing::ValuesIn(kComposed)),
                         BoxAndCaseName<TComposedCase>);

struct TDialogKeyCase {
    const char* name;
    const char* focused;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QString typed;
    // Hides OK, leaving the form no default button to press.
    bool defaultHidden;
    std::vector<std::string> clicked;
    const char* heardAsCharacter; // the key reached the focused control as typed; null: it went to a button
};

void PrintTo(const TDialogKeyCase& c, std::ostream* out) { *out << c.name; }

// From a one-line box, Return presses the default button, but in the memo it stays as character
// 13; Esc presses Cancel from either. Return on a focused button presses that button instead of
// the default. With OK hidden, Return reaches the box as character 13.
const TDialogKeyCase kDialogKeys[] = {
    {"Return in a box", "EditA", Qt::Key_Return, Qt::NoModifier, "\r", false, {"OK"}, nullptr},
    {"Enter of the keypad", "EditA", Qt::Key_Enter, Qt::KeypadModifier, "\r", false, {"OK"}, nullptr},
    {"Esc in a box", "EditA", Qt::Key_Escape, Qt::NoModifier, "\x1b", false, {"Cancel"}, nullptr},
    {"Return in a multi-line box stays there",
     "Memo",
     Qt::Key_Return,
     Qt::NoModifier,
     "\r",
     false,
     {},
     "WM_CHAR Memo 13"},
    {"Esc in a multi-line box", "Memo", Qt::Key_Escape, Qt::NoModifier, "\x1b", false, {"Cancel"}, nullptr},
    {"Return on a focused button presses that one",
     "Plain",
     Qt::Key_Return,
     Qt::NoModifier,
     "\r",
     false,
     {"Plain"},
     nullptr},
    {"no default button to press", "EditA", Qt::Key_Return, Qt::NoModifier, "\r", true, {}, "WM_CHAR EditA 13"},
};

class DialogKeys : public ::testing::TestWithParam<TDialogKeyCase> {};

TEST_P(DialogKeys, ReturnAndEscPressTheDefaultAndCancelButtonsOfAnyForm)
{
    const TDialogKeyCase& c = GetParam();
    TBridgeFixture f;
    // Called for every row; for most of them it keeps OK shown.
    f.ok->SetVisible(!c.defaultHidden);
    f.Named(c.focused).SetFocus();
    GHeard.clear();
    uitest::PressKey(c.key, c.typed, c.modifiers);
    EXPECT_EQ(f.clicked, c.clicked);
    std::vector<std::string> typed;
    // Only typed characters count here; enters and exits from focusing are dropped.
    std::copy_if(GHeard.begin(), GHeard.end(), std::back_inserter(typed),
                 [](const std::string& line) { return line.starts_with("WM_CHAR"); });
    EXPECT_EQ(typed, c.heardAsCharacter ? std::vector<std::string>{c.heardAsCharacter} : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Keys, DialogKeys, ::testing::ValuesIn(kDialogKeys), rowname::ByName());

TEST(DialogKeysInAMemo, ReturnReachesTheMemosText)
{
    TBridgeFixture f;
    f.memo->SetFocus();
    uitest::PressKey(Qt::Key_Return, "\r");
    // Return in a memo becomes a line break in its text.
    EXPECT_EQ(static_cast<QPlainTextEdit*>(f.memo->Handle())->toPlainText(), "\n") << "the memo took its Return";
}

// The keys that reach a widget past the bridge, which Qt's widgets act on:
// a default button presses itself on Return.
class TKeysReaching : public QObject {
public:
    // Installed on the widget at once; it records KeyPress events only.
    explicit TKeysReaching(QWidget* widget) { widget->installEventFilter(this); }
    std::vector<int> keys;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) keys.push_back(static_cast<QKeyEvent*>(event)->key());
        // Returning false lets each key go on to the widget.
        return false;
    }
};

// Ctrl with a letter types its control character, which the keystroke
// event sees; only Ctrl+H is also Backspace to the box. Carriage return and
// escape typed so are no Return or Esc to a button or a box.
struct TCtrlLetterCase {
    const char* name;
    const char* focused;
    Qt::Key key;
    QString typed;      // what the keyboard gives for the key with Ctrl held
    Qt::Key widgetGets; // the key the focused widget then sees
};

void PrintTo(const TCtrlLetterCase& c, std::ostream* out) { *out << c.name; }

// Ctrl+H reaches the box as Backspace. Ctrl+M, Ctrl+J and Ctrl+[ reach a box or button as their
// own letter keys, so neither Return nor Esc is acted on.
const TCtrlLetterCase kCtrlLetters[] = {
    {"Ctrl+H is Backspace", "EditA", Qt::Key_H, "\b", Qt::Key_Backspace},
    {"Ctrl+M is no Return in a box", "EditA", Qt::Key_M, "\r", Qt::Key_M},
    {"nor on the focused default button", "OK", Qt::Key_M, "\r", Qt::Key_M},
    {"Ctrl+J is no Return either", "OK", Qt::Key_J, "\n", Qt::Key_J},
    {"Ctrl+[ is no Esc in a box", "EditA", Qt::Key_BracketLeft, "\x1b", Qt::Key_BracketLeft},
    {"nor on the cancel button", "Cancel", Qt::Key_BracketLeft, "\x1b", Qt::Key_BracketLeft},
};

class CtrlLetters : public ::testing::TestWithParam<TCtrlLetterCase> {};

TEST_P(CtrlLetters, CtrlWithALetterTypesItsControlCharacterAndPressesNoButton)
{
    const TCtrlLetterCase& c = GetParam();
    TBridgeFixture f;
    auto& focused = f.Named(c.focused);
    std::vector<int> seen;
    focused.OnKeyPress = [&seen](TObject*, TKeyChar& key) { seen.push_back(key); };
    focused.SetFocus();
    // Installed after the focus moves, so only the key under test is recorded.
    TKeysReaching reaching(focused.Handle());
    uitest::PressKey(c.key, c.typed, Qt::ControlModifier);
    EXPECT_EQ(f.clicked, std::vector<std::string>{});
    // The keystroke event sees exactly the typed control character: 8 for Ctrl+H, 13 for Ctrl+M.
    EXPECT_EQ(seen, std::vector<int>{c.typed.front().unicode()});
    EXPECT_EQ(reaching.keys, std::vector<int>{static_cast<int>(c.widgetGets)});
}

INSTANTIATE_TEST_SUITE_P(Keys, CtrlLetters, ::testing::ValuesIn(kCtrlLetters), rowname::ByName());

struct TDestructionCase {
    const char* name;
    const char* going;               // null: the whole form
    std::vector<std::string> silent; // controls that must hear nothing
};

void PrintTo(const TDestructionCase& c, std::ostream* out) { *out << c.name; }

// The focus is in EditA and the pointer over it when something goes: the whole form, EditA alone,
// or Inner with both boxes.
const TDestructionCase kDestructions[] = {
    {"the form, active, with the focus and the pointer inside", nullptr, {}},
    {"the focused box under the pointer", "EditA", {"EditA"}},
    {"the panel around them, leaving the boxes without a window", "Inner", {"Inner", "EditA", "EditA2"}},
};

class Destruction : public ::testing::TestWithParam<TDestructionCase> {};

TEST_P(Destruction, NothingReachesAControlThatIsGoingOrHasLostItsWindow)
{
    const TDestructionCase& c = GetParam();
    TBridgeFixture f;
    f.editA->SetFocus();
    // The point (90, 25) of the client area lies in EditA, as it does in the pointer rows.
    uitest::MovePointerTo(uitest::OnScreen(f.f, 90, 25));
    GHeard.clear();
    if (c.going) delete &f.Named(c.going);
    else f.form.reset();
    uitest::ProcessEvents();
    // When the whole form goes, nothing at all may be heard, not even by controls outside the
    // going part.
    if (!c.going) {
        EXPECT_EQ(GHeard, std::vector<std::string>{});
    }
    for (const auto& line : GHeard) {
        // The hearer is the second word of the line: "CM_EXIT Memo" gives "Memo", and "WM_ACTIVATE
        // Form 0" gives "Form". With no second space, find returns npos and the length runs to the
        // end of the line.
        const std::string hearer =
            line.substr(line.find(' ') + 1, line.find(' ', line.find(' ') + 1) - line.find(' ') - 1);
        // Other controls may still hear things; only the going ones must hear nothing.
        EXPECT_EQ(std::count(c.silent.begin(), c.silent.end(), hearer), 0) << line;
    }
}

INSTANTIATE_TEST_SUITE_P(Goings, Destruction, ::testing::ValuesIn(kDestructions), rowname::ByName());

TEST(Bridge, AnErrorInAHandlerIsShownAndTheRestOfTheMessagesStillGo)
{
    std::vector<std::string> shown;
    // Set before the fixture is built, so an error raised at any point is collected.
    Application->OnException = [&](TObject*, const std::exception& error) { shown.push_back(error.what()); };
    TBridgeFixture f;
    // The focus starts in the memo, so the move to EditA enters Outer, then Inner, then EditA.
    f.memo->SetFocus();
    f.inner->OnEnter = [](TObject*) { throw std::runtime_error("entering failed"); };
    GHeard.clear();
    f.editA->SetFocus();
    Application->OnException = nullptr;
    EXPECT_EQ(shown, std::vector<std::string>{"entering failed"});
    // Inner's handler threw, yet the enter of EditA after it still arrived as the last message.
    EXPECT_EQ(GHeard.back(), "CM_ENTER EditA");
}

} // namespace
