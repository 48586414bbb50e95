/*
 * Checks how the edit box, the combo box and the status bar pass their properties and events to
 * the Qt widgets behind them. TInPanel puts the control under test in a panel on a form, and
 * several tests run each case both before and after the form is shown. So a property set while no
 * window exists must reach the window once it is made, and one set later must change the window
 * already there. TTypingInto also shows and activates the form, focuses the control and sets
 * keystroke and change handlers. A case can then type or act, and compare the change events heard
 * with the text.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPalette>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gui/controls/combobox.h"
#include "gui/controls/custompanel.h"
#include "gui/controls/edit.h"
#include "gui/controls/statusbar.h"
#include "gui/forms/form.h"
#include "gui/graphics/qtcolor.h"
#include "support/droplist.h"
#include "support/typing.h"
#include "support/uitest.h"

namespace {

// A shown form with a panel, and the control under test inside the panel.
template <class T> struct TInPanel {
    // The form comes first so that it exists before the panel and the control that take it as
    // owner.
    TForm form{nullptr};
    TCustomPanel* panel = new TCustomPanel(&form);
    T* control = new T(&form);

    // The form is left unshown, so each test decides whether the window exists before or after it
    // acts.
    TInPanel()
    {
        form.SetBounds(0, 0, 300, 200);
        panel->SetParent(&form);
        panel->SetBounds(0, 0, 200, 100);
        control->SetParent(panel);
    }
};

// The Base colour is what Qt paints an edit field's background with, so it shows the colour the
// window really has.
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
        // While ParentColor is on, the edit reports the panel's red as its own colour.
        EXPECT_EQ(f.control->Color(), clRed);
        f.control->SetColor(clWindow); // the colour it kept all along
        EXPECT_FALSE(f.control->ParentColor());
        EXPECT_EQ(f.control->Color(), clWindow);
        f.form.Show();
        // Checked after Show in both passes, so the window has to show the clWindow colour set
        // last, as white.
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
    // The text has 5 characters. Start 3 with length 10 keeps 3 and cuts the length to 2. Start 9
    // stops at 5 with nothing selected. Start -4 becomes 0 and keeps length 2.
    const TCase cases[] = {
        {"first three", 0, 3, 0, 3},        {"caret only", 2, 0, 2, 0},      {"length past the end", 3, 10, 3, 2},
        {"start past the end", 9, 1, 5, 0}, {"negative start", -4, 2, 0, 2},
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
            // Shows the form in the pass that had no window yet, so the selection set earlier must
            // be carried into the new window.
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
    // Writing "2A0" drops the whole selection made by SelectAll and puts the caret at 0.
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
    // A new combo box starts in the csDropDown style.
    ASSERT_TRUE(box->isEditable()) << "csDropDown has an edit field";

    f.control->SetStyle(csDropDownList);
    EXPECT_FALSE(box->isEditable());
    f.control->SetStyle(csDropDown);
    ASSERT_TRUE(box->isEditable());
    int changes = 0;
    f.control->OnChange = [&](TObject*) { ++changes; };
    // setText alone does not emit textEdited, so the test emits it as typing would; since the
    // field came back through csDropDownList, this checks that the field now in use is connected.
    box->lineEdit()->setText("IRQ4");
    emit box->lineEdit()->textEdited("IRQ4");
    EXPECT_EQ(changes, 1) << "the new edit field reports typing";
    // "IRQ4" matches the third item exactly, so the index becomes 2.
    EXPECT_EQ(f.control->ItemIndex(), 2);

    f.control->SetDropDownCount(3);
    EXPECT_EQ(box->maxVisibleItems(), 3);
    f.control->SetItemHeight(17);
    // The item height is set as each item's size hint, and the three items must remain.
    EXPECT_EQ(box->itemData(1, Qt::SizeHintRole).toSize().height(), 17);
    EXPECT_EQ(box->count(), 3);
}

TEST(Colour, ABoxFollowingItsParentShowsTheParentsColour)
{
    for (const bool shownFirst : {false, true}) {
        SCOPED_TRACE(shownFirst ? "window exists" : "no window yet");
        TInPanel<TEdit> f;
        f.panel->SetColor(clBtnFace);
        if (shownFirst) f.form.Show();
        f.control->SetParentColor(true);
        f.form.Show();
        EXPECT_EQ(f.control->Color(), clBtnFace);
        // ToQColor turns the TColor into a QColor so the two can be compared.
        EXPECT_EQ(BaseColourOf(*f.control), ToQColor(clBtnFace));
        f.control->SetColor(clWindow);
        EXPECT_EQ(BaseColourOf(*f.control), QColor(Qt::white));
    }
}

// A shown, active form with the box under test focused, holding "300" with
// the caret at its end. Its keystroke event folds "a" to "A" and drops "x";
// its change event notes the text it finds.
template <class T> struct TTypingInto : TInPanel<T> {
    // The texts the change handler found, in the order the events came.
    std::vector<std::string> changes;

    TTypingInto()
    {
        this->form.Show();
        uitest::Activate(this->form);
        this->control->OnKeyPress = [](TObject*, TKeyChar& key) {
            if (key == u'a') key = u'A';
            // Setting the key to 0 drops the keystroke, so no change follows.
            if (key == u'x') key = 0;
        };
        // Records Text() at the moment of the event, so an event raised late would record a text
        // that does not match.
        this->control->OnChange = [this](TObject*) { changes.push_back(this->control->Text()); };
        this->control->SetFocus();
        uitest::ProcessEvents();
    }
};

TEST(Edit, RaisesItsChangeEventAtOnceForEveryChangeOfItsTextAndNotForTheSameText)
{
    struct TCase {
        const char* how;
        std::function<void(TEdit&)> act;
        std::vector<std::string> changes;
    };
    const TCase cases[] = {
        {"a typed digit", [](TEdit&) { uitest::PressKey(Qt::Key_4, "4"); }, {"3004"}},
        {"a typed letter the keystroke event replaced", [](TEdit&) { uitest::PressKey(Qt::Key_A, "a"); }, {"300A"}},
        {"a typed letter the keystroke event dropped", [](TEdit&) { uitest::PressKey(Qt::Key_X, "x"); }, {}},
        {"Backspace", [](TEdit&) { uitest::PressKey(Qt::Key_Backspace, "\b"); }, {"30"}},
        {"pasted",
         [](TEdit&) {
             QGuiApplication::clipboard()->setText("2A8");
             // Shift+Insert pastes the clipboard at the caret.
             uitest::PressKey(Qt::Key_Insert, {}, Qt::ShiftModifier);
         },
         {"3002A8"}},
        {"a paste that changes nothing",
         [](TEdit&) {
             QGuiApplication::clipboard()->setText("0");
             // Shift+Left selects the last "0", and pasting "0" over it leaves "300" as it was, so
             // no event is expected.
             uitest::PressKey(Qt::Key_Left, {}, Qt::ShiftModifier);
             uitest::PressKey(Qt::Key_Insert, {}, Qt::ShiftModifier);
         },
         {}},
        {"written by the program", [](TEdit& box) { box.SetText("2A8"); }, {"2A8"}},
        {"the same text written by the program", [](TEdit& box) { box.SetText("300"); }, {}},
        {"emptied by the program", [](TEdit& box) { box.SetText(""); }, {""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        TTypingInto<TEdit> f;
        // Each case starts from "300" with the caret at 3, and the record is cleared so the setup
        // writes are not counted.
        f.control->SetText("300");
        f.control->SetSelStart(3);
        f.changes.clear();
        c.act(*f.control);
        EXPECT_EQ(f.changes, c.changes) << "raised before the change returned, with the new text in place";
        // After every case the window and the control must hold the same text.
        EXPECT_EQ(static_cast<QLineEdit*>(f.control->Handle())->text().toStdString(), f.control->Text());
    }
}

TEST(ComboBox, RaisesItsChangeEventWhenTheUserPicksOrTypesAndNotWhenTheProgramSetsIt)
{
    struct TCase {
        const char* how;
        std::function<void(TComboBox&)> act;
        int changes;
        int index;
        const char* text;
    };
    // Typing raises one change per character, so "IRQ4" gives four and lands on item 2. A
    // program's SetItemIndex(7) clears both the index and the text. The rows expect "irq4" to
    // match no item, so a match must have the same letter case.
    const TCase cases[] = {
        {"index set by the program", [](TComboBox& box) { box.SetItemIndex(2); }, 0, 2, "IRQ4"},
        {"index set out of range", [](TComboBox& box) { box.SetItemIndex(7); }, 0, -1, ""},
        {"text set by the program", [](TComboBox& box) { box.SetText("IRQ3"); }, 0, 1, "IRQ3"},
        {"item picked from the list",
         [](TComboBox& box) { droplist::Pick(*static_cast<QComboBox*>(box.Handle()), "IRQ4"); }, 1, 2, "IRQ4"},
        {"the item below chosen with the arrow key", [](TComboBox&) { uitest::PressKey(Qt::Key_Down); }, 1, 1, "IRQ3"},
        {"an item's name typed", [](TComboBox&) { typing::Type("IRQ4"); }, 4, 2, "IRQ4"},
        {"a text no item has", [](TComboBox&) { typing::Type("IRQ"); }, 3, -1, "IRQ"},
        {"an item's name in other letters", [](TComboBox&) { typing::Type("irq4"); }, 4, -1, "irq4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        TTypingInto<TComboBox> f;
        f.control->Items().SetLines({"None", "IRQ3", "IRQ4"});
        f.control->SetItemIndex(0);
        static_cast<QComboBox*>(f.control->Handle())->lineEdit()->selectAll(); // typing replaces "None"
        c.act(*f.control);
        EXPECT_EQ(static_cast<int>(f.changes.size()), c.changes);
        EXPECT_EQ(f.control->ItemIndex(), c.index);
        EXPECT_EQ(f.control->Text(), c.text);
        EXPECT_EQ(static_cast<QComboBox*>(f.control->Handle())->currentText().toStdString(), c.text)
            << "the field shows only what the box reports";
    }
}

TEST(ComboBox, ABoxDestroyedWhileTheUserIsTypingInItHearsNothingMore)
{
    // Owned apart from the form that shows it, as a panel's controls are
    // once a popup shows the panel: the form stays, and the focus moves on
    // to the edit box when the combo box goes.
    TForm form(nullptr);
    form.SetBounds(0, 0, 300, 200);
    auto* edit = new TEdit(&form);
    edit->SetParent(&form);
    // The box has an owner apart from the form, so resetting that owner destroys the box while the
    // form and the edit stay.
    auto owner = std::make_unique<TComponent>(nullptr);
    auto* box = new TComboBox(owner.get());
    box->SetParent(&form);
    box->SetTop(40);
    box->Items().SetLines({"None", "IRQ3", "IRQ4"});
    box->SetItemIndex(0);
    form.Show();
    uitest::Activate(form);
    box->SetFocus();
    static_cast<QComboBox*>(box->Handle())->lineEdit()->selectAll();
    typing::Type("IRQ4"); // an item's name, not yet taken from the list
    std::vector<std::string> heard;
    // The handler is set after the typing, so only an event raised while the box is being
    // destroyed could reach it.
    box->OnChange = [&heard](TObject*) { heard.push_back("change"); };
    owner.reset();
    EXPECT_TRUE(heard.empty());
    // The edit is the form's only other control, so the focus must land on it.
    EXPECT_TRUE(edit->Focused());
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
    // The first panel is 50 wide with the default bevel, which the cases expect to be sunken. The
    // second has no bevel and, being the last, fills the rest of the bar up to x 199.
    bar->AddPanel().Width = 50;
    auto& plain = bar->AddPanel();
    plain.Bevel = pbNone;
    plain.Width = 10;
    form.Show();
    const QImage shot = uitest::Snapshot(form);
    // ColorToRGB turns system colours such as clBtnFace into plain RGB before the channels are
    // taken out.
    const auto rgb = [](TColor c) {
        return QColor(GetRValue(ColorToRGB(c)), GetGValue(ColorToRGB(c)), GetBValue(ColorToRGB(c)));
    };
    struct TCase {
        const char* what;
        int x, y;
        TColor colour;
    };
    // Points are in form coordinates; the bar covers x 0 to 199 and y 40 to 58.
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
