// The main window and the calculators' popups as a screen reader meets
// them: the circles on the board picture, the jumpers and labels of a
// popup's panel, what each does when pressed, and what is announced.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "setupctrls/helpform.h"
#include "setupctrls/radiopanel.h"
#include "setupctrls/twojumper.h"
#include "shownmainform.h"
#include "support/accessibilityon.h"
#include "support/accessibleevents.h"
#include "support/accessibletree.h"
#include "support/rowname.h"

namespace {

using uitest::Heard;
using uitest::Listen;
using uitest::THeard;

QAccessibleInterface* Of(TWinControl& control) { return QAccessible::queryAccessibleInterface(control.Handle()); }

// The child of a window's interface with this name.
QAccessibleInterface* Child(TWinControl& window, const std::string& name)
{
    auto* parent = Of(window);
    for (int i = 0; i < parent->childCount(); ++i)
        if (parent->child(i)->text(QAccessible::Name).toStdString() == name) return parent->child(i);
    return nullptr;
}

std::vector<std::string> Names(TWinControl& window, QAccessible::Role role)
{
    std::vector<std::string> names;
    auto* parent = Of(window);
    for (int i = 0; i < parent->childCount(); ++i)
        if (parent->child(i)->role() == role) names.push_back(parent->child(i)->text(QAccessible::Name).toStdString());
    return names;
}

void Press(QAccessibleInterface* part, const QString& action = QAccessibleActionInterface::pressAction())
{
    part->actionInterface()->doAction(action);
    uitest::ProcessEvents();
}

class Accessibility : public TShownMainFormTest {
protected:
    void SetUp() override
    {
        uitest::TurnAccessibilityOn();
        FPrevious = QAccessible::installUpdateHandler(&Listen);
        TShownMainFormTest::SetUp();
        Heard().clear();
    }
    void TearDown() override { QAccessible::installUpdateHandler(FPrevious); }

