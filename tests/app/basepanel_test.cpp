// The base-address panel of the board description, driven with real keys
// and clicks.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <algorithm>
#include <string>
#include <vector>

#include "app/baseaddress.h"
#include "app/panelhost.h"
#include "support/typing.h"

namespace {

// The panel entered through its address box, which holds "300".
struct TBasePanel : TPanelHost {
    // The clipboard is set to "G", which doesn't parse, so any paste the test didn't intend would
    // turn the box grey rather than slip in a valid address. Focusing the box is the panel's first
    // entry (entries is 1), which builds the jumpers and labels.
    TBasePanel() : TPanelHost(&TMainForm::BasePanel)
    {
        // Whatever another test left there must not reach the box unseen.
        QGuiApplication::clipboard()->setText("G");
        FocusOn(Box());
    }

    TEdit& Box() { return *main->BaseEdit; }
    // Grey means the box takes its parent's clBtnFace colour, and White means its own clWindow
    // colour. ExpectPanelShows checks both, so exactly one must hold.
    bool Grey() { return Box().ParentColor() && Box().Color() == clBtnFace; }
    bool White() { return !Box().ParentColor() && Box().Color() == clWindow; }
    std::string Feedback() const { return main->BaseFeedbackLabel->Caption(); }
    // The jumpers' pattern as an address: the bit of each open jumper set.
    static unsigned OpenBits()
    {
        // An open jumper (not Closed) sets the bit its Tag names. In the pattern of 300, only A8
        // and A9 are open, giving 0x100 | 0x200 = 0x300.
        unsigned bits = 0;
        for (auto* jumper : BaseJumpers)
            if (!jumper->Closed()) bits |= 1u << jumper->Tag();
        return bits;
    }

    // End and then Shift+Home select the whole text from keys alone, so the filter sees no
    // character.
    void SelectAllByKeys()
    {
        FocusOn(Box());
        uitest::PressKey(Qt::Key_End);
        uitest::PressKey(Qt::Key_Home, {}, Qt::ShiftModifier);
    }
    void ClearBox()
    {
        SelectAllByKeys();
        // Backspace carries "\b", which FilterAddressKey passes, so the selection is deleted and
        // the box is left empty.
        uitest::PressKey(Qt::Key_Backspace, "\b");
    }
    void Retype(const char* keys)
    {
        ClearBox();
        typing::Type(keys);
    }
    // Shift+Insert: the paste that types no character.
    void Paste(const std::string& text)
    {
        QGuiApplication::clipboard()->setText(QString::fromStdString(text));
        SelectAllByKeys();
        // Shift+Insert sends no text, so FilterAddressKey never sees the pasted characters. For
        // example, "2a8" stays lower case in the box yet still parses.
        uitest::PressKey(Qt::Key_Insert, {}, Qt::ShiftModifier);
    }
    // Takes the address line rather than the index: the rows below put A5, Tag 5, at
    // BaseJumpers[0].
    void ClickJumper(int line) { ClickOn(*BaseJumpers[line - kLowestAddressLine]); }
};

TEST(BasePanel, TheFirstEntryBuildsTheJumpersAndLabelsInThePatternOf300)
{
    struct TRow {
        int line;
        int top;
        bool closed;
        const char* caption;
    };
    // Rows are 17 pixels apart starting at 24. Only A8 and A9 are open, matching 0x300.
    const TRow rows[] = {
        {5, 24, true, "A5"}, {6, 41, true, "A6"}, {7, 58, true, "A7"}, {8, 75, false, "A8"}, {9, 92, false, "A9"},
    };
    TBasePanel f;
    ASSERT_EQ(f.entries, 1);
    for (int k = 0; k < 5; ++k) {
        const auto& r = rows[k];
        SCOPED_TRACE(r.caption);
        auto* jumper = BaseJumpers[k];
        ASSERT_NE(jumper, nullptr);
        EXPECT_EQ(jumper->ClassName(), "TTwoJumper");
        EXPECT_EQ(jumper->Owner(), f.main.get());
        EXPECT_EQ(jumper->Parent(), &f.panel);
        EXPECT_EQ(jumper->Tag(), r.line);
        EXPECT_EQ(jumper->BoundsRect(), Bounds(100, r.top, 34, 18));
        EXPECT_EQ(jumper->Orientation(), otUp);
        EXPECT_EQ(jumper->Closed(), r.closed);

        auto* label = BaseJumperLabels[k];
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->ClassName(), "TLabel");
        EXPECT_EQ(label->Owner(), f.main.get());
        EXPECT_EQ(label->Parent(), &f.panel);
        EXPECT_EQ(label->Caption(), r.caption);
        EXPECT_EQ(label->Left(), 140);
        EXPECT_EQ(label->Top(), r.top);
        EXPECT_EQ(label->Alignment(), taCenter);
        EXPECT_TRUE(label->AutoSize());
        EXPECT_GT(label->Width(), 0);
        EXPECT_LT(label->Width(), 65) << "fitted to its caption";
        EXPECT_EQ(label->EffectiveFont().Style(), static_cast<TFontStyles>(fsBold));
        EXPECT_EQ(label->EffectiveFont().Name(), f.panel.EffectiveFont().Name()) << "the panel's font, in bold";
        EXPECT_EQ(label->EffectiveFont().Height(), f.panel.EffectiveFont().Height());
    }
    EXPECT_EQ(f.Box().Text(), "300");
    EXPECT_EQ(f.Feedback(), "");
    EXPECT_TRUE(f.White());
}

