// The main window and the calculators' popups as a screen reader meets
// them: the circles on the board picture, the jumpers and labels of a
// popup's panel, what each does when pressed, and what is announced.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "setupctrls/helpform.h"
#include "setupctrls/radiopanel.h"
#include "setupctrls/twojumper.h"
#include "shownmainform.h"
#include "support/accessibilityon.h"
#include "support/accessibleevents.h"
#include "support/accessibletree.h"

namespace {

using uitest::Heard;
using uitest::Listen;
using uitest::THeard;

class Accessibility : public TShownMainFormTest {
protected:
    void SetUp() override
    {
        uitest::TurnAccessibilityOn();
        previous_ = QAccessible::installUpdateHandler(&Listen);
        TShownMainFormTest::SetUp();
        Heard().clear();
    }
    void TearDown() override { QAccessible::installUpdateHandler(previous_); }

    static QAccessibleInterface* Of(TWinControl& control)
    {
        return QAccessible::queryAccessibleInterface(control.Handle());
    }

    // The child of a window's interface with this name.
    static QAccessibleInterface* Child(TWinControl& window, const std::string& name)
    {
        auto* parent = Of(window);
        for (int i = 0; i < parent->childCount(); ++i)
            if (parent->child(i)->text(QAccessible::Name).toStdString() == name) return parent->child(i);
        return nullptr;
    }

    static std::vector<std::string> Names(TWinControl& window, QAccessible::Role role)
    {
        std::vector<std::string> names;
        auto* parent = Of(window);
        for (int i = 0; i < parent->childCount(); ++i)
            if (parent->child(i)->role() == role)
                names.push_back(parent->child(i)->text(QAccessible::Name).toStdString());
        return names;
    }

    static void Press(QAccessibleInterface* part, const QString& action = QAccessibleActionInterface::pressAction())
    {
        part->actionInterface()->doAction(action);
        uitest::ProcessEvents();
    }

    QAccessible::UpdateHandler previous_ = nullptr;
};

} // namespace

TEST_F(Accessibility, TheBoardPictureHoldsEachCircleAsAButtonDescribedByItsKindMenu)
{
    struct TCase {
        const char* name;
        const char* description;
    };
    const TCase cases[] = {
        {"Base Address", "Settings"},   {"IRQ Level", "Settings"},      {"Upgrade Connector", "Settings"},
        {"PPI 1 Connector", "Options"}, {"PPI 0 Connector", "Options"}, {"Counter/Timer Connector", "Options"},
    };
    auto& board = *form_->BoardImage1;
    EXPECT_EQ(Of(board)->role(), QAccessible::Graphic);
    EXPECT_EQ(Of(board)->childCount(), static_cast<int>(std::size(cases)));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* circle = Child(board, c.name);
        ASSERT_TRUE(circle);
        EXPECT_EQ(circle->role(), QAccessible::Button);
        EXPECT_EQ(circle->text(QAccessible::Description).toStdString(), c.description);
        EXPECT_TRUE(circle->state().checkable);
        EXPECT_FALSE(circle->state().checked);
    }
}

TEST_F(Accessibility, PressingACirclePinsItsPopupAndPressingItAgainClosesIt)
{
    auto* circle = Child(*form_->BoardImage1, "Base Address");
    ASSERT_TRUE(circle);
    Press(circle);
    ASSERT_TRUE(form_->BaseHighlight->PopupShowing());
    EXPECT_TRUE(form_->BaseHighlight->Pinned());
    EXPECT_TRUE(circle->state().checked);
    EXPECT_TRUE(circle->state().pressed);
    // What a screen reader speaks of a push button that holds something open.
    EXPECT_TRUE(circle->state().expandable);
    EXPECT_TRUE(circle->state().expanded);
    EXPECT_NE(std::find(Heard().begin(), Heard().end(), THeard{QAccessible::StateChanged, "Base Address"}),
              Heard().end());

    Heard().clear();
    Press(circle);
    EXPECT_FALSE(form_->BaseHighlight->PopupShowing());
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
    Open(form_->BaseHighlight); // its panel makes the jumpers; hovered, it is not pinned
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.control(*form_).SetEnabled(false);
        auto* part = Child(c.window(*form_), c.name);
        ASSERT_TRUE(part);
        EXPECT_TRUE(part->state().disabled);
        EXPECT_EQ(part->actionInterface()->actionNames().join(", ").toStdString(), "");
        const std::string before = c.shows(*form_);
        for (const auto& action :
             {QAccessibleActionInterface::pressAction(), QAccessibleActionInterface::toggleAction()}) {
            SCOPED_TRACE(action.toStdString());
            Press(part, action);
            EXPECT_EQ(c.shows(*form_), before);
        }
    }
}

