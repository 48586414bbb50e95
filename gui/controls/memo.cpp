#include "gui/controls/memo.h"

#include <QPlainTextEdit>

TMemo::TMemo(TComponent* owner) : TCustomTextBox(owner)
{
    FLines.OnChange = [this](TObject*) { ShowContents(); };
}

QPlainTextEdit* TMemo::TextBox() const { return static_cast<QPlainTextEdit*>(ExistingHandle()); }

QWidget* TMemo::CreateWindowHandle(QWidget* parentWidget) { return new QPlainTextEdit(parentWidget); }

void TMemo::ShowContents()
{
    if (auto* box = TextBox()) {
        QString text = QString::fromStdString(FLines.Text());
        if (!text.isEmpty()) text.chop(1);
        box->setPlainText(text);
    }
}

void TMemo::ApplyReadOnlyAndWrap()
{
    TextBox()->setReadOnly(ReadOnly());
    TextBox()->setLineWrapMode(WordWrap() ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}