TEST(BasePanel, FocusMovingToTheOtherControlsAndBackBuildsNothingMoreAndKeepsEveryValue)
{
    TBasePanel f;
    f.Retype("2a8");
    const int components = f.main->ComponentCount();
    const int children = f.panel.ControlCount();
    const auto jumpers = BaseJumpers;
    const auto labels = BaseJumperLabels;
    // Three round trips plus the first entry make four entries. Each entry must reuse the existing
    // jumpers instead of adding components.
    for (TWinControl* elsewhere : std::vector<TWinControl*>{f.button, f.memo, f.button}) {
        TPanelHost::FocusOn(*elsewhere);
        TPanelHost::FocusOn(f.Box());
    }
    ASSERT_EQ(f.entries, 4) << "the panel was entered again each time";
    EXPECT_EQ(f.main->ComponentCount(), components);
    EXPECT_EQ(f.panel.ControlCount(), children);
    EXPECT_EQ(BaseJumpers, jumpers);
    EXPECT_EQ(BaseJumperLabels, labels);
    EXPECT_EQ(f.Box().Text(), "2A8");
    EXPECT_EQ(f.Feedback(), "2A0");
    EXPECT_EQ(TBasePanel::OpenBits(), 0x2A0u);
}

struct TBoxCase {
    const char* input;
    const char* text; // what the box then holds
    // When the text doesn't parse, the box turns grey and the feedback and jumpers keep the state
    // of the last text that parsed.
    bool parses;      // white, or grey with the feedback and jumpers of 300 kept
    const char* feedback;
    unsigned openBits;
};

void ExpectPanelShows(TBasePanel& f, const TBoxCase& c)
{
    EXPECT_EQ(f.Box().Text(), c.text);
    EXPECT_EQ(f.White(), c.parses);
    EXPECT_EQ(f.Grey(), !c.parses);
    EXPECT_EQ(f.Feedback(), c.feedback);
    EXPECT_EQ(TBasePanel::OpenBits(), c.openBits);
}

// Retype first clears the box, and "" doesn't parse, so the state of 300 stays until a typed
// prefix parses. Thus "" keeps jumpers 0x300, and "100000000" keeps what "10000000" showed:
// 0x10000000 masked is 0, with feedback "0". Dropped keys leave only "2a8". "abcdef" masks to
// 0x1E0.
TEST(BasePanel, TypedAddressesSetTheFeedbackAndTheJumpersAndOnlyHexDigitsGetIn)
{
    // "\r" is Enter, "\x1b" Escape, "\b" Backspace, "\x01" Ctrl+A, "\x16" Ctrl+V.
    const TBoxCase cases[] = {
        {"300", "300", true, "", 0x300},
        {"310", "310", true, "300", 0x300},
        {"2a8", "2A8", true, "2A0", 0x2A0},
        {"0", "0", true, "", 0},
        {"1f", "1F", true, "0", 0},
        {"3E0", "3E0", true, "", 0x3E0},
        {"ffff", "FFFF", true, "3E0", 0x3E0},
        {"FFFFFFFF", "FFFFFFFF", true, "3E0", 0x3E0},
        {"00000000300", "00000000300", true, "300", 0x300},
        // The ninth digit: grey, with what "10000000" showed.
        {"100000000", "100000000", false, "0", 0},
        {"", "", false, "", 0x300},
        {"2 -G+$x\r\x1b\x01\x16"
         "a8",
         "2A8", true, "2A0", 0x2A0},
        {"2\xc3\xa9\xef\xbc\x93"
         "a8",
         "2A8", true, "2A0", 0x2A0}, // letters and digits beyond ASCII
        {"3e0\b\b", "3", true, "0", 0},
        {"abcdef", "ABCDEF", true, "1E0", 0x1E0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("typed \"") + c.input + "\"");
        // A fresh panel for each row, so every case starts from "300".
        TBasePanel f;
        f.Retype(c.input);
        ExpectPanelShows(f, c);
    }
}

