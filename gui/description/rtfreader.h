#pragma once
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gui/description/rtfdocument.h"

// Reads the RTF that the program's help texts are written in into a plain
// document: groups, the font and colour tables, \cf, \b, \fs, \par, \pard,
// \emdash and a few other typographic symbols, \'hh in code page 1252,
// \uN characters (a surrogate pair for one outside the BMP) with the \ucN
// characters of their fallback skipped, and the escapes \\ \{ \}. Every
// other control word is read and skipped, and so is the text of every other
// destination ({\*\...}, \info, \pict, ...).
// Text that is not RTF, a broken structure or a value out of range throws
// TRtfError naming the byte where it lies.
class TRtfReader {
public:
    explicit TRtfReader(std::string_view text) : FText(text) {}
    TRtfDocument Read();

private:
    enum TDestination : unsigned char { dText, dFontTable, dColorTable, dSkip };
    // The state that a group saves on '{' and gets back on '}'.
    struct TGroup {
        TDestination Destination = dText;
        bool Bold = false;
        int Size = 24;
        int Color = -1;         // index into the colour table; -1: the view's own
        int Font = -1;          // number in the font table; -1: the view's own
        int FallbackLength = 1; // \ucN: the characters after a \uN that stand in for it
        std::size_t OpenedAt = 0;
        bool SameLook(const TGroup& other) const;
    };
    struct TWord {
        std::string_view Name;
        std::string_view Text; // as written, for errors
        bool HasParameter = false;
        int Parameter = 0; // 0 when none is written
        std::size_t Start = 0;
    };

    void OpenGroup();
    bool CloseGroup();
    void ReadRawChar();
    void CheckRawByte() const;
    std::size_t StartControl();
    void ReadControl();
    void ReadSymbol(std::size_t start);
    unsigned char ReadHexByte(std::size_t start);
    void SkipFallback();
    TWord ReadWord(std::size_t start);
    int ReadParameter();
    void ApplyWord(const TWord& word);
    void ApplyFormatWord(const TWord& word);
    void ApplyTableWord(const TWord& word);
    int TableIndex(const TWord& word, bool found, bool tableEmpty, const char* table) const;
    void SetSize(const TWord& word);
    void SetFallbackLength(const TWord& word);
    void UnicodeChar(const TWord& word);
    void SetComponent(const TWord& word, int shift);
    void SkipBinary(const TWord& word);
    void SetDestination(TDestination destination);

    void Char(char32_t code);
    void EndSurrogate();
    void Deliver(char32_t code);
    void AppendText(char32_t code);
    void EndFontEntry();
    void EndColorEntry();
    void EndParagraph();
    TRtfFormat Resolve(const TGroup& group) const;
    void CheckTrailing(std::size_t from) const;
    [[noreturn]] void Fail(std::size_t offset, const std::string& problem) const;

    TGroup& Current() { return FGroups.back(); }

    std::string_view FText;
    std::size_t FPos = 0;
    std::vector<TGroup> FGroups;
    TRtfDocument FDocument;
    TGroup FRunLook; // the look of the paragraph's last run, which takes more text of it
    std::map<int, std::string> FFonts;
    int FFontEntry = -1; // the font table entry being read
    std::string FFontName;
    std::vector<std::optional<TColor>> FColors;
    TColor FColorEntry = 0; // the colour table entry being read
    bool FColorGiven = false;
    int FFallbackLeft = 0;       // characters of the last \uN's fallback still to skip
    char16_t FHighSurrogate = 0; // the first half of a pair, waiting for its second
};
