#pragma once
#include "gui/controls/wincontrol.h"
#include "gui/core/strings.h"

class QPlainTextEdit;

enum TScrollStyle : unsigned char { ssNone, ssHorizontal, ssVertical, ssBoth };

// A multi-line text box showing its Lines.
class TMemo : public TWinControl {
public:
    explicit TMemo(TComponent* owner);

    TStrings& Lines() { return FLines; }
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool value);
    TScrollStyle ScrollBars() const { return FScrollBars; }
    void SetScrollBars(TScrollStyle value);
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool value);
    bool WantsReturn() const override { return true; }
    // Qt's editable text boxes type Tab; read-only ones pass it on.
    bool WantsTab() const override { return !FReadOnly; }

protected:
    QWidget* CreateWindowHandle(QWidget* parentWidget) override;
    void HandleCreated() override;
    void ColorChanged() override;

private:
    QPlainTextEdit* TextBox() const;
    void ShowLines();
    void ApplyOptions();

    TStrings FLines;
    bool FReadOnly = false;
    TScrollStyle FScrollBars = ssNone;
    bool FWordWrap = true;
};
