#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "gui/core/events.h"

// The card decodes its I/O base address on lines A5 to A9; a closed jumper
// stands for a 0 bit, an open one for a 1 bit. These functions turn the
// text of the address box into the address the card will decode, and back.

// The address lines the card decodes: bits 5 to 9.
constexpr unsigned kDecodedAddressBits = 0x3E0;
constexpr int kLowestAddressLine = 5;
constexpr int kHighestAddressLine = 9;

struct TDecodedAddress {
    unsigned address;     // the value masked to the decoded lines
    std::string feedback; // the address to show under the box, empty when the text already says it
};

// The text as a hexadecimal address: one or more hex digits and nothing
// else, any number of leading zeros, at most eight significant digits.
// Empty when the text breaks any of these rules.
std::optional<TDecodedAddress> DecodeBaseAddress(std::string_view text);

// An address in upper-case hexadecimal without leading zeros: "0", "2A0".
std::string AddressText(unsigned address);

// What the address box takes of a typed character: hex digits and
// Backspace as they are, a to f in upper case, nothing (0) of the rest.
TKeyChar FilterAddressKey(TKeyChar key);