TEST_F(Accessibility, TheAddressPopupListsItsJumpersAsCheckBoxesNamedByTheirLabelsAndClosedAsTheAddressSays)
{
    Open(form_->BaseHighlight);
    auto& panel = *form_->BasePanel;
    EXPECT_EQ(Names(panel, QAccessible::CheckBox), (std::vector<std::string>{"A5", "A6", "A7", "A8", "A9"}));
    // First the feedback label, empty while the box says the address itself.
    EXPECT_EQ(Names(panel, QAccessible::StaticText), (std::vector<std::string>{"", "A5", "A6", "A7", "A8", "A9"}));
    EXPECT_EQ(Child(panel, "Base address (hex)"), Of(*form_->BaseEdit));
    const bool closed[] = {true, true, true, false, false}; // 300: A8 and A9 set
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        const std::string name = "A" + std::to_string(5 + k);
        auto* jumper = Child(panel, name);
        ASSERT_TRUE(jumper);
        EXPECT_EQ(jumper->state().checked, closed[k]);
        EXPECT_TRUE(jumper->state().focusable);
        EXPECT_EQ(jumper->rect(),
                  QRect(panel.Handle()->mapToGlobal(QPoint(BaseJumpers[k]->Left(), BaseJumpers[k]->Top())),
                        QSize(BaseJumpers[k]->Width(), BaseJumpers[k]->Height())));
        EXPECT_EQ(Of(panel)->childAt(jumper->rect().center().x(), jumper->rect().center().y()), jumper);
    }
}

TEST_F(Accessibility, TogglingAnAddressJumperSetsTheAddressAndIsAnnounced)
{
    Open(form_->BaseHighlight);
    ASSERT_EQ(form_->BaseEdit->Text(), "300");
    auto* a5 = Child(*form_->BasePanel, "A5");
    ASSERT_TRUE(a5);
    Heard().clear();
    Press(a5, QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(form_->BaseEdit->Text(), "320");
    EXPECT_FALSE(a5->state().checked);
    EXPECT_EQ(Heard().front(), (THeard{QAccessible::StateChanged, "A5"}));
}

TEST_F(Accessibility, TheFeedbackUnderTheAddressBoxIsAnnouncedAsItChanges)
{
    Open(form_->BaseHighlight);
    Heard().clear();
    form_->BaseEdit->SetText("310");
    EXPECT_EQ(form_->BaseFeedbackLabel->Caption(), "300");
    EXPECT_NE(std::find(Heard().begin(), Heard().end(), THeard{QAccessible::NameChanged, "300"}), Heard().end());
    EXPECT_TRUE(Child(*form_->BasePanel, "300"));
}

TEST_F(Accessibility, EachIrqJumperIsNamedAfterTheLineItsRowLabelGivesAsTheIrqBoxNamesIt)
{
    Open(form_->IRQHighlight);
    auto& box = *form_->IRQBox;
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
        EXPECT_TRUE(Child(*form_->IRQPanel, jumper->AccessibleName()));
    }
}

TEST_F(Accessibility, TabOntoAJumperAnnouncesTheJumperAndItsPanelReportsIt)
{
    Open(form_->BaseHighlight);
    form_->BaseEdit->SetFocus();
    uitest::ProcessEvents();
    Heard().clear();
    uitest::PressKey(Qt::Key_Tab);
    uitest::ProcessEvents();
    ASSERT_FALSE(Heard().empty());
    EXPECT_EQ(Heard().back(), (THeard{QAccessible::Focus, "A5"}));
    auto* a5 = Child(*form_->BasePanel, "A5");
    EXPECT_TRUE(a5->state().focused);
    EXPECT_EQ(Of(*form_->BasePanel)->focusChild(), a5);
}

// Qt on Linux gives a combo box's current text as its name: the box's own
// name reaches a screen reader as the label related to it.
TEST_F(Accessibility, TheIrqBoxIsLabelledByItsNameWhateverItShows)
{
    Open(form_->IRQHighlight);
    const auto labels = Of(*form_->IRQBox)->relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels.front().first->text(QAccessible::Name).toStdString(), "IRQ level");
    EXPECT_TRUE(labels.front().first->state().invisible);
}

