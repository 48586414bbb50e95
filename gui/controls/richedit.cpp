#include "gui/controls/richedit.h"

#include <QTextCursor>
#include <QTextEdit>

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

TRichEdit::TRichEdit(TComponent* owner) : TCustomTextBox(owner) { FDocument.Paragraphs.emplace_back(); }

QTextEdit* TRichEdit::TextBox() const { return static_cast<QTextEdit*>(ExistingHandle()); }

QWidget* TRichEdit::CreateWindowHandle(QWidget* parentWidget) { return new QTextEdit(parentWidget); }

void TRichEdit::LoadFromRtf(const std::string& rtf)
{
    FDocument = TRtfReader(rtf).Read();
    ShowContents();
}

void TRichEdit::ShowContents()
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

void TRichEdit::ApplyReadOnlyAndWrap()
{
    TextBox()->setReadOnly(ReadOnly());
    TextBox()->setLineWrapMode(WordWrap() ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
}
