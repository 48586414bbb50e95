#include "gui/description/rtfreader.h"

#include <algorithm>
#include <charconv>
#include <climits>

#include "gui/description/rtferror.h"

namespace {

// Deeper nesting than any help text needs is taken for broken RTF.
constexpr std::size_t kMaxDepth = 128;
// The longest control word the format allows.
constexpr std::size_t kMaxWordLetters = 32;
// The largest font size the format allows: 1638 points.
constexpr int kMaxSize = 3276;
// The size a group has before any \fs, and that a bare \fs returns to.
constexpr int kDefaultSize = 24;
// What stands for a character that the text does not give whole.
constexpr char32_t kReplacement = 0xFFFD;

struct TSymbolWord {
    std::string_view Name;
    char32_t Code;
};

constexpr TSymbolWord kSymbolWords[] = {
    {"emdash", 0x2014}, {"endash", 0x2013},    {"bullet", 0x2022},    {"lquote", 0x2018},
    {"rquote", 0x2019}, {"ldblquote", 0x201C}, {"rdblquote", 0x201D}, {"tab", 0x09},
};

// Destinations whose text is no part of what the document shows.
constexpr std::string_view kSkippedDestinations[] = {
    "annotation", "author",  "buptim",   "category", "comment",  "company",   "creatim",           "doccomm",
    "fldinst",    "footer",  "footerf",  "footerl",  "footerr",  "footnote",  "generator",         "header",
    "headerf",    "headerl", "headerr",  "info",     "keywords", "listtable", "listoverridetable", "object",
    "operator",   "pict",    "printim",  "revtbl",   "revtim",   "rsidtbl",   "stylesheet",        "subject",
    "template",   "title",   "xmlnstbl",
};

// Code page 1252 from 0x80 to 0x9F; 0 where it has no character.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

char32_t FromCp1252(unsigned char byte)
{
    if (byte < 0x80 || byte >= 0xA0) return byte;
    const char32_t code = kCp1252High[byte - 0x80];
    return code ? code : kReplacement;
}

void AppendUtf8(std::string& text, char32_t code)
{
    if (code < 0x80) {
        text += static_cast<char>(code);
        return;
    }
    if (code < 0x800) {
        text += static_cast<char>(0xC0 | code >> 6);
    } else if (code < 0x10000) {
        text += static_cast<char>(0xE0 | code >> 12);
        text += static_cast<char>(0x80 | (code >> 6 & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | code >> 18);
        text += static_cast<char>(0x80 | (code >> 12 & 0x3F));
        text += static_cast<char>(0x80 | (code >> 6 & 0x3F));
    }
    text += static_cast<char>(0x80 | (code & 0x3F));
}

char32_t SymbolOf(std::string_view word)
{
    const auto* found = std::ranges::find(kSymbolWords, word, &TSymbolWord::Name);
    return found == std::end(kSymbolWords) ? 0 : found->Code;
}

bool IsSkippedDestination(std::string_view word)
{
    return std::ranges::find(kSkippedDestinations, word) != std::end(kSkippedDestinations);
}

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// Line breaks in the source only keep its lines short: they are no text.
bool IsLineBreak(char c) { return c == '\r' || c == '\n'; }
bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

std::string ByteName(unsigned char byte)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    return std::string("0x") + digits[byte >> 4] + digits[byte & 15];
}

std::string Trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

} // namespace

bool TRtfReader::TGroup::SameLook(const TGroup& other) const
{
    return Bold == other.Bold && Size == other.Size && Color == other.Color && Font == other.Font;
}

TRtfDocument TRtfReader::Read()
{
    if (!FText.starts_with("{\\rtf")) Fail(0, "the text does not begin with '{\\rtf'");
    FDocument.Paragraphs.emplace_back();
    while (FPos < FText.size()) {
        const char c = FText[FPos];
        if (c == '{') {
            OpenGroup();
        } else if (c == '}') {
            if (CloseGroup()) {
                CheckTrailing(FPos);
                return std::move(FDocument);
            }
        } else if (FFallbackLeft > 0) {
            SkipFallback();
        } else if (c == '\\') {
            ReadControl();
        } else {
            ReadRawChar();
        }
    }
    Fail(FText.size(), "the text ends inside the group opened at byte " + std::to_string(Current().OpenedAt));
}

