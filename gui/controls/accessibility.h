#pragma once
// What screen readers learn of the controls. Windowed controls are Qt
// widgets and speak for themselves; a windowless control with a role is
// shown to them as a part of its parent's window. The controls describe
// themselves through TControl's Accessible* members; these words stay free
// of Qt so that every layer can use them.

#include <string>

class TControl;

enum TAccessibleRole : unsigned char { arNone, arButton, arCheckBox, arStaticText, arGraphic };

enum TAccessibleChange : unsigned char {
    acNameChanged,  // the control's name, a label's caption, is new
    acStateChanged, // its checked state
    acFocused,      // it took the keyboard focus
    acShown,        // it appeared on a shown window: made visible, or put there
    acHidden,       // it was hidden on a shown window
};

// Tells screen readers, when any listens, that a windowless control changed.
void AnnounceAccessibleChange(TControl& control, TAccessibleChange change);
// Tells screen readers, when any listens, of a change the program made
// beside the control the user works with: `text` is spoken as a notice of
// the window that shows `control`. Notices made together are spoken as one.
void AnnounceAccessibleNotice(TControl& control, const std::string& text);
// A windowless control leaves its parent's window, or is freed: screen
// readers are told, and what they hold of it goes too.
void ForgetAccessible(const TControl& control);
