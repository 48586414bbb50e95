// What a key press means to the controls, rule by rule: whether the menus
// own it, which characters it types into the keystroke event, which key
// presses a windowless control, and which key types a replacement.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <cstdint>
#include <ostream>
#include <vector>

#include "gui/bridge/keyrules.h"
#include "gui/core/messages.h"
#include "support/rowname.h"

namespace {

// The text is split into UTF-16 code units, so a character beyond one unit compares as two
// numbers. For example, U+1F600 becomes 0xd83d and 0xde00.
std::vector<int> Units(const QString& text)
{
    std::vector<int> units;
    for (const QChar unit : text) units.push_back(unit.unicode());
    return units;
}

struct TKeyCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QString text; // what the keyboard gives for the press
    bool menuKey;
    std::vector<int> typed;
    // VK_SPACE and VK_RETURN are the only non-zero values the table uses.
    std::intptr_t pressing; // the WM_KEYDOWN key for a windowless control, or 0
};

// Google Test prints a failing parameter with this function, so a row shows as its name.
void PrintTo(const TKeyCase& c, std::ostream* out) { *out << c.name; }

const auto kNone = Qt::NoModifier;
const auto kAlt = Qt::AltModifier;
const auto kCtrl = Qt::ControlModifier;
const auto kShift = Qt::ShiftModifier;

// Alt with a letter or digit that gives text belongs to the menus. Alt with no text, or with a
// control character, does not, and types nothing. Ctrl with Alt types as AltGr does. Ctrl with a
// letter types the letter's place in the alphabet even when the keyboard gives no text, so A is 1,
// H is 8 and Z is 26. Only Space, Return and keypad Enter with no Shift or Ctrl press a windowless
// control.
const TKeyCase kKeyCases[] = {
    {"a plain letter types itself", Qt::Key_A, kNone, "a", false, {'a'}, 0},
    {"a letter beyond ASCII types itself", Qt::Key_Eacute, kNone, QStringLiteral("\u00e9"), false, {0xe9}, 0},
    {"a composed character arrives with no key of its own",
     Qt::Key_unknown,
     kNone,
     QStringLiteral("\u00ea"),
     false,
     {0xea},
     0},
    {"a character beyond one unit types both its units",
     Qt::Key_unknown,
     kNone,
     QStringLiteral("\U0001F600"),
     false,
     {0xd83d, 0xde00},
     0},
    {"a dead key types nothing yet", Qt::Key_Dead_Acute, kNone, "", false, {}, 0},
    {"Alt with a letter is for the menus and types nothing", Qt::Key_G, kAlt, "g", true, {}, 0},
    {"Alt and Shift with a letter too", Qt::Key_G, kAlt | kShift, "G", true, {}, 0},
    {"Alt with a digit too", Qt::Key_1, kAlt, "1", true, {}, 0},
    {"Alt with a key that gives no text is no menu key", Qt::Key_F4, kAlt, "", false, {}, 0},
    {"Alt with a control character is no menu key and types nothing", Qt::Key_Escape, kAlt, "\x1b", false, {}, 0},
    {"Alt with Return neither presses nor types", Qt::Key_Return, kAlt, "\r", false, {}, 0},
    {"Ctrl and Alt type what the key gives as AltGr does", Qt::Key_Q, kCtrl | kAlt, "@", false, {'@'}, 0},
    {"AltGr types what the key gives", Qt::Key_At, Qt::GroupSwitchModifier, "@", false, {'@'}, 0},
    {"Ctrl with a letter is no menu key and types its control character", Qt::Key_G, kCtrl, "\a", false, {7}, 0},
    {"Ctrl+A types 1 though the keyboard gives no text", Qt::Key_A, kCtrl, "", false, {1}, 0},
    {"Ctrl+Z types 26", Qt::Key_Z, kCtrl, "\x1a", false, {26}, 0},
    {"Ctrl+H types Backspace", Qt::Key_H, kCtrl, "\b", false, {8}, 0},
    {"Ctrl+H types Backspace though the keyboard gives no text", Qt::Key_H, kCtrl, "", false, {8}, 0},
    {"Ctrl+Shift+H types Backspace too", Qt::Key_H, kCtrl | kShift, "\b", false, {8}, 0},
    {"Ctrl+M types carriage return and presses nothing", Qt::Key_M, kCtrl, "\r", false, {13}, 0},
    {"Ctrl+Backspace types DEL", Qt::Key_Backspace, kCtrl, "\b", false, {0x7f}, 0},
    {"Ctrl with a bracket types what the keyboard gives", Qt::Key_BracketLeft, kCtrl, "\x1b", false, {0x1b}, 0},
    {"Ctrl with a digit types what the keyboard gives", Qt::Key_1, kCtrl, "", false, {}, 0},
    {"Backspace types its character", Qt::Key_Backspace, kNone, "\b", false, {8}, 0},
    {"Tab types nothing", Qt::Key_Tab, kNone, "\t", false, {}, 0},
    {"Shift+Tab types nothing", Qt::Key_Backtab, kShift, "\t", false, {}, 0},
    {"Delete types nothing though the keyboard gives DEL", Qt::Key_Delete, kNone, "\x7f", false, {}, 0},
    {"Space types a blank and presses", Qt::Key_Space, kNone, " ", false, {' '}, VK_SPACE},
    {"Shift+Space types a blank and presses nothing", Qt::Key_Space, kShift, " ", false, {' '}, 0},
    {"Return types carriage return and presses", Qt::Key_Return, kNone, "\r", false, {13}, VK_RETURN},
    {"Enter of the keypad presses as Return", Qt::Key_Enter, Qt::KeypadModifier, "\r", false, {13}, VK_RETURN},
    {"Shift+Return presses nothing", Qt::Key_Return, kShift, "\r", false, {13}, 0},
    {"Ctrl+Return presses nothing", Qt::Key_Return, kCtrl, "\r", false, {13}, 0},
    {"Escape types its character", Qt::Key_Escape, kNone, "\x1b", false, {0x1b}, 0},
};