    QAccessible::UpdateHandler FPrevious = nullptr;
};

// A table of cases run on the shown main window, a row a test.
template <class TCase> class AccessibilityOf : public Accessibility, public ::testing::WithParamInterface<TCase> {
};

struct TCircleCase {
    const char* name;
    const char* description;
};

void PrintTo(const TCircleCase& c, std::ostream* out) { *out << c.name; }

const TCircleCase kCircles[] = {
    {"Base Address", "Settings"},   {"IRQ Level", "Settings"},      {"Upgrade Connector", "Settings"},
    {"PPI 1 Connector", "Options"}, {"PPI 0 Connector", "Options"}, {"Counter/Timer Connector", "Options"},
};

TEST_F(Accessibility, TheBoardPictureIsAGraphicHoldingOnePartPerCircle)
{
    auto& board = *FMain->BoardImage1;
    EXPECT_EQ(Of(board)->role(), QAccessible::Graphic);
    EXPECT_EQ(Of(board)->childCount(), static_cast<int>(std::size(kCircles)));
}

using BoardCircles = AccessibilityOf<TCircleCase>;

TEST_P(BoardCircles, TheBoardPictureHoldsEachCircleAsAButtonDescribedByItsKindMenu)
{
    const TCircleCase& c = GetParam();
    auto* circle = Child(*FMain->BoardImage1, c.name);
    ASSERT_TRUE(circle);
    EXPECT_EQ(circle->role(), QAccessible::Button);
    EXPECT_EQ(circle->text(QAccessible::Description).toStdString(), c.description);
    EXPECT_TRUE(circle->state().checkable);
    EXPECT_FALSE(circle->state().checked);
}

INSTANTIATE_TEST_SUITE_P(MainWindow, BoardCircles, ::testing::ValuesIn(kCircles), rowname::ByName());

TEST_F(Accessibility, PressingACirclePinsItsPopupAndPressingItAgainClosesIt)
{
    auto* circle = Child(*FMain->BoardImage1, "Base Address");
    ASSERT_TRUE(circle);
    Press(circle);
    ASSERT_TRUE(FMain->BaseHighlight->PopupShowing());
    EXPECT_TRUE(FMain->BaseHighlight->Pinned());
    EXPECT_TRUE(circle->state().checked);
    EXPECT_TRUE(circle->state().pressed);
    // What a screen reader speaks of a push button that holds something open.
    EXPECT_TRUE(circle->state().expandable);
    EXPECT_TRUE(circle->state().expanded);
    EXPECT_NE(std::find(Heard().begin(), Heard().end(), THeard{QAccessible::StateChanged, "Base Address"}),
              Heard().end());

    Heard().clear();
    Press(circle);
    EXPECT_FALSE(FMain->BaseHighlight->PopupShowing());
    EXPECT_FALSE(circle->state().checked);
    EXPECT_TRUE(circle->state().expandable);
    EXPECT_FALSE(circle->state().expanded);
    EXPECT_NE(std::find(Heard().begin(), Heard().end(), THeard{QAccessible::StateChanged, "Base Address"}),
              Heard().end());
}

// The mouse and the keyboard cannot reach a disabled circle or jumper, and
// neither can a screen reader.
TEST_F(Accessibility, ADisabledCircleOrJumperIsSaidToBeDisabledAndIgnoresAPress)
{
    struct TCase {
        const char* name;
        std::function<TControl&(TMainForm&)> control;
        std::function<TWinControl&(TMainForm&)> window;
        std::function<std::string(TMainForm&)> shows; // what a press would change
    };
    const TCase cases[] = {
        {"Base Address", [](TMainForm& f) -> TControl& { return *f.BaseHighlight; },
         [](TMainForm& f) -> TWinControl& { return *f.BoardImage1; },
         [](TMainForm& f) { return std::string(f.BaseHighlight->Pinned() ? "pinned" : "not pinned"); }},
        {"A5", [](TMainForm&) -> TControl& { return *BaseJumpers[0]; },
         [](TMainForm& f) -> TWinControl& { return *f.BasePanel; }, [](TMainForm& f) { return f.BaseEdit->Text(); }},
    };
    Open(FMain->BaseHighlight); // its panel makes the jumpers; hovered, it is not pinned
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.control(*FMain).SetEnabled(false);
        auto* part = Child(c.window(*FMain), c.name);
        ASSERT_TRUE(part);
        EXPECT_TRUE(part->state().disabled);
        EXPECT_EQ(part->actionInterface()->actionNames().join(", ").toStdString(), "");
        const std::string before = c.shows(*FMain);
        for (const auto& action :
             {QAccessibleActionInterface::pressAction(), QAccessibleActionInterface::toggleAction()}) {
            SCOPED_TRACE(action.toStdString());
            Press(part, action);
            EXPECT_EQ(c.shows(*FMain), before);
        }
    }
}

TEST_F(Accessibility, TheAddressPopupListsItsJumpersAsCheckBoxesNamedByTheirLabels)
{
    Open(FMain->BaseHighlight);
    auto& panel = *FMain->BasePanel;
    EXPECT_EQ(Names(panel, QAccessible::CheckBox), (std::vector<std::string>{"A5", "A6", "A7", "A8", "A9"}));
    // First the feedback label, empty while the box says the address itself.
    EXPECT_EQ(Names(panel, QAccessible::StaticText), (std::vector<std::string>{"", "A5", "A6", "A7", "A8", "A9"}));
    EXPECT_EQ(Child(panel, "Base address (hex)"), Of(*FMain->BaseEdit));
}

struct TAddressJumperCase {
    const char* name;
    int index; // in BaseJumpers
    bool closed;
};

void PrintTo(const TAddressJumperCase& c, std::ostream* out) { *out << c.name; }

const TAddressJumperCase kAddressJumpers[] = {
    // 300: A8 and A9 set
    {"A5", 0, true}, {"A6", 1, true}, {"A7", 2, true}, {"A8", 3, false}, {"A9", 4, false},
};

