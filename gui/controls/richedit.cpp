#include "gui/controls/richedit.h"

#include <QTextCursor>
#include <QTextEdit>

#include "gui/controls/scrollbars.h"
#include "gui/description/rtfreader.h"
#include "gui/graphics/font.h"
#include "gui/graphics/qtcolor.h"

namespace {

QTextCharFormat ToCharFormat(const TRtfFormat& format)
{
    QTextCharFormat chars;
    chars.setFontWeight(format.Bold ? QFont::Bold : QFont::Normal);
    chars.setFontPointSize(format.Size / 2.0);
    if (format.Color) chars.setForeground(ToQColor(*format.Color));
    if (!format.Font.empty()) chars.setFontFamilies({QString::fromStdString(TFont::SubstituteFace(format.Font))});
    return chars;
}

} // namespace

TRichEdit::TRichEdit(TComponent* owner) : TWinControl(owner)
{
    SetBounds(0, 0, 185, 89);
    SetTabStop(true);
    FDocument.Paragraphs.emplace_back();
}

QTextEdit* TRichEdit::TextBox() const { return static_cast<QTextEdit*>(ExistingHandle()); }

QWidget* TRichEdit::CreateWindowHandle(QWidget* parentWidget) { return new QTextEdit(parentWidget); }

void TRichEdit::HandleCreated()
{
    ShowDocument();
    ApplyOptions();
    SetBaseColor(*TextBox(), Color());
}

void TRichEdit::LoadFromRtf(const std::string& rtf)
{
    FDocument = TRtfReader(rtf).Read();
    ShowDocument();
}

void TRichEdit::ShowDocument()
{
    auto* box = TextBox();
    if (!box) return;
    box->clear();
    QTextCursor cursor(box->document());
    for (const auto& paragraph : FDocument.Paragraphs) {
        if (&paragraph == &FDocument.Paragraphs.front()) cursor.setBlockCharFormat(ToCharFormat(paragraph.Mark));
        else cursor.insertBlock(QTextBlockFormat(), ToCharFormat(paragraph.Mark));
        for (const auto& run : paragraph.Runs)
            cursor.insertText(QString::fromStdString(run.Text), ToCharFormat(run.Format));
    }
    box->moveCursor(QTextCursor::Start);
}

void TRichEdit::SetReadOnly(bool value)
{
    FReadOnly = value;
    ApplyOptions();
}

void TRichEdit::SetScrollBars(TScrollStyle value)
{
    FScrollBars = value;
    ApplyOptions();
}

void TRichEdit::SetWordWrap(bool value)
{
    FWordWrap = value;
    ApplyOptions();
}

void TRichEdit::ApplyOptions()
{
    auto* box = TextBox();
    if (!box) return;
    box->setReadOnly(FReadOnly);
    box->setLineWrapMode(FWordWrap ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
    SetScrollBarPolicies(*box, FScrollBars);
}

void TRichEdit::ColorChanged()
{
    if (auto* box = TextBox()) SetBaseColor(*box, Color());
    TWinControl::ColorChanged();
}