void TRtfReader::OpenGroup()
{
    if (FGroups.size() >= kMaxDepth) Fail(FPos, "groups nested more than " + std::to_string(kMaxDepth) + " deep");
    // A brace ends a fallback early, and a pair of halves cannot span it.
    FFallbackLeft = 0;
    EndSurrogate();
    TGroup group = FGroups.empty() ? TGroup{} : Current();
    group.OpenedAt = FPos++;
    FGroups.push_back(group);
}

bool TRtfReader::CloseGroup()
{
    ++FPos;
    FFallbackLeft = 0;
    EndSurrogate();
    const bool last = FGroups.size() == 1;
    if (last) FDocument.Paragraphs.back().Mark = Resolve(Current());
    FGroups.pop_back();
    return last;
}

void TRtfReader::ReadRawChar()
{
    const auto byte = static_cast<unsigned char>(FText[FPos]);
    if (!IsLineBreak(byte)) {
        CheckRawByte();
        Char(FromCp1252(byte));
    }
    ++FPos;
}

void TRtfReader::CheckRawByte() const
{
    const auto byte = static_cast<unsigned char>(FText[FPos]);
    if ((byte < 0x20 && byte != '\t') || byte == 0x7F) Fail(FPos, "unexpected control byte " + ByteName(byte));
}

// Steps over the backslash at FPos, which something must follow, and
// returns where it stands.
std::size_t TRtfReader::StartControl()
{
    const std::size_t start = FPos++;
    if (FPos >= FText.size()) Fail(start, "the text ends with a lone '\\'");
    return start;
}

void TRtfReader::ReadControl()
{
    const std::size_t start = StartControl();
    if (IsLetter(FText[FPos])) ApplyWord(ReadWord(start));
    else ReadSymbol(start);
}

void TRtfReader::ReadSymbol(std::size_t start)
{
    const char c = FText[FPos++];
    switch (c) {
    case '\\':
    case '{':
    case '}': Char(static_cast<unsigned char>(c)); break;
    case '\'': Char(FromCp1252(ReadHexByte(start))); break;
    case '*': SetDestination(dSkip); break;
    case '~': Char(0xA0); break;
    case '\r':
    case '\n': EndParagraph(); break;
    default: break; // optional hyphens, index marks and the like show nothing
    }
}

unsigned char TRtfReader::ReadHexByte(std::size_t start)
{
    const char* first = FText.data() + FPos;
    const char* last = first + std::min<std::size_t>(2, FText.size() - FPos);
    unsigned value = 0;
    const auto [end, error] = std::from_chars(first, last, value, 16);
    if (error != std::errc() || end != first + 2) Fail(start, "'\\'' is not followed by two hex digits");
    FPos += 2;
    return static_cast<unsigned char>(value);
}

// One character of what follows a \uN for readers that know no Unicode: a
// byte, an escape or a control word (a \bin with its data), read and not
// shown.
void TRtfReader::SkipFallback()
{
    const char c = FText[FPos];
    if (IsLineBreak(c)) {
        ++FPos;
        return;
    }
    --FFallbackLeft;
    if (c != '\\') {
        CheckRawByte();
        ++FPos;
        return;
    }
    const std::size_t start = StartControl();
    if (IsLetter(FText[FPos])) {
        if (const auto word = ReadWord(start); word.Name == "bin") SkipBinary(word);
    } else if (FText[FPos++] == '\'') {
        ReadHexByte(start);
    }
}

