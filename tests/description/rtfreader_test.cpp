#include <gtest/gtest.h>

#include <sstream>

#include "gui/description/rtferror.h"
#include "gui/description/rtfreader.h"
#include "support/helptextrtf.h"

namespace {

TRtfDocument Read(std::string_view text) { return TRtfReader(text).Read(); }

// The tables most cases share: colour 0 is the view's own, 1 yellow, 2 blue.
std::string Doc(const std::string& body)
{
    return "{\\rtf1{\\fonttbl{\\f0 Verdana;}{\\f1\\fcharset0 Courier New;}}"
           "{\\colortbl;\\red255\\green255\\blue64;\\red64\\green64\\blue255;}" +
           body + "}";
}

std::string Tags(const TRtfFormat& format)
{
    std::ostringstream tags;
    if (format.Bold) tags << " b";
    if (format.Size != 24) tags << " s" << format.Size;
    if (const auto rgb = format.Color)
        tags << " c" << GetRValue(*rgb) << ',' << GetGValue(*rgb) << ',' << GetBValue(*rgb);
    if (!format.Font.empty()) tags << " f" << format.Font;
    const auto text = tags.str();
    return "[" + (text.empty() ? text : text.substr(1)) + "]";
}

// Each run as [its format] and its text; paragraphs on lines of their own.
std::string Shown(const TRtfDocument& document)
{
    std::string shown;
    for (const auto& paragraph : document.Paragraphs) {
        if (&paragraph != &document.Paragraphs.front()) shown += '\n';
        for (const auto& run : paragraph.Runs) shown += Tags(run.Format) + run.Text;
    }
    return shown;
}

struct TReadCase {
    const char* name;
    std::string rtf;
    const char* shown;
};

const TReadCase kReadCases[] = {
    {"a group restores bold", Doc("a{\\b b{\\b0 c}d}e"), "[]a[b]b[]c[b]d[]e"},
    {"bold on and off without groups", Doc("\\b on\\b0  off"), "[b]on[] off"},
    {"sizes in half-points", Doc("\\fs32 big{\\fs17 odd}\\fs back"), "[s32]big[s17]odd[]back"},
    {"colour table indexes", Doc("\\cf1 y\\cf2 b\\cf0 own"), "[c255,255,64]y[c64,64,255]b[]own"},
    {"font table numbers", Doc("\\f1 mono\\f0 v"), "[fCourier New]mono[fVerdana]v"},
    {"paragraphs", Doc("one\\par\\pard two\\par"), "[]one\n[]two\n"},
    {"em dash eats one of two spaces", Doc("group \\emdash  the"), "[]group \u2014 the"},
    {"a word ends at a non-letter, which stays", Doc("a\\emdash;\\b1x"), "[]a\u2014;[b]x"},
    {"unknown words show nothing", Doc("\\viewkind4\\uc1\\fi-360 text\\qc\\sl240\\slmult1 more"), "[]textmore"},
    {"a huge number on an unknown word", Doc("\\rsid99999999999999999999 x"), "[]x"},
    {"ignorable destinations", Doc("a{\\*\\generator Riched20;}b{\\*\\newthing {inner \\b text}}c"), "[]abc"},
    {"known destinations without a star", Doc("{\\info{\\title T}{\\author A}}{\\stylesheet{\\s0 Normal;}}x"), "[]x"},
    {"escapes; a symbol keeps its space", Doc("\\\\ \\{ \\}"), "[]\\ { }"},
    {"code page 1252", Doc("caf\\'e9 \\'93q\\'94 \\'80 \\'81"), "[]caf\u00e9 \u201cq\u201d \u20ac \ufffd"},
    {"line breaks in the source", Doc("one\r\ntwo\n three"), "[]onetwo three"},
    {"a backslash before a line break", Doc("a\\\r\nb"), "[]a\n[]b"},
    {"binary data", Doc("a\\bin3 x{}b"), "[]ab"},
    {"tabs and a non-breaking space", Doc("a\tb\\tab c\\~d"), "[]a\tb\tc\u00a0d"},
    {"no tables: entry 0 is the view's own", "{\\rtf1\\f0\\cf0 x}", "[]x"},
    {"a colour entry with one component", "{\\rtf1{\\colortbl\\red10;}\\cf0 x}", "[c10,0,0]x"},
    {"font entries without groups", "{\\rtf1{\\fonttbl\\f0 A;\\f1  B ;}\\f1 x}", "[fB]x"},
    {"font name after a nested destination", "{\\rtf1{\\fonttbl{\\f0{\\*\\panose 020b}Tahoma;}}\\f0 x}", "[fTahoma]x"},
    {"blanks and a zero byte after the end", std::string("{\\rtf1 a}\r\n\0", 12), "[]a"},
    {"a Unicode character and its fallback", Doc("caf\\u233?s"), "[]caf\u00e9s"},
    {"no fallback after \\uc0", Doc("\\uc0 caf\\u233 s"), "[]caf\u00e9s"},
    {"two fallback characters after \\uc2", Doc("\\uc2\\u8364 EU!"), "[]\u20ac!"},
    {"a unit above 32767, negative or not", Doc("\\u-223?\\u65313?"), "[]\uff21\uff21"},
    {"a pair of halves outside the BMP", Doc("\\u-10179?\\u-8704?"), "[]\U0001F600"},
    {"an escape or a control word is one fallback character", Doc("\\u8364\\'80a\\u233\\par b"), "[]\u20aca\u00e9b"},
    {"line breaks inside a fallback count for nothing", Doc("\\u233\r\n?x"), "[]\u00e9x"},
    {"a brace ends a fallback", Doc("\\uc3\\u233{a}b"), "[]\u00e9ab"},
    {"\\uc holds inside its group", Doc("{\\uc2\\u233xy}\\u233?z"), "[]\u00e9\u00e9z"},
    {"a half without its other half", Doc("\\u-10179?a\\u-8704?b{\\u-10179?}c"), "[]\ufffda\ufffdb\ufffdc"},
    {"a Unicode character in a font name", "{\\rtf1{\\fonttbl{\\f0 Caf\\u233?;}}\\f0 x}", "[fCaf\u00e9]x"},
};

TEST(RtfReader, ReadsTextRunsAndParagraphsOfTheSubset)
{
    for (const auto& c : kReadCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Shown(Read(c.rtf)), c.shown);
    }
}

