#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPalette>

#include "gui/controls/combobox.h"
#include "gui/controls/custompanel.h"
#include "gui/controls/edit.h"
#include "gui/controls/statusbar.h"
#include "gui/forms/form.h"
#include "support/uitest.h"

namespace {

// A shown form with a panel, and the control under test inside the panel.
template <class T> struct TInPanel {
    TForm form{nullptr};
    TCustomPanel* panel = new TCustomPanel(&form);
    T* control = new T(&form);

    TInPanel()
    {
        form.SetBounds(0, 0, 300, 200);
        panel->SetParent(&form);
        panel->SetBounds(0, 0, 200, 100);
        control->SetParent(panel);
    }
};

QColor BaseColourOf(TWinControl& control) { return control.Handle()->palette().color(QPalette::Base); }

TEST(Colour, AControlThatFollowedItsParentTakesItsOwnColourAgain)
{
    // Written before and after the box has a window: both must end white.
    for (const bool shownFirst : {false, true}) {
        SCOPED_TRACE(shownFirst ? "window exists" : "no window yet");
        TInPanel<TEdit> f;
        f.panel->SetColor(clRed);
        if (shownFirst) f.form.Show();
        f.control->SetParentColor(true);
        EXPECT_EQ(f.control->Color(), clRed);
        f.control->SetColor(clWindow);  // the colour it kept all along
        EXPECT_FALSE(f.control->ParentColor());
        EXPECT_EQ(f.control->Color(), clWindow);
        f.form.Show();
        EXPECT_EQ(BaseColourOf(*f.control), QColor(Qt::white));
    }
}

TEST(Edit, SelectionStartAndLengthCountCharactersAndStayInsideTheText)
{
    struct TCase {
        const char* name;
        int start;
        int length;
        int wantStart;
        int wantLength;
    };
    const TCase cases[] = {
        {"first three", 0, 3, 0, 3},
        {"caret only", 2, 0, 2, 0},
        {"length past the end", 3, 10, 3, 2},
        {"start past the end", 9, 1, 5, 0},
        {"negative start", -4, 2, 0, 2},
    };
    for (const bool withWindow : {false, true})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (withWindow ? ", window exists" : ", no window yet"));
            TInPanel<TEdit> f;
            if (withWindow) f.form.Show();
            f.control->SetText("2A8FF");
            f.control->SetSelStart(c.start);
            f.control->SetSelLength(c.length);
            EXPECT_EQ(f.control->SelStart(), c.wantStart);
            EXPECT_EQ(f.control->SelLength(), c.wantLength);
            f.form.Show();
            auto* line = static_cast<QLineEdit*>(f.control->Handle());
            EXPECT_EQ(line->selectedText().size(), c.wantLength) << "the window shows the same selection";
        }
}

TEST(Edit, TextWrittenByTheProgramLeavesTheCaretAtTheStart)
{
    TInPanel<TEdit> f;
    f.form.Show();
    f.control->SetText("300");
    f.control->SelectAll();
    EXPECT_EQ(f.control->SelLength(), 3);
    f.control->SetText("2A0");
    EXPECT_EQ(f.control->SelStart(), 0);
    EXPECT_EQ(f.control->SelLength(), 0);
}

TEST(ComboBox, StyleItemHeightAndDropDownCountActOnAnExistingWindow)
{
    TInPanel<TComboBox> f;
    f.control->Items().SetLines({"None", "IRQ3", "IRQ4"});
    f.form.Show();
    auto* box = static_cast<QComboBox*>(f.control->Handle());
    ASSERT_TRUE(box->isEditable()) << "csDropDown has an edit field";

    f.control->SetStyle(csDropDownList);
    EXPECT_FALSE(box->isEditable());
    f.control->SetStyle(csDropDown);
    ASSERT_TRUE(box->isEditable());
    int changes = 0;
    f.control->OnChange = [&](TObject*) { ++changes; };
    box->lineEdit()->setText("IRQ4");
    emit box->lineEdit()->textEdited("IRQ4");
    EXPECT_EQ(changes, 1) << "the new edit field reports typing";
    EXPECT_EQ(f.control->ItemIndex(), 2);

    f.control->SetDropDownCount(3);
    EXPECT_EQ(box->maxVisibleItems(), 3);
    f.control->SetItemHeight(17);
    EXPECT_EQ(box->itemData(1, Qt::SizeHintRole).toSize().height(), 17);
    EXPECT_EQ(box->count(), 3);
}

TEST(StatusBar, DrawsItsPanelsWithTheirBevelsAndTheLastTakesTheRest)
{
    TForm form(nullptr);
    form.SetBounds(0, 0, 300, 200);
    auto* bar = new TStatusBar(&form);
    bar->SetParent(&form);
    EXPECT_EQ(bar->Align(), alBottom) << "a status bar sits at the bottom unless told otherwise";
    bar->SetAlign(alNone);
    bar->SetBounds(0, 40, 200, 19);
    bar->AddPanel().Width = 50;
    auto& plain = bar->AddPanel();
    plain.Bevel = pbNone;
    plain.Width = 10;
    form.Show();
    const QImage shot = uitest::Snapshot(form);
    const auto rgb = [](TColor c) { return QColor(GetRValue(ColorToRGB(c)), GetGValue(ColorToRGB(c)), GetBValue(ColorToRGB(c))); };
    struct TCase {
        const char* what;
        int x, y;
        TColor colour;
    };
    const TCase cases[] = {
        {"sunken panel, top edge", 10, 42, clBtnShadow},
        {"sunken panel, bottom edge", 10, 58, clBtnHighlight},
        {"plain panel", 60, 50, clBtnFace},
        {"plain panel runs to the end", 198, 58, clBtnFace},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(QColor(shot.pixel(c.x, c.y)), rgb(c.colour));
    }
}

} // namespace
