#pragma once
// Typing a text on the keyboard into the focused widget, one key a
// character: "\r" is Enter, "\x1b" Escape, "\b" Backspace, and characters
// 1 to 26 are Ctrl with a letter, as a keyboard types them.
#include <string>

#include "support/uitest.h"

namespace typing {

inline void TypeCharacter(char16_t c)
{
    switch (c) {
    case u'\r': uitest::PressKey(Qt::Key_Return, "\r"); return;
    case 0x1B: uitest::PressKey(Qt::Key_Escape, "\x1b"); return;
    case u'\b': uitest::PressKey(Qt::Key_Backspace, "\b"); return;
    default: break;
    }
    const QString text(QChar{c});
    if (c >= 1 && c <= 26) {
        uitest::PressKey(static_cast<Qt::Key>(Qt::Key_A + c - 1), text, Qt::ControlModifier);
        return;
    }
    // Qt numbers the keys of printable characters by their upper case.
    uitest::PressKey(static_cast<Qt::Key>(QChar{c}.toUpper().unicode()), text);
}

inline void Type(const std::u16string& text)
{
    for (const char16_t c : text) TypeCharacter(c);
}

inline void Type(const char* utf8) { Type(QString::fromUtf8(utf8).toStdU16String()); }

} // namespace typing