struct TErrorCase {
    const char* name;
    std::string rtf;
    std::size_t offset;
    const char* problem;
};

const TErrorCase kErrorCases[] = {
    {"empty", "", 0, "does not begin with '{\\rtf'"},
    {"plain text", "hello", 0, "does not begin with '{\\rtf'"},
    {"outer group not closed", "{\\rtf1 abc", 10, "ends inside the group opened at byte 0"},
    {"inner group not closed", "{\\rtf1 a{\\b b", 13, "ends inside the group opened at byte 8"},
    {"one brace too many", "{\\rtf1 a}}", 9, "text after the document's closing '}'"},
    {"a lone backslash at the end", "{\\rtf1 a\\", 8, "lone '\\'"},
    {"one hex digit", "{\\rtf1 \\'4", 7, "two hex digits"},
    {"no hex digits", "{\\rtf1 \\'zz}", 7, "two hex digits"},
    {"a huge size", "{\\rtf1 \\fs99999999999999999999 x}", 7,
     "'\\fs99999999999999999999' is not a size from 1 to 3276"},
    {"size zero", "{\\rtf1 \\fs0 x}", 7, "'\\fs0' is not a size"},
    {"a colour component past 255", "{\\rtf1{\\colortbl\\red256;}}", 16, "'\\red256' is not a colour component"},
    {"a colour the table lacks", "{\\rtf1{\\colortbl;}\\cf1 x}", 18, "'\\cf1' names no entry of the colour table"},
    {"a negative colour index", "{\\rtf1{\\colortbl;}\\cf-1 x}", 18, "'\\cf-1' names no entry"},
    {"a font the table lacks", "{\\rtf1{\\fonttbl{\\f0 A;}}\\f3 x}", 24, "'\\f3' names no entry of the font table"},
    {"a font number without a table", "{\\rtf1\\f2 x}", 6, "'\\f2' names no entry"},
    {"binary data past the end", "{\\rtf1 \\bin99 ab}", 7, "data of '\\bin99' runs past the end"},
    {"a control word too long", "{\\rtf1 \\" + std::string(40, 'a') + "}", 7, "longer than 32 letters"},
    {"a control byte", "{\\rtf1 a\x01}", 8, "unexpected control byte 0x01"},
    {"a zero byte", std::string("{\\rtf1 a\0b}", 10), 8, "unexpected control byte 0x00"},
    {"nesting too deep", "{\\rtf1 " + std::string(200, '{'), 134, "groups nested more than 128 deep"},
    {"a Unicode unit past 65535", "{\\rtf1 \\u65536?}", 7, "'\\u65536' is not a character from -32768 to 65535"},
    {"a Unicode unit below -32768", "{\\rtf1 \\u-32769?}", 7, "'\\u-32769' is not a character"},
    {"a Unicode character without its number", "{\\rtf1 \\u x}", 7, "'\\u' is not a character"},
    {"a negative fallback length", "{\\rtf1 \\uc-1 x}", 7, "'\\uc-1' is not a count of fallback characters"},
    {"a control byte in a fallback", "{\\rtf1 \\u233\x01}", 12, "unexpected control byte 0x01"},
    {"a fallback's binary data past the end", "{\\rtf1 \\u233\\bin9 x}", 12, "data of '\\bin9' runs past the end"},
    {"a lone backslash in a fallback", "{\\rtf1 \\u233\\", 12, "lone '\\'"},
};

