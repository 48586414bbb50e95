#pragma once
#include "gui/controls/wincontrol.h"

class QLineEdit;

// A single-line edit box. OnKeyPress sees each typed character first and
// may change it, or drop it by setting it to 0.
class TEdit : public TWinControl {
public:
    explicit TEdit(TComponent* owner);

    const std::string& Text() const { return FText; }
    void SetText(const std::string& value);
    int MaxLength() const { return FMaxLength; }
    void SetMaxLength(int value);
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool value);
    void SelectAll();
    // The selection, counted in characters: where it starts (the caret when
    // nothing is selected) and how long it is. Setting SelStart moves the
    // caret and selects nothing; SelLength then selects from there.
    int SelStart() const;
    void SetSelStart(int value);
    int SelLength() const;
    void SetSelLength(int value);

    TNotifyEvent OnChange;

protected:
    QWidget* CreateWindowHandle(QWidget* parentWidget) override;
    void ColorChanged() override;

private:
    QLineEdit* LineEdit() const;
    void TakeTextFromWidget();
    void Changed();

    int TextLength() const;

    std::string FText;
    int FSelStart = 0; // the selection while the box has no window
    int FSelLength = 0;
    int FMaxLength = 0;
    bool FReadOnly = false;
};