using AddressJumpers = AccessibilityOf<TAddressJumperCase>;

TEST_P(AddressJumpers, EachJumperIsClosedAsTheAddressSaysAndFoundWhereItLies)
{
    const TAddressJumperCase& c = GetParam();
    Open(FMain->BaseHighlight);
    auto& panel = *FMain->BasePanel;
    const TTwoJumper& control = *BaseJumpers[c.index];
    auto* jumper = Child(panel, c.name);
    ASSERT_TRUE(jumper);
    EXPECT_EQ(jumper->state().checked, c.closed);
    EXPECT_TRUE(jumper->state().focusable);
    EXPECT_EQ(jumper->rect(), QRect(panel.Handle()->mapToGlobal(QPoint(control.Left(), control.Top())),
                                    QSize(control.Width(), control.Height())));
    EXPECT_EQ(Of(panel)->childAt(jumper->rect().center().x(), jumper->rect().center().y()), jumper);
}

INSTANTIATE_TEST_SUITE_P(AddressPopup, AddressJumpers, ::testing::ValuesIn(kAddressJumpers), rowname::ByName());

TEST_F(Accessibility, TogglingAnAddressJumperSetsTheAddressAndIsAnnounced)
{
    Open(FMain->BaseHighlight);
    ASSERT_EQ(FMain->BaseEdit->Text(), "300");
    auto* a5 = Child(*FMain->BasePanel, "A5");
    ASSERT_TRUE(a5);
    Heard().clear();
    Press(a5, QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(FMain->BaseEdit->Text(), "320");
    EXPECT_FALSE(a5->state().checked);
    EXPECT_EQ(Heard().front(), (THeard{QAccessible::StateChanged, "A5"}));
}

TEST_F(Accessibility, TheFeedbackUnderTheAddressBoxIsAnnouncedAsItChanges)
{
    Open(FMain->BaseHighlight);
    Heard().clear();
    FMain->BaseEdit->SetText("310");
    EXPECT_EQ(FMain->BaseFeedbackLabel->Caption(), "300");
    EXPECT_NE(std::find(Heard().begin(), Heard().end(), THeard{QAccessible::NameChanged, "300"}), Heard().end());
    EXPECT_TRUE(Child(*FMain->BasePanel, "300"));
}

TEST_F(Accessibility, EachIrqJumperIsNamedAfterTheLineItsRowLabelGivesAsTheIrqBoxNamesIt)
{
    Open(FMain->IRQHighlight);
    auto& box = *FMain->IRQBox;
    // Qt's combo box on Linux gives its current text as its name, and the
    // name it is given to a label relation; the widget keeps it all the same.
    EXPECT_EQ(box.Handle()->accessibleName().toStdString(), "IRQ level");
    ASSERT_TRUE(IRQJumpers[0]);
    for (auto* jumper : IRQJumpers) {
        SCOPED_TRACE(jumper->Name());
        std::string name = jumper->AccessibleName();
        EXPECT_EQ(name.substr(0, 4), "IRQ ");
        name.erase(3, 1);
        EXPECT_EQ(name, box.Items()[jumper->Tag()]);
        EXPECT_TRUE(Child(*FMain->IRQPanel, jumper->AccessibleName()));
    }
}

TEST_F(Accessibility, TabOntoAJumperAnnouncesTheJumperAndItsPanelReportsIt)
{
    Open(FMain->BaseHighlight);
    FMain->BaseEdit->SetFocus();
    uitest::ProcessEvents();
    Heard().clear();
    uitest::PressKey(Qt::Key_Tab);
    uitest::ProcessEvents();
    ASSERT_FALSE(Heard().empty());
    EXPECT_EQ(Heard().back(), (THeard{QAccessible::Focus, "A5"}));
    auto* a5 = Child(*FMain->BasePanel, "A5");
    EXPECT_TRUE(a5->state().focused);
    EXPECT_EQ(Of(*FMain->BasePanel)->focusChild(), a5);
}

// Qt on Linux gives a combo box's current text as its name: the box's own
// name reaches a screen reader as the label related to it.
TEST_F(Accessibility, TheIrqBoxIsLabelledByItsNameWhateverItShows)
{
    Open(FMain->IRQHighlight);
    const auto labels = Of(*FMain->IRQBox)->relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels.front().first->text(QAccessible::Name).toStdString(), "IRQ level");
    EXPECT_TRUE(labels.front().first->state().invisible);
}

