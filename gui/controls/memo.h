#pragma once
#include "gui/controls/customtextbox.h"
#include "gui/core/strings.h"

class QPlainTextEdit;

// A multi-line text box showing its Lines.
class TMemo : public TCustomTextBox {
public:
    explicit TMemo(TComponent* owner);

    TStrings& Lines() { return FLines; }

protected:
    QWidget* CreateWindowHandle(QWidget* parentWidget) override;
    void ShowContents() override;
    void ApplyReadOnlyAndWrap() override;

private:
    QPlainTextEdit* TextBox() const;

    TStrings FLines;
};
