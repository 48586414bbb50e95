/*
 * Converts between the address box's text and the address the card decodes: DecodeBaseAddress
 * checks and masks hex text, returning AddressText's form only when the typed text differs, and
 * FilterAddressKey keeps typing to hex digits.
 */
#include "app/baseaddress.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace {

constexpr std::size_t kMostSignificantDigits = 8; // a 32-bit pattern

bool IsHexDigit(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

std::string UpperCase(std::string_view text)
{
    std::string upper(text);
    for (auto& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

} // namespace

std::optional<TDecodedAddress> DecodeBaseAddress(std::string_view text)
{
    if (text.empty() || !std::all_of(text.begin(), text.end(), IsHexDigit)) return std::nullopt;
    // An all-zero text leaves this empty; from_chars then parses nothing and value stays 0.
    const auto significant = text.substr(std::min(text.find_first_not_of('0'), text.size()));
    if (significant.size() > kMostSignificantDigits) return std::nullopt;
    unsigned value = 0;
    std::from_chars(significant.data(), significant.data() + significant.size(), value, 16);
    // E.g. "301" masks to 0x300, so the feedback is "300"; "2a0" upper-cases to "2A0", which
    // matches, so the feedback is empty.
    const unsigned address = value & kDecodedAddressBits;
    // A text that parsed holds no blanks, so only the case can differ.
    std::string shown = AddressText(address);
    if (UpperCase(text) == shown) shown.clear();
    return TDecodedAddress{address, shown};
}

std::string AddressText(unsigned address)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    // A do-while, so 0 still gives "0".
    do {
        text.insert(text.begin(), kDigits[address % 16]);
        address /= 16;
    } while (address != 0);
    return text;
}

TKeyChar FilterAddressKey(TKeyChar key)
{
    if (key == u'\b' || (key >= u'0' && key <= u'9') || (key >= u'A' && key <= u'F')) return key;
    if (key >= u'a' && key <= u'f') return static_cast<TKeyChar>(key - u'a' + u'A');
    return 0;
}
