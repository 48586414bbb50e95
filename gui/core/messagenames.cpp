#include "gui/core/messagenames.h"

#include <cstdio>

#include "gui/core/messages.h"

namespace {

struct TMessageName {
    unsigned Msg;
    const char* Name;
};

constexpr TMessageName kNames[] = {
    {WM_ACTIVATE, "WM_ACTIVATE"},
    {WM_SETFOCUS, "WM_SETFOCUS"},
    {WM_KILLFOCUS, "WM_KILLFOCUS"},
    {WM_PAINT, "WM_PAINT"},
    {WM_CLOSE, "WM_CLOSE"},
    {WM_QUERYNEWPALETTE, "WM_QUERYNEWPALETTE"},
    {WM_PALETTECHANGED, "WM_PALETTECHANGED"},
    {WM_KEYDOWN, "WM_KEYDOWN"},
    {WM_CHAR, "WM_CHAR"},
    {WM_TIMER, "WM_TIMER"},
    {WM_MOUSEMOVE, "WM_MOUSEMOVE"},
    {WM_LBUTTONDOWN, "WM_LBUTTONDOWN"},
    {WM_LBUTTONUP, "WM_LBUTTONUP"},
    {WM_LBUTTONDBLCLK, "WM_LBUTTONDBLCLK"},
    {WM_RBUTTONDOWN, "WM_RBUTTONDOWN"},
    {WM_RBUTTONUP, "WM_RBUTTONUP"},
    {WM_USER, "WM_USER"},
    {CM_MOUSEENTER, "CM_MOUSEENTER"},
    {CM_MOUSELEAVE, "CM_MOUSELEAVE"},
    {CM_ENTER, "CM_ENTER"},
    {CM_EXIT, "CM_EXIT"},
};

} // namespace

std::string MessageName(unsigned msg)
{
    for (const auto& name : kNames)
        if (name.Msg == msg) return name.Name;
    char hex[16];
    std::snprintf(hex, sizeof hex, "0x%04X", msg);
    return hex;
}
