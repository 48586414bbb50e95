#include "gui/controls/edit.h"

#include <QLineEdit>
#include <algorithm>

#include "gui/core/guardedcall.h"
#include "gui/graphics/qtcolor.h"

TEdit::TEdit(TComponent* owner) : TWinControl(owner)
{
    SetBounds(0, 0, 121, 21);
    SetTabStop(true);
}

QLineEdit* TEdit::LineEdit() const { return static_cast<QLineEdit*>(ExistingHandle()); }

QWidget* TEdit::CreateWindowHandle(QWidget* parentWidget)
{
    auto* edit = new QLineEdit(QString::fromStdString(FText), parentWidget);
    if (FMaxLength > 0) edit->setMaxLength(FMaxLength);
    edit->setReadOnly(FReadOnly);
    SetBaseColor(*edit, Color());
    edit->setSelection(FSelStart, FSelLength);
    QObject::connect(edit, &QLineEdit::textEdited, [this] { RunGuarded([this] { TakeTextFromWidget(); }); });
    return edit;
}

void TEdit::SetText(const std::string& value)
{
    if (value == FText) return;
    FText = value;
    // Text written by the program leaves the caret at its start.
    FSelStart = 0;
    FSelLength = 0;
    if (auto* edit = LineEdit()) {
        const QSignalBlocker quiet(edit);
        edit->setText(QString::fromStdString(value));
        edit->setCursorPosition(0);
    }
    Changed();
}

void TEdit::SetMaxLength(int value)
{
    FMaxLength = value;
    if (auto* edit = LineEdit()) edit->setMaxLength(value > 0 ? value : 32767);
}

void TEdit::SetReadOnly(bool value)
{
    FReadOnly = value;
    if (auto* edit = LineEdit()) edit->setReadOnly(value);
}

void TEdit::SelectAll()
{
    SetSelStart(0);
    SetSelLength(TextLength());
}

int TEdit::TextLength() const { return static_cast<int>(QString::fromStdString(FText).size()); }

int TEdit::SelStart() const
{
    const auto* edit = LineEdit();
    if (!edit) return FSelStart;
    return edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
}

void TEdit::SetSelStart(int value)
{
    FSelStart = std::clamp(value, 0, TextLength());
    FSelLength = 0;
    if (auto* edit = LineEdit()) edit->setCursorPosition(FSelStart);
}

int TEdit::SelLength() const
{
    const auto* edit = LineEdit();
    return edit ? static_cast<int>(edit->selectionLength()) : FSelLength;
}

void TEdit::SetSelLength(int value)
{
    FSelStart = SelStart();
    FSelLength = std::clamp(value, 0, TextLength() - FSelStart);
    if (auto* edit = LineEdit()) edit->setSelection(FSelStart, FSelLength);
}

void TEdit::TakeTextFromWidget()
{
    const auto text = LineEdit()->text().toStdString();
    if (text == FText) return;
    FText = text;
    Changed();
}

void TEdit::Changed()
{
    if (OnChange && !Loading()) OnChange(this);
}

void TEdit::ColorChanged()
{
    if (auto* edit = LineEdit()) SetBaseColor(*edit, Color());
    TWinControl::ColorChanged();
}