class KeyRules : public ::testing::TestWithParam<TKeyCase> {};

TEST_P(KeyRules, APressBelongsToTheMenusTypesAndPressesAsItsKeyAndModifiersSay)
{
    const TKeyCase& c = GetParam();
    // Each row builds one key press event from its key, modifiers and text, and all three rules
    // are checked against that same event.
    const QKeyEvent press(QEvent::KeyPress, c.key, c.modifiers, c.text);
    EXPECT_EQ(IsMenuKey(press), c.menuKey);
    EXPECT_EQ(Units(TypedText(press)), c.typed);
    EXPECT_EQ(PressingKey(press), c.pressing);
}

INSTANTIATE_TEST_SUITE_P(Presses, KeyRules, ::testing::ValuesIn(kKeyCases), rowname::ByName());

struct TReplacementCase {
    const char* name;
    QString text;
    Qt::Key key;
};

void PrintTo(const TReplacementCase& c, std::ostream* out) { *out << c.name; }

// Only text that is exactly one Backspace maps to a key. Two Backspaces, carriage return, escape,
// DEL, a letter and empty text all give Qt::Key_unknown.
const TReplacementCase kReplacementCases[] = {
    {"Backspace is typed with its key", "\b", Qt::Key_Backspace},
    {"a letter with no key", "A", Qt::Key_unknown},
    {"carriage return with no key, which would press a button as Return", "\r", Qt::Key_unknown},
    {"escape with no key, which would press a button as Esc", "\x1b", Qt::Key_unknown},
    {"DEL with no key", "\x7f", Qt::Key_unknown},
    {"two Backspaces with no key", "\b\b", Qt::Key_unknown},
    {"nothing with no key", "", Qt::Key_unknown},
};

class ReplacementKeys : public ::testing::TestWithParam<TReplacementCase> {};

// ReplacementKey sees only the replacement text, never a key event.
TEST_P(ReplacementKeys, OnlyBackspaceIsRetypedWithAKey) { EXPECT_EQ(ReplacementKey(GetParam().text), GetParam().key); }

INSTANTIATE_TEST_SUITE_P(Replacements, ReplacementKeys, ::testing::ValuesIn(kReplacementCases), rowname::ByName());

} // namespace