TEST(BasePanel, PastedTextsGoUnfilteredAndOneThatDoesNotParseOnlyTurnsTheBoxGrey)
{
    const std::string longText(5000, 'F');
    // Pasted rows that fail keep the original 300 state: feedback "" and jumpers 0x300.
    const TBoxCase cases[] = {
        {" 300", " 300", false, "", 0x300},
        {"300 ", "300 ", false, "", 0x300},
        {"-300", "-300", false, "", 0x300},
        {"0x300", "0x300", false, "", 0x300},
        {"$300", "$300", false, "", 0x300},
        {"3\xc3\xa9", "3\xc3\xa9", false, "", 0x300},
        {"3\t0", "3\t0", false, "", 0x300},
        {"100000000", "100000000", false, "", 0x300},
        {longText.c_str(), longText.c_str(), false, "", 0x300},
        {"2a8", "2a8", true, "2A0", 0x2A0}, // not folded: no keystroke came
        {"00000000310", "00000000310", true, "300", 0x300},
        {"2a0", "2a0", true, "", 0x2A0},
    };
    for (const auto& c : cases) {
        // Only the first 20 characters go into the trace, so the 5000-character row stays
        // readable.
        SCOPED_TRACE(std::string("pasted \"") + std::string(c.input).substr(0, 20) + "\"");
        TBasePanel f;
        f.Paste(c.input);
        ExpectPanelShows(f, c);
    }
}

// "2A8 " fails on its trailing blank. The typed "3e0" then parses, turns the box white, and sets
// the feedback and jumpers.
TEST(BasePanel, AGreyBoxTurnsWhiteWithTheNextTextThatParses)
{
    TBasePanel f;
    f.Paste("2A8 ");
    ASSERT_TRUE(f.Grey());
    f.Retype("3e0");
    ExpectPanelShows(f, {"", "3E0", true, "", 0x3E0});
}

// A click toggles one jumper, starting from the current jumper pattern rather than the text.
// Examples: "A5 while grey" still starts from 300's jumpers and gives 320; "A6 while empty" gives
// 0x300 | 0x40 = 0x340; A9 from "00000000300" closes bit 9 and writes "100" without zeros.
TEST(BasePanel, AJumperClickWritesTheJumpersAddressAndSelectsItsFirstThreeCharacters)
{
    struct TClickCase {
        const char* what;
        const char* typed; // after clearing; null keeps "300"
        const char* pasted;
        std::vector<int> clicks;
        const char* text;
    };
    const TClickCase cases[] = {
        {"A5 from 300", nullptr, nullptr, {5}, "320"},
        {"A5 from 2A8", "2a8", nullptr, {5}, "280"},
        {"A9 from a text with leading zeros", "00000000300", nullptr, {9}, "100"},
        {"closing every jumper", nullptr, nullptr, {8, 9}, "0"},
        {"opening every jumper", nullptr, nullptr, {5, 6, 7}, "3E0"},
        {"A5 twice", nullptr, nullptr, {5, 5}, "300"},
        {"A5 while the box is grey", nullptr, "xyz", {5}, "320"},
        {"A6 while the box is empty", "", nullptr, {6}, "340"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TBasePanel f;
        if (c.typed) f.Retype(c.typed);
        if (c.pasted) f.Paste(c.pasted);
        for (const int line : c.clicks) f.ClickJumper(line);
        const std::string text = c.text;
        // The written text is always in AddressText form, so feedback is empty. The expected
        // jumpers come from decoding that same text.
        ExpectPanelShows(f, {"", c.text, true, "", DecodeBaseAddress(text)->address});
        // A one-character result such as "0" selects just that character.
        const int selected = std::min(3, static_cast<int>(text.size()));
        EXPECT_EQ(f.Box().SelStart(), 0);
        EXPECT_EQ(f.Box().SelLength(), selected);
        // The selected text is read from the underlying QLineEdit, so the check confirms what the
        // widget itself selected.
        EXPECT_EQ(static_cast<QLineEdit*>(f.Box().Handle())->selectedText().toStdString(), text.substr(0, 3));
    }
}

} // namespace