TEST(RtfReader, MalformedTextIsRefusedNamingTheByte)
{
    for (const auto& c : kErrorCases) {
        SCOPED_TRACE(c.name);
        try {
            Read(c.rtf);
            ADD_FAILURE() << "read without an error";
        } catch (const TRtfError& error) {
            EXPECT_EQ(error.Offset(), c.offset);
            const std::string message = error.what();
            EXPECT_EQ(message.rfind("RTF text, byte " + std::to_string(c.offset) + ": ", 0), 0u) << message;
            EXPECT_NE(message.find(c.problem), std::string::npos) << message;
        }
    }
}

std::string PlainText(const TRtfParagraph& paragraph)
{
    std::string text;
    for (const auto& run : paragraph.Runs) text += run.Text;
    return text;
}

TEST(RtfReader, HelpTextReadsAsTitleAndBodyWithColouredPhrases)
{
    const auto document = Read(fixture::HelpTextRtf());
    const auto& paragraphs = document.Paragraphs;
    ASSERT_EQ(paragraphs.size(), 13u);
    const TRtfFormat title{RGB(64, 64, 64), true, 32, "Verdana"};
    ASSERT_EQ(paragraphs[0].Runs.size(), 1u);
    EXPECT_EQ(paragraphs[0].Runs[0].Text, "VELTRIX QK-7720 Series Settings Program");
    EXPECT_EQ(paragraphs[0].Runs[0].Format, title);
    // The empty line under the title keeps the title's size, those in the body the body's.
    EXPECT_TRUE(paragraphs[1].Runs.empty());
    EXPECT_EQ(paragraphs[1].Mark.Size, 32);
    EXPECT_EQ(paragraphs[3].Mark.Size, 24);

    ASSERT_EQ(paragraphs[4].Runs.size(), 2u);
    EXPECT_EQ(paragraphs[4].Runs[0].Text, "Yellow circles");
    EXPECT_EQ(paragraphs[4].Runs[0].Format, (TRtfFormat{RGB(255, 255, 64), true, 24, "Verdana"}));
    EXPECT_EQ(paragraphs[4].Runs[1].Text, " provide information on configuring jumpers and switches.");
    EXPECT_EQ(paragraphs[4].Runs[1].Format, (TRtfFormat{RGB(64, 64, 64), false, 24, "Verdana"}));
    EXPECT_EQ(PlainText(paragraphs[8]),
              "Red circles handle calibration and types of configuration that require actually controlling the "
              "hardware device. Run this settings program again once the card is installed. Repeat the setup circles "
              "(using the same settings) to configure this program, then perform the calibration circles.");
    EXPECT_EQ(PlainText(paragraphs[10]).substr(0, 21), "Mouse over the highli");
    EXPECT_TRUE(paragraphs[12].Runs.empty());
}

TEST(RtfReader, HelpTextMultiPortNoteHasItsBoldTitleAndOneSpaceAfterTheDash)
{
    const auto document = Read(fixture::HelpTextRtf(true));
    ASSERT_EQ(document.Paragraphs.size(), 15u);
    const auto& note = document.Paragraphs[12];
    ASSERT_GE(note.Runs.size(), 2u);
    EXPECT_EQ(note.Runs[0].Text, "Note:");
    EXPECT_EQ(note.Runs[0].Format, (TRtfFormat{RGB(64, 64, 64), true, 32, "Verdana"}));
    EXPECT_EQ(PlainText(note).substr(0, 73),
              "Note: Make sure to set the jumpers for each option group \u2014 the configur");
}

} // namespace