// What the program changes beside the control the user works with is told
// as one notice per change of the user's.
TEST_F(Accessibility, WhatTheProgramChangesBesideTheUsersControlIsNoticed)
{
    struct TCase {
        const char* what;
        bool irq; // in the IRQ popup, not the address popup
        std::function<void(TMainForm&)> act;
        const char* notice;
    };
    const auto toggleA5 = [this](TMainForm&) {
        Press(Child(*form_->BasePanel, "A5"), QAccessibleActionInterface::toggleAction());
    };
    const auto clickIrq = [this](const char* name) {
        return [this, name](TMainForm&) {
            Press(Child(*form_->IRQPanel, name), QAccessibleActionInterface::toggleAction());
        };
    };
    const auto pressCircle = [this](TMainForm&) { Press(Child(*form_->BoardImage1, "Base Address")); };
    const TCase cases[] = {
        {"circle pressed", false, pressCircle, "Base Address pinned"},
        {"circle pressed again", false, pressCircle, "Base Address closed"},
        {"A5 opened", false, toggleA5, "Base address (hex) 320"},
        {"A5 closed again", false, toggleA5, "Base address (hex) 300"},
        {"305 typed", false, [](TMainForm& f) { f.BaseEdit->SetText("305"); }, "300"},
        {"IRQ 3 closed", true, clickIrq("IRQ 3"), "IRQ level IRQ3"},
        {"IRQ 4 closed", true, clickIrq("IRQ 4"), "IRQ level IRQ4, IRQ 3 not checked"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Open(c.irq ? form_->IRQHighlight : form_->BaseHighlight);
        Heard().clear();
        c.act(*form_);
        uitest::ProcessEvents();
        std::vector<std::string> notices;
        for (const auto& heard : Heard())
            if (heard.type == QAccessible::ObjectShow) notices.push_back(heard.name);
        EXPECT_EQ(notices, std::vector<std::string>{c.notice});
    }
}

// Where the focus lands as a popup opens, and the read-only texts, have
// names a screen reader speaks.
TEST_F(Accessibility, APopupsPanelAndTheReadOnlyTextsAreNamed)
{
    struct TCase {
        const char* what;
        std::function<TWinControl&(TMainForm&)> control;
        const char* name;
    };
    const TCase cases[] = {
        {"address panel",
         [this](TMainForm& f) -> TWinControl& {
             Open(f.BaseHighlight);
             return *f.BasePanel;
         },
         "Base Address"},
        {"address popup's text", [this](TMainForm& f) -> TWinControl& { return *Open(f.BaseHighlight)->StatusMemo(); },
         "Instructions"},
        {"IRQ panel",
         [this](TMainForm& f) -> TWinControl& {
             Open(f.IRQHighlight);
             return *f.IRQPanel;
         },
         "IRQ Level"},
        {"help text", [](TMainForm& f) -> TWinControl& { return *(new THelpForm(&f))->HelpRich; },
         "How to use this program"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Of(c.control(*form_))->text(QAccessible::Name).toStdString(), c.name);
    }
}

// A screen reader walking the main window, or a calculator's popup, finds
// each whole: every node in its place, named where the user works it, and
// the circles or jumpers among them.
TEST_F(Accessibility, TheMainWindowAndEachCalculatorPopupHoldTogetherAsWholeTrees)
{
    using TNames = std::vector<std::string>;
    struct TCase {
        const char* what;
        std::function<TWinControl&(TMainForm&)> window;
        QAccessible::Role role;
        std::function<TNames()> names; // of the parts with this role, once the window is open
    };
    const TCase cases[] = {
        {"main window", [](TMainForm& f) -> TWinControl& { return f; }, QAccessible::Button,
         [] {
             return TNames{"Base Address",    "IRQ Level",       "Upgrade Connector",
                           "PPI 1 Connector", "PPI 0 Connector", "Counter/Timer Connector"};
         }},
        {"address popup", [this](TMainForm& f) -> TWinControl& { return *Open(f.BaseHighlight); },
         QAccessible::CheckBox,
         [] {
             return TNames{"A5", "A6", "A7", "A8", "A9"};
         }},
        {"IRQ popup", [this](TMainForm& f) -> TWinControl& { return *Open(f.IRQHighlight); }, QAccessible::CheckBox,
         [] {
             TNames names;
             for (auto* jumper : IRQJumpers) names.push_back(jumper->AccessibleName());
             return names;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TWinControl& window = c.window(*form_);
        TNames parts;
        for (auto* node : uitest::WalkAccessibleTree(Of(window)))
            if (!node->object() && node->role() == c.role) parts.push_back(node->text(QAccessible::Name).toStdString());
        auto names = c.names();
        std::sort(parts.begin(), parts.end());
        std::sort(names.begin(), names.end());
        EXPECT_EQ(parts, names);
    }
}

// The address jumpers and their labels are made as the popup's panel is
// first entered, on the shown popup: a screen reader hears each appear,
// created (which AT-SPI tells as a child added) and shown.
TEST_F(Accessibility, TheJumpersMadeAsAPopupFirstOpensAreAnnouncedAsTheyAppear)
{
    uitest::TAccessibleRecorder recorder;
    Open(form_->BaseHighlight);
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
