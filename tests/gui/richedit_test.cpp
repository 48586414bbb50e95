/*
 * Checks that TRichEdit shows RTF help text with the fonts and colours the text names, whether the
 * text is loaded before or after the control's Qt window exists. It also checks that the window
 * takes the read-only, scroll bar and colour settings. THelpBox sets up the box on a form that is
 * not yet shown, and FormatOf finds a text in the box's document and returns the format of its
 * first occurrence. A second test checks that RTF the parser refuses throws TRtfError and leaves
 * the text shown before.
 */
#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include "gui/controls/richedit.h"
#include "gui/description/rtferror.h"
#include "gui/forms/form.h"
#include "support/helptextrtf.h"

namespace {

// A shown form with the help window's rich edit: read-only, a vertical bar
// only, light grey.
struct THelpBox {
    TForm form{nullptr};
    TRichEdit* rich = new TRichEdit(&form);

    THelpBox()
    {
        form.SetBounds(0, 0, 340, 200);
        rich->SetParent(&form);
        rich->SetBounds(0, 24, 305, 73);
        rich->SetReadOnly(true);
        rich->SetScrollBars(ssVertical);
        rich->SetColor(static_cast<TColor>(0x00DDDDDD));
    }
    QTextEdit* Box() { return static_cast<QTextEdit*>(rich->Handle()); }
    // The format the box shows its first occurrence of text in.
    QTextCharFormat FormatOf(const QString& text)
    {
        const QTextCursor found = Box()->document()->find(text);
        // A missed search only fails this check; the format returned then comes from a null
        // cursor.
        EXPECT_FALSE(found.isNull()) << text.toStdString();
        return found.charFormat();
    }
};

TEST(RichEdit, ShowsTheHelpTextFormattedWhetherLoadedBeforeOrAfterItsWindowExists)
{
    for (const bool shownFirst : {false, true}) {
        SCOPED_TRACE(shownFirst ? "window exists" : "no window yet");
        THelpBox f;
        if (shownFirst) f.form.Show();
        // When shownFirst is false the text is loaded before any window exists, so the Show that
        // follows must carry it into the window.
        f.rich->LoadFromRtf(fixture::HelpTextRtf(true));
        f.form.Show();

        QTextDocument* document = f.Box()->document();
        EXPECT_EQ(document->blockCount(), 15);
        EXPECT_EQ(document->firstBlock().text().toStdString(), "VELTRIX QK-7720 Series Settings Program");
        const auto title = f.FormatOf("VELTRIX");
        EXPECT_EQ(title.fontWeight(), QFont::Bold);
        EXPECT_EQ(title.fontPointSize(), 16.0);
        EXPECT_EQ(title.foreground().color(), QColor(64, 64, 64));

        const auto yellow = f.FormatOf("Yellow circles");
        EXPECT_EQ(yellow.foreground().color(), QColor(255, 255, 64));
        EXPECT_EQ(yellow.fontWeight(), QFont::Bold);
        EXPECT_EQ(yellow.fontPointSize(), 12.0);
        const auto body = f.FormatOf("provide information");
        EXPECT_EQ(body.fontWeight(), QFont::Normal);
        EXPECT_EQ(body.foreground().color(), QColor(64, 64, 64));

        EXPECT_FALSE(document->find(QString::fromUtf8("option group \u2014 the configuration")).isNull());
        // A backslash anywhere in the shown text would mean an RTF control word had leaked through
        // as text.
        EXPECT_TRUE(document->find("\\").isNull()) << "no control word shows as text";

        EXPECT_TRUE(f.Box()->isReadOnly());
        // ssVertical must give an always-shown vertical bar and no horizontal bar.
        EXPECT_EQ(f.Box()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        EXPECT_EQ(f.Box()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        EXPECT_EQ(f.Box()->palette().color(QPalette::Base), QColor(0xDD, 0xDD, 0xDD));
    }
}

TEST(RichEdit, RefusedTextLeavesWhatTheBoxShowed)
{
    THelpBox f;
    f.rich->LoadFromRtf(fixture::HelpTextRtf());
    f.form.Show();
    // The text opens groups it never closes, so the load is refused.
    EXPECT_THROW(f.rich->LoadFromRtf("{\\rtf1 {\\b cut short"), TRtfError);
    EXPECT_EQ(f.Box()->document()->firstBlock().text().toStdString(), "VELTRIX QK-7720 Series Settings Program");
    // The control's own document keeps the paragraphs of the text that was loaded first.
    EXPECT_EQ(f.rich->Document().Paragraphs.size(), 13u);
}

} // namespace