// What the program changes beside the control the user works with is told
// as one notice per change of the user's. A row's steps are the user's
// changes in turn, each on the popup opened anew; the notice is the last
// step's.
using TStep = std::function<void(TMainForm&)>;

struct TNoticeCase {
    const char* name;
    bool irq; // in the IRQ popup, not the address popup
    std::vector<TStep> steps;
    const char* notice;
};

void PrintTo(const TNoticeCase& c, std::ostream* out) { *out << c.name; }

void ToggleA5(TMainForm& f) { Press(Child(*f.BasePanel, "A5"), QAccessibleActionInterface::toggleAction()); }
void PressTheBaseCircle(TMainForm& f) { Press(Child(*f.BoardImage1, "Base Address")); }
TStep ClickIrq(const char* name)
{
    return [name](TMainForm& f) { Press(Child(*f.IRQPanel, name), QAccessibleActionInterface::toggleAction()); };
}

const TNoticeCase kNotices[] = {
    {"circle pressed", false, {PressTheBaseCircle}, "Base Address pinned"},
    {"circle pressed again", false, {PressTheBaseCircle, PressTheBaseCircle}, "Base Address closed"},
    {"A5 opened", false, {ToggleA5}, "Base address (hex) 320"},
    {"A5 closed again", false, {ToggleA5, ToggleA5}, "Base address (hex) 300"},
    {"305 typed", false, {[](TMainForm& f) { f.BaseEdit->SetText("305"); }}, "300"},
    {"IRQ 3 closed", true, {ClickIrq("IRQ 3")}, "IRQ level IRQ3"},
    {"IRQ 4 closed", true, {ClickIrq("IRQ 3"), ClickIrq("IRQ 4")}, "IRQ level IRQ4, IRQ 3 not checked"},
};

using Notices = AccessibilityOf<TNoticeCase>;

TEST_P(Notices, WhatTheProgramChangesBesideTheUsersControlIsNoticed)
{
    const TNoticeCase& c = GetParam();
    for (const TStep& step : c.steps) {
        Open(c.irq ? FMain->IRQHighlight : FMain->BaseHighlight);
        Heard().clear();
        step(*FMain);
        uitest::ProcessEvents();
    }
    std::vector<std::string> notices;
    for (const auto& heard : Heard())
        if (heard.type == QAccessible::ObjectShow) notices.push_back(heard.name);
    EXPECT_EQ(notices, std::vector<std::string>{c.notice});
}

INSTANTIATE_TEST_SUITE_P(Changes, Notices, ::testing::ValuesIn(kNotices), rowname::ByName());

// Where the focus lands as a popup opens, and the read-only texts, have
// names a screen reader speaks.
struct TNamedControlCase {
    const char* name;
    std::function<TWinControl&(TMainForm&)> control;
    const char* accessibleName;
};

void PrintTo(const TNamedControlCase& c, std::ostream* out) { *out << c.name; }

const TNamedControlCase kNamedControls[] = {
    {"address panel",
     [](TMainForm& f) -> TWinControl& {
         TShownMainFormTest::Open(f.BaseHighlight);
         return *f.BasePanel;
     },
     "Base Address"},
    {"address popup's text",
     [](TMainForm& f) -> TWinControl& { return *TShownMainFormTest::Open(f.BaseHighlight)->StatusMemo(); },
     "Instructions"},
    {"IRQ panel",
     [](TMainForm& f) -> TWinControl& {
         TShownMainFormTest::Open(f.IRQHighlight);
         return *f.IRQPanel;
     },
     "IRQ Level"},
    {"help text", [](TMainForm& f) -> TWinControl& { return *(new THelpForm(&f))->HelpRich; },
     "How to use this program"},
};

