/*
 * Reads a single key press and says what it means to the controls; the key router then applies
 * these answers to the focused control. Each function looks only at the event's key, modifiers and
 * text.
 */
#include "gui/bridge/keyrules.h"

#include <QKeyEvent>

#include "gui/core/messages.h"

namespace {

Qt::KeyboardModifiers AltAndCtrlHeld(const QKeyEvent& event)
{
    return event.modifiers() & (Qt::AltModifier | Qt::ControlModifier);
}

} // namespace

bool IsMenuKey(const QKeyEvent& event)
{
    // Exactly Alt, not Ctrl+Alt, which types like AltGr. The first character must also be
    // printable.
    return AltAndCtrlHeld(event) == Qt::AltModifier && !event.text().isEmpty() && event.text().front().isPrint();
}

QString TypedText(const QKeyEvent& event)
{
    const int key = event.key();
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Delete) return {};
    const auto held = AltAndCtrlHeld(event);
    if (held == Qt::AltModifier) return {};
    if (held == Qt::ControlModifier) {
        // Letters run in order from Key_A, so Ctrl+H gives Key_H minus Key_A plus 1, which is 8,
        // the Backspace character. ReplacementKey turns that character back into the Backspace
        // key.
        if (key >= Qt::Key_A && key <= Qt::Key_Z) return QString(QChar(static_cast<char16_t>(key - Qt::Key_A + 1)));
        if (key == Qt::Key_Backspace) return QStringLiteral("\x7f");
    }
    return event.text();
}

Qt::Key ReplacementKey(const QString& text)
{
    return text == QStringLiteral("\b") ? Qt::Key_Backspace : Qt::Key_unknown;
}

std::intptr_t PressingKey(const QKeyEvent& event)
{
    if (event.key() == Qt::Key_Space && event.modifiers() == Qt::NoModifier) return VK_SPACE;
    const bool isReturn = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    // The keypad's Enter carries KeypadModifier, and masking it lets either Return count. Shift,
    // Ctrl or Alt still rule it out.
    if (isReturn && (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) return VK_RETURN;
    return 0;
}
