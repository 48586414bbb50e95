#pragma once
#include <string>

#include "gui/controls/memo.h"
#include "gui/description/rtfdocument.h"

class QTextEdit;

// A box of formatted text, loaded from RTF: colours, bold, point sizes,
// faces and paragraphs as the document gives them.
class TRichEdit : public TWinControl {
public:
    explicit TRichEdit(TComponent* owner);

    // Shows the document the RTF text holds. Text it cannot read throws
    // TRtfError and leaves the box as it was.
    void LoadFromRtf(const std::string& rtf);
    const TRtfDocument& Document() const { return FDocument; }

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
    QTextEdit* TextBox() const;
    void ShowDocument();
    void ApplyOptions();

    TRtfDocument FDocument;
    bool FReadOnly = false;
    TScrollStyle FScrollBars = ssNone;
    bool FWordWrap = true;
};
