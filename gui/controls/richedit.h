#pragma once
#include <string>

#include "gui/controls/customtextbox.h"
#include "gui/description/rtfdocument.h"

class QTextEdit;

// A box of formatted text, loaded from RTF: colours, bold, point sizes,
// faces and paragraphs as the document gives them.
class TRichEdit : public TCustomTextBox {
public:
    explicit TRichEdit(TComponent* owner);

    // Shows the document the RTF text holds. Text it cannot read throws
    // TRtfError and leaves the box as it was.
    void LoadFromRtf(const std::string& rtf);
    const TRtfDocument& Document() const { return FDocument; }

protected:
    QWidget* CreateWindowHandle(QWidget* parentWidget) override;
    void ShowContents() override;
    void ApplyReadOnlyAndWrap() override;

private:
    QTextEdit* TextBox() const;

    TRtfDocument FDocument;
};