TRtfReader::TWord TRtfReader::ReadWord(std::size_t start)
{
    const std::size_t letters = FPos;
    while (FPos < FText.size() && IsLetter(FText[FPos])) ++FPos;
    if (FPos - letters > kMaxWordLetters) Fail(start, "a control word longer than 32 letters");
    TWord word;
    word.Name = FText.substr(letters, FPos - letters);
    word.Start = start;
    const bool negative = FPos + 1 < FText.size() && FText[FPos] == '-' && IsDigit(FText[FPos + 1]);
    if (negative) ++FPos;
    if (FPos < FText.size() && IsDigit(FText[FPos])) {
        word.HasParameter = true;
        word.Parameter = negative ? -ReadParameter() : ReadParameter();
    }
    word.Text = FText.substr(start, FPos - start);
    // One space ends a control word and belongs to it.
    if (FPos < FText.size() && FText[FPos] == ' ') ++FPos;
    return word;
}

int TRtfReader::ReadParameter()
{
    // A number too large for an int stops growing; the words this reader
    // acts on check their own range, the others ignore it.
    long long value = 0;
    while (FPos < FText.size() && IsDigit(FText[FPos]))
        value = std::min<long long>(value * 10 + (FText[FPos++] - '0'), INT_MAX);
    return static_cast<int>(value);
}

void TRtfReader::ApplyWord(const TWord& word)
{
    if (word.Name == "bin") return SkipBinary(word);
    if (word.Name == "u") return UnicodeChar(word);
    if (word.Name == "uc") return SetFallbackLength(word);
    if (word.Name == "fonttbl") return SetDestination(dFontTable);
    if (word.Name == "colortbl") return SetDestination(dColorTable);
    if (IsSkippedDestination(word.Name)) return SetDestination(dSkip);
    if (const char32_t symbol = SymbolOf(word.Name)) return Char(symbol);
    // Every other word, \pard among them (no paragraph formatting is kept),
    // changes nothing here.
    if (Current().Destination == dText) ApplyFormatWord(word);
    else ApplyTableWord(word);
}

void TRtfReader::ApplyFormatWord(const TWord& word)
{
    auto& group = Current();
    if (word.Name == "b") {
        group.Bold = !word.HasParameter || word.Parameter != 0;
    } else if (word.Name == "fs") {
        SetSize(word);
    } else if (word.Name == "cf") {
        const bool found = word.Parameter >= 0 && word.Parameter < static_cast<int>(FColors.size());
        group.Color = TableIndex(word, found, FColors.empty(), "colour table");
    } else if (word.Name == "f") {
        group.Font = TableIndex(word, FFonts.contains(word.Parameter), FFonts.empty(), "font table");
    } else if (word.Name == "par") {
        EndParagraph();
    }
}

void TRtfReader::ApplyTableWord(const TWord& word)
{
    const auto destination = Current().Destination;
    if (destination == dFontTable && word.Name == "f") FFontEntry = word.Parameter;
    if (destination != dColorTable) return;
    if (word.Name == "red") SetComponent(word, 0);
    else if (word.Name == "green") SetComponent(word, 8);
    else if (word.Name == "blue") SetComponent(word, 16);
}

int TRtfReader::TableIndex(const TWord& word, bool found, bool tableEmpty, const char* table) const
{
    if (found) return word.Parameter;
    // Without a table, entry 0 is the view's own colour or face.
    if (tableEmpty && word.Parameter == 0) return -1;
    Fail(word.Start, "'" + std::string(word.Text) + "' names no entry of the " + table);
}

void TRtfReader::SetSize(const TWord& word)
{
    const int size = word.HasParameter ? word.Parameter : kDefaultSize;
    if (size < 1 || size > kMaxSize)
        Fail(word.Start,
             "'" + std::string(word.Text) + "' is not a size from 1 to " + std::to_string(kMaxSize) + " half-points");
    Current().Size = size;
}

void TRtfReader::SetFallbackLength(const TWord& word)
{
    if (!word.HasParameter || word.Parameter < 0)
        Fail(word.Start, "'" + std::string(word.Text) + "' is not a count of fallback characters");
    Current().FallbackLength = word.Parameter;
}

