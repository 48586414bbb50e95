#pragma once
#include "gui/controls/wincontrol.h"

enum TScrollStyle : unsigned char { ssNone, ssHorizontal, ssVertical, ssBoth };

// What every multi-line text box has, plain or formatted: it may be read
// only, shows the scroll bars its style names and wraps its lines or not.
// Enter types into it, and Tab while it is editable, as Qt's editable text
// boxes take Tab and read-only ones pass it on.
class TCustomTextBox : public TWinControl {
public:
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool value);
    TScrollStyle ScrollBars() const { return FScrollBars; }
    void SetScrollBars(TScrollStyle value);
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool value);
    bool WantsReturn() const override { return true; }
    bool WantsTab() const override { return !FReadOnly; }

protected:
    explicit TCustomTextBox(TComponent* owner);
    void HandleCreated() override;
    void ColorChanged() override;
    // Puts the text into the box once it exists.
    virtual void ShowContents() = 0;
    // Read-only and wrapping, which each kind of Qt text box sets its own way.
    virtual void ApplyReadOnlyAndWrap() = 0;

private:
    void ApplyOptions();

    bool FReadOnly = false;
    TScrollStyle FScrollBars = ssNone;
    bool FWordWrap = true;
};
