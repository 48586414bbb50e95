#pragma once
#include <string>

// A message number as a reader of a log knows it: "CM_MOUSEENTER" for the
// numbers in messages.h, hexadecimal ("0x0401") for any other.
std::string MessageName(unsigned msg);
