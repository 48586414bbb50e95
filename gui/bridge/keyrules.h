#pragma once
#include <QString>
#include <cstdint>

class QKeyEvent;

// What a key press means to the controls, decided from the press alone:
// whether it belongs to the menus, which characters it types, and which
// key presses a windowless control. The key router applies these rules to
// the focused control.

// Alt with a character key is for the menus: it types nothing into a box,
// whether or not a menu took it.
bool IsMenuKey(const QKeyEvent& event);

// What a key types, as the keystroke event sees it: nothing for the keys
// that move the focus or edit without typing, nor with Alt alone; Ctrl with
// a letter types its control character (Ctrl+A 1, Ctrl+H Backspace),
// Ctrl+Backspace DEL. Ctrl+Alt types what the key gives, as AltGr does.
QString TypedText(const QKeyEvent& event);

// The key that types `text` as a replacement: Backspace for its character,
// which Ctrl+H types too, and no key at all for the rest, so that no
// shortcut takes it. Carriage return and escape stay characters: as Return
// or Esc they would press the focused default button, which only those keys
// themselves may do.
Qt::Key ReplacementKey(const QString& text);

// The key that presses a windowless control, as WM_KEYDOWN names it: plain
// Space, or Return on either side of the keyboard; 0 for any other.
std::intptr_t PressingKey(const QKeyEvent& event);