void TRtfReader::UnicodeChar(const TWord& word)
{
    // A UTF-16 unit, written as a signed 16-bit number; some writers put
    // the units above 32767 as they are.
    if (!word.HasParameter || word.Parameter < -32768 || word.Parameter > 65535)
        Fail(word.Start, "'" + std::string(word.Text) + "' is not a character from -32768 to 65535");
    FFallbackLeft = Current().FallbackLength;
    const auto unit = static_cast<char16_t>(word.Parameter & 0xFFFF);
    if (IsHighSurrogate(unit)) {
        EndSurrogate();
        FHighSurrogate = unit;
    } else if (IsLowSurrogate(unit) && FHighSurrogate) {
        const char32_t code = 0x10000 + ((FHighSurrogate - 0xD800) << 10) + (unit - 0xDC00);
        FHighSurrogate = 0;
        Char(code);
    } else {
        Char(IsLowSurrogate(unit) ? kReplacement : unit);
    }
}

void TRtfReader::SetComponent(const TWord& word, int shift)
{
    if (word.Parameter < 0 || word.Parameter > 255)
        Fail(word.Start, "'" + std::string(word.Text) + "' is not a colour component from 0 to 255");
    FColorEntry = (FColorEntry & ~(0xFF << shift)) | word.Parameter << shift;
    FColorGiven = true;
}

void TRtfReader::SkipBinary(const TWord& word)
{
    if (word.Parameter < 0 || static_cast<std::size_t>(word.Parameter) > FText.size() - FPos)
        Fail(word.Start, "the data of '" + std::string(word.Text) + "' runs past the end of the text");
    FPos += static_cast<std::size_t>(word.Parameter);
}

void TRtfReader::SetDestination(TDestination destination)
{
    // Nothing inside a skipped group is read, tables included.
    if (Current().Destination != dSkip) Current().Destination = destination;
}

void TRtfReader::Char(char32_t code)
{
    EndSurrogate();
    Deliver(code);
}

// A first half of a pair that no second half follows shows as the
// replacement character.
void TRtfReader::EndSurrogate()
{
    if (!FHighSurrogate) return;
    FHighSurrogate = 0;
    Deliver(kReplacement);
}

void TRtfReader::Deliver(char32_t code)
{
    switch (Current().Destination) {
    case dText: AppendText(code); break;
    case dFontTable:
        if (code == ';') EndFontEntry();
        else AppendUtf8(FFontName, code);
        break;
    case dColorTable:
        if (code == ';') EndColorEntry();
        break;
    case dSkip: break;
    }
}

void TRtfReader::AppendText(char32_t code)
{
    auto& runs = FDocument.Paragraphs.back().Runs;
    if (runs.empty() || !FRunLook.SameLook(Current())) {
        runs.push_back({"", Resolve(Current())});
        FRunLook = Current();
    }
    AppendUtf8(runs.back().Text, code);
}

void TRtfReader::EndFontEntry()
{
    if (FFontEntry >= 0) FFonts[FFontEntry] = Trimmed(FFontName);
    FFontName.clear();
    FFontEntry = -1;
}

void TRtfReader::EndColorEntry()
{
    // An entry with no component is the view's own colour.
    FColors.push_back(FColorGiven ? std::optional<TColor>(FColorEntry) : std::nullopt);
    FColorEntry = 0;
    FColorGiven = false;
}

void TRtfReader::EndParagraph()
{
    EndSurrogate();
    if (Current().Destination != dText) return;
    FDocument.Paragraphs.back().Mark = Resolve(Current());
    FDocument.Paragraphs.emplace_back();
}

TRtfFormat TRtfReader::Resolve(const TGroup& group) const
{
    TRtfFormat format;
    format.Bold = group.Bold;
    format.Size = group.Size;
    if (group.Color >= 0) format.Color = FColors[static_cast<std::size_t>(group.Color)];
    if (group.Font >= 0) format.Font = FFonts.at(group.Font);
    return format;
}

void TRtfReader::CheckTrailing(std::size_t from) const
{
    const auto extra = FText.find_first_not_of(std::string_view(" \t\r\n\0", 5), from);
    if (extra != std::string_view::npos) Fail(extra, "text after the document's closing '}'");
}

void TRtfReader::Fail(std::size_t offset, const std::string& problem) const { throw TRtfError(offset, problem); }