using NamedControls = AccessibilityOf<TNamedControlCase>;

TEST_P(NamedControls, APopupsPanelAndTheReadOnlyTextsAreNamed)
{
    const TNamedControlCase& c = GetParam();
    EXPECT_EQ(Of(c.control(*FMain))->text(QAccessible::Name).toStdString(), c.accessibleName);
}

INSTANTIATE_TEST_SUITE_P(Controls, NamedControls, ::testing::ValuesIn(kNamedControls), rowname::ByName());

// A screen reader walking the main window, or a calculator's popup, finds
// each whole: every node in its place, named where the user works it, and
// the circles or jumpers among them.
using TNames = std::vector<std::string>;

struct TWholeTreeCase {
    const char* name;
    std::function<TWinControl&(TMainForm&)> window;
    QAccessible::Role role;
    std::function<TNames()> names; // of the parts with this role, once the window is open
};

void PrintTo(const TWholeTreeCase& c, std::ostream* out) { *out << c.name; }

const TWholeTreeCase kWholeTrees[] = {
    {"main window", [](TMainForm& f) -> TWinControl& { return f; }, QAccessible::Button,
     [] {
         return TNames{"Base Address",    "IRQ Level",       "Upgrade Connector",
                       "PPI 1 Connector", "PPI 0 Connector", "Counter/Timer Connector"};
     }},
    {"address popup", [](TMainForm& f) -> TWinControl& { return *TShownMainFormTest::Open(f.BaseHighlight); },
     QAccessible::CheckBox,
     [] {
         return TNames{"A5", "A6", "A7", "A8", "A9"};
     }},
    {"IRQ popup", [](TMainForm& f) -> TWinControl& { return *TShownMainFormTest::Open(f.IRQHighlight); },
     QAccessible::CheckBox,
     [] {
         TNames names;
         for (auto* jumper : IRQJumpers) names.push_back(jumper->AccessibleName());
         return names;
     }},
};

using WholeTrees = AccessibilityOf<TWholeTreeCase>;

TEST_P(WholeTrees, TheMainWindowAndEachCalculatorPopupHoldTogetherAsWholeTrees)
{
    const TWholeTreeCase& c = GetParam();
    TWinControl& window = c.window(*FMain);
    TNames parts;
    for (auto* node : uitest::WalkAccessibleTree(Of(window)))
        if (!node->object() && node->role() == c.role) parts.push_back(node->text(QAccessible::Name).toStdString());
    auto names = c.names();
    std::sort(parts.begin(), parts.end());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(parts, names);
}

INSTANTIATE_TEST_SUITE_P(Windows, WholeTrees, ::testing::ValuesIn(kWholeTrees), rowname::ByName());

// The address jumpers and their labels are made as the popup's panel is
// first entered, on the shown popup: a screen reader hears each appear,
// created (which AT-SPI tells as a child added) and shown.
TEST_F(Accessibility, TheJumpersMadeAsAPopupFirstOpensAreAnnouncedAsTheyAppear)
{
    uitest::TAccessibleRecorder recorder;
    Open(FMain->BaseHighlight);
    for (const QAccessible::Event type : {QAccessible::ObjectCreated, QAccessible::ObjectShow}) {
        SCOPED_TRACE(type);
        std::vector<std::string> appeared;
        for (const auto& event : recorder.Events()) {
            if (event.type != type || event.role != QAccessible::CheckBox) continue;
            auto* part = QAccessible::accessibleInterface(event.id);
            appeared.push_back(part ? part->text(QAccessible::Name).toStdString() : "gone");
        }
        EXPECT_EQ(appeared, (std::vector<std::string>{"A5", "A6", "A7", "A8", "A9"}));
    }
}

} // namespace
