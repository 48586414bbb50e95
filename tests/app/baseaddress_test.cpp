/*
 * Checks the base-address helpers against fixed tables. DecodeBaseAddress turns box text into an
 * optional address, keeping only bits 5 through 9, together with a feedback string. AddressText
 * writes an address back as hex. FilterAddressKey decides which typed characters reach the box.
 * Each check is a separate call with no shared state, and only decoding has failing inputs.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/baseaddress.h"

namespace {

// Feedback is empty when the text already names the masked address, as "300" or "2a0" do.
// Otherwise it is that address written out: "2A8" masks to 0x2A0 and gives "2A0". Feedback and
// address are checked only for rows that parse.
struct TAddressCase {
    const char* text;
    bool parses;
    const char* feedback;
    unsigned address;
};

// Leading zeros don't count toward the eight-digit limit, so "000000001FFFFFFF" parses while
// "100000000" fails. "0000" gives feedback "0" because its text differs from how 0 is written.
const TAddressCase kAddresses[] = {
    {"300", true, "", 0x300},
    {"310", true, "300", 0x300},
    {"2A8", true, "2A0", 0x2A0},
    {"2a0", true, "", 0x2A0}, // the same address in lower case
    {"2a8", true, "2A0", 0x2A0},
    {"0", true, "", 0x000},
    {"1F", true, "0", 0x000},
    {"20", true, "", 0x020},
    {"3E0", true, "", 0x3E0},
    {"FFFF", true, "3E0", 0x3E0},
    {"FFFFFFFF", true, "3E0", 0x3E0},
    {"00000000300", true, "300", 0x300},
    {"000000001FFFFFFF", true, "3E0", 0x3E0}, // eight significant digits after many zeros
    {"0000", true, "0", 0x000},
    {"100000000", false, "", 0}, // nine significant digits
    {"FFFFFFFFF", false, "", 0},
    {"", false, "", 0},
    {" 300", false, "", 0},
    {"300 ", false, "", 0},
    {"3 00", false, "", 0},
    {"-300", false, "", 0},
    {"+300", false, "", 0},
    {"$300", false, "", 0},
    {"0x300", false, "", 0},
    {"300h", false, "", 0},
    {"G", false, "", 0},
    {"30\t", false, "", 0},
    {"3\xc3\xa9", false, "", 0},    // a letter beyond ASCII
    {"\xef\xbc\x93", false, "", 0}, // a full-width digit three
};

TEST(BaseAddress, ParsesMasksToTheDecodedLinesAndReportsFeedback)
{
    for (const auto& c : kAddresses) {
        SCOPED_TRACE(std::string("text \"") + c.text + "\"");
        const auto decoded = DecodeBaseAddress(c.text);
        ASSERT_EQ(decoded.has_value(), c.parses);
        if (!c.parses) continue;
        EXPECT_EQ(decoded->address, c.address);
        EXPECT_EQ(decoded->feedback, c.feedback);
    }
}

TEST(BaseAddress, ATextWithANullCharacterInsideDoesNotParse)
{
    EXPECT_FALSE(DecodeBaseAddress(std::string("30\0", 3)).has_value());
}

// Length alone doesn't reject a text: 100000 zeros before "2A8" still give 0x2A0.
TEST(BaseAddress, ALongTextDoesNotParse)
{
    EXPECT_FALSE(DecodeBaseAddress(std::string(100000, 'F')).has_value());
    std::string zerosFirst(100000, '0');
    zerosFirst += "2A8";
    EXPECT_EQ(DecodeBaseAddress(zerosFirst)->address, 0x2A0u);
}

TEST(BaseAddress, WritesAddressesInUpperCaseWithoutLeadingZeros)
{
    const std::pair<unsigned, const char*> cases[] = {
        {0x0, "0"}, {0x20, "20"}, {0x2A0, "2A0"}, {0x3E0, "3E0"}, {0xFFFFFFFF, "FFFFFFFF"},
    };
    for (const auto& [address, text] : cases) EXPECT_EQ(AddressText(address), text);
}

TEST(BaseAddress, KeystrokesKeepHexDigitsAndBackspaceAndFoldLowerCaseLetters)
{
    struct TKeyCase {
        const char* what;
        TKeyChar typed;
        TKeyChar taken; // 0: the box ignores it
    };
    const TKeyCase cases[] = {
        {"digit 0", u'0', u'0'}, {"digit 9", u'9', u'9'},     {"A", u'A', u'A'},       {"F", u'F', u'F'},
        {"a", u'a', u'A'},       {"f", u'f', u'F'},           {"G", u'G', 0},          {"g", u'g', 0},
        {"blank", u' ', 0},      {"minus", u'-', 0},          {"plus", u'+', 0},       {"dollar", u'$', 0},
        {"x", u'x', 0},          {"Enter", u'\r', 0},         {"line feed", u'\n', 0}, {"Escape", 0x1B, 0},
        {"Ctrl+A", 0x01, 0},     {"Ctrl+V", 0x16, 0},         {"Tab", u'\t', 0},       {"Backspace", u'\b', u'\b'},
        {"e acute", 0xE9, 0},    {"full-width A", 0xFF21, 0}, {"null", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(FilterAddressKey(c.typed), c.taken);
    }
}

} // namespace
