// What screen readers see of windowless controls through Qt's
// accessibility: parts of their windowed parent with their own role, name,
// state, place on the screen and actions, found by point, reported with
// the focus, announced as they change, and gone with the control.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "gui/controls/combobox.h"
#include "gui/controls/custompanel.h"
#include "gui/controls/edit.h"
#include "gui/controls/graphiccontrol.h"
#include "gui/controls/label.h"
#include "gui/forms/application.h"
#include "gui/forms/form.h"
#include "support/accessibilityon.h"
#include "support/accessibleevents.h"
#include "support/accessibletree.h"
#include "support/rowname.h"
#include "support/uitest.h"

namespace {

using uitest::Heard;
using uitest::Listen;
using uitest::Place;
using uitest::THeard;

// A windowless control that says what a test makes it say; its action
// flips its check and announces that, as a jumper does.
class TPart : public TGraphicControl {
public:
    // The caption carries an ampersand, yet tests find the part by its plain name. The hint comes
    // out as the description, "Near part" in the part rows, and the tab stop lets Tab reach the
    // part, as the focus test needs.
    TPart(TComponent* owner, const std::string& name, TAccessibleRole role) : TGraphicControl(owner), FRole(role)
    {
        SetName(name);
        SetCaption("&" + name);
        SetHint(name + " part");
        SetTabStop(true);
    }

    // arNone, as Bare has, keeps the control out of the window's parts, as the listing and point
    // tests show.
    TAccessibleRole AccessibleRole() const override { return FRole; }
    // Only a check box reports a checked value. nullopt marks the part as not checkable, which the
    // Far row expects.
    std::optional<bool> AccessibleChecked() const override
    {
        return FRole == arCheckBox ? std::optional<bool>(FChecked) : std::nullopt;
    }
    // The call is counted so a test can see whether an action reached the control. It then flips
    // the check and announces the change, the one StateChanged the toggle test hears.
    void DoAccessibleAction() override
    {
        ++Actions;
        FChecked = !FChecked;
        AnnounceAccessible(acStateChanged);
    }

    int Actions = 0;

private:
    TAccessibleRole FRole;
    // Starts false, which every part row expects before any action runs.
    bool FChecked = false;
};

// A shown, active form holding Panel (10, 10, 300, 200) with, in child
// order: the box Edit (200, 10), the check box Near (10, 10), the button
// Far (30, 15) overlapping it from above, the label Note (10, 60), Bare
// (10, 100) with no role and Hidden (60, 100), invisible.
struct TAccessibleFixture {
    // Members are made in declaration order: the form first, then each control owned by it, so
    // resetting form frees them all. Far is made after Near, which puts it on top where the two
    // overlap.
    std::unique_ptr<TForm> form = std::make_unique<TForm>(nullptr);
    TForm& f = *form;
    TCustomPanel* panel = Place(new TCustomPanel(&f), &f, 10, 10, 300, 200);
    TEdit* edit = Place(new TEdit(&f), panel, 200, 10, 80, 21);
    TPart* near = Place(new TPart(&f, "Near", arCheckBox), panel, 10, 10);
    TPart* far = Place(new TPart(&f, "Far", arButton), panel, 30, 15);
    TLabel* note = Place(new TLabel(&f), panel, 10, 60);
    TPart* bare = Place(new TPart(&f, "Bare", arNone), panel, 10, 100);
    TPart* hidden = Place(new TPart(&f, "Hidden", arButton), panel, 60, 100);
    // Made last, after every control, and kept so the destructor can put back whatever handler was
    // there. Listen then collects into Heard what the controls announce.
    QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(&Listen);

    TAccessibleFixture()
    {
        uitest::TurnAccessibilityOn();
        f.SetBounds(100, 100, 400, 300);
        edit->SetName("Edit");
        note->SetCaption("Note");
        // Hidden is hidden before the form is shown, so it is invisible from the start.
        hidden->Hide();
        f.Show();
        uitest::Activate(f);
        uitest::ProcessEvents();
        // Showing and activating announce things of their own; clearing here leaves Heard with
        // only what a test causes.
        Heard().clear();
    }
    // Runs before the members are destroyed, so freeing the form afterwards goes to the restored
    // handler, not to Listen.
    ~TAccessibleFixture() { QAccessible::installUpdateHandler(previous); }

    // Asked of Qt on each call, so after the panel's interface is deleted this makes a new one,
    // which the ownership test relies on.
    QAccessibleInterface* Panel() const { return QAccessible::queryAccessibleInterface(panel->Handle()); }

    // Looks through the panel's direct children for the first whose name matches. A hidden part, a
    // part of another window or an unknown name gives nullptr.
    QAccessibleInterface* Part(const std::string& name) const
    {
        auto* parent = Panel();
        for (int i = 0; i < parent->childCount(); ++i)
            if (parent->child(i)->text(QAccessible::Name).toStdString() == name) return parent->child(i);
        return nullptr;
    }
};

// Names are in child index order, the order in which a screen reader steps through them.
std::vector<std::string> ChildNames(QAccessibleInterface* parent)
{
    std::vector<std::string> names;
    for (int i = 0; i < parent->childCount(); ++i)
        names.push_back(parent->child(i)->text(QAccessible::Name).toStdString());
    return names;
}

TEST(WindowlessAccessibility, AWindowListsItsVisibleWindowlessControlsWithARoleAfterItsWidgets)
{
    TAccessibleFixture f;
    // Named so that the expected list can include the box by name.
    f.edit->SetAccessibleName("Edit box");
    auto* panel = f.Panel();
    ASSERT_TRUE(panel);
    // Bare has no role and Hidden is invisible, so four of the six controls show. Each child then
    // gives back its own index and the panel as its parent.
    EXPECT_EQ(ChildNames(panel), (std::vector<std::string>{"Edit box", "Near", "Far", "Note"}));
    for (int i = 0; i < panel->childCount(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(panel->indexOfChild(panel->child(i)), i);
        EXPECT_EQ(panel->child(i)->parent(), panel);
    }
}

// One part as a screen reader should see it: its role, its description, whether it can be checked,
// and its action names in order.
struct TPartCase {
    const char* name;
    QAccessible::Role role;
    const char* description;
    bool checkable;
    QStringList actions;
};

// Lets gtest print a row by its name rather than its bytes.
void PrintTo(const TPartCase& c, std::ostream* out) { *out << c.name; }

// Near, a check box, offers toggle before press, and Far, a button, offers only press. The label
// Note has no hint, so its description is empty, and it has no actions, though it still has an
// action interface, which the test asserts.
const TPartCase kParts[] = {
    {"Near",
     QAccessible::CheckBox,
     "Near part",
     true,
     {QAccessibleActionInterface::toggleAction(), QAccessibleActionInterface::pressAction()}},
    {"Far", QAccessible::Button, "Far part", false, {QAccessibleActionInterface::pressAction()}},
    {"Note", QAccessible::StaticText, "", false, {}},
};

class WindowlessParts : public ::testing::TestWithParam<TPartCase> {};

TEST_P(WindowlessParts, EachPartHasTheRoleNameDescriptionStateAndActionsItsControlGives)
{
    const TPartCase& c = GetParam();
    TAccessibleFixture f;
    auto* part = f.Part(c.name);
    ASSERT_TRUE(part);
    EXPECT_EQ(part->role(), c.role);
    EXPECT_EQ(part->text(QAccessible::Description).toStdString(), c.description);
    EXPECT_EQ(part->state().checkable, c.checkable);
    // No action has run yet, so no part is checked.
    EXPECT_FALSE(part->state().checked);
    ASSERT_TRUE(part->actionInterface());
    EXPECT_EQ(part->actionInterface()->actionNames(), c.actions);
}

INSTANTIATE_TEST_SUITE_P(Fixture, WindowlessParts, ::testing::ValuesIn(kParts), rowname::ByName());

TEST(WindowlessAccessibility, APartLiesOnTheScreenWhereItsControlIs)
{
    TAccessibleFixture f;
    const QPoint origin = f.panel->Handle()->mapToGlobal(QPoint(0, 0));
    // These are screen coordinates: the panel's top left on the screen plus Near's place on the
    // panel. 40 by 20 is the size Near has when placed without one.
    EXPECT_EQ(f.Part("Near")->rect(), QRect(origin + QPoint(10, 10), QSize(40, 20)));
}

struct TPointCase {
    const char* name;
    QPoint at; // on the panel
    const char* found;
};

void PrintTo(const TPointCase& c, std::ostream* out) { *out << c.name; }

// Near covers (10, 10) to (50, 30), and Far starts at (30, 15). (12, 12) lies in Near alone, while
// (35, 20) lies in both and goes to Far, the later child. (15, 105) and (65, 105) lie on Bare and
// Hidden, and both give nothing.
const TPointCase kPoints[] = {
    {"Near where it lies alone", {12, 12}, "Near"},
    {"Far where both lie, the later child being on top", {35, 20}, "Far"},
    {"Note", {15, 65}, "Note"},
    {"Edit", {205, 15}, "Edit"},
    {"nothing at a control without a role", {15, 105}, nullptr},
    {"nothing at an invisible one", {65, 105}, nullptr},
};

class PartsByPoint : public ::testing::TestWithParam<TPointCase> {};

TEST_P(PartsByPoint, APartIsFoundWhereItsControlLiesTopmostFirst)
{
    const TPointCase& c = GetParam();
    TAccessibleFixture f;
    const QPoint origin = f.panel->Handle()->mapToGlobal(QPoint(0, 0));
    // Named so that the Edit row can match the box by name.
    f.edit->SetAccessibleName("Edit");
    // childAt takes screen coordinates, so the panel's origin is added to the row's panel point.
    auto* found = f.Panel()->childAt(origin.x() + c.at.x(), origin.y() + c.at.y());
    if (!c.found) {
        EXPECT_FALSE(found);
        return;
    }
    ASSERT_TRUE(found);
    EXPECT_EQ(found->text(QAccessible::Name).toStdString(), c.found);
}

INSTANTIATE_TEST_SUITE_P(Panel, PartsByPoint, ::testing::ValuesIn(kPoints), rowname::ByName());

TEST(WindowlessAccessibility, ThePressOrToggleDoesTheControlsActionAndAnnouncesItsNewState)
{
    TAccessibleFixture f;
    auto* near = f.Part("Near");
    // The toggle reaches DoAccessibleAction once.
    near->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(f.near->Actions, 1);
    EXPECT_TRUE(near->state().checked);
    near->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
    EXPECT_EQ(f.near->Actions, 1) << "an action the part does not offer does nothing";
    // Only the toggle's own announcement is heard, carrying the part's name; the unoffered action
    // added nothing.
    EXPECT_EQ(Heard(), (std::vector<THeard>{{QAccessible::StateChanged, "Near"}}));
}

TEST(WindowlessAccessibility, ADisabledPartOffersNoActionAndIgnoresAPressOrToggle)
{
    struct TCase {
        const char* name;
        // A pointer to a fixture member, so each case picks its control in a fresh fixture.
        TPart* TAccessibleFixture::*part;
    };
    const TCase cases[] = {{"Near", &TAccessibleFixture::near}, {"Far", &TAccessibleFixture::far}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TAccessibleFixture f;
        TPart& control = *(f.*c.part);
        // Heard is not cleared after this, so disabling must itself announce nothing for the last
        // check to pass.
        control.SetEnabled(false);
        auto* part = f.Part(c.name);
        ASSERT_TRUE(part);
        EXPECT_TRUE(part->state().disabled);
        EXPECT_FALSE(part->state().focusable);
        EXPECT_EQ(part->actionInterface()->actionNames().join(", ").toStdString(), "");
        // Both actions are tried even though neither is listed, to show that the disabled control
        // ignores them rather than only hiding them.
        for (const auto& action :
             {QAccessibleActionInterface::pressAction(), QAccessibleActionInterface::toggleAction()})
            part->actionInterface()->doAction(action);
        EXPECT_EQ(control.Actions, 0);
        EXPECT_FALSE(part->state().checked);
        EXPECT_EQ(Heard(), std::vector<THeard>{});
    }
}

TEST(WindowlessAccessibility, ALabelAnnouncesItsNewCaptionAsItsName)
{
    TAccessibleFixture f;
    f.note->SetCaption("New note");
    // The second call sets the caption the label already has, and only one NameChanged is
    // expected: an unchanged caption is not announced.
    f.note->SetCaption("New note");
    EXPECT_EQ(Heard(), (std::vector<THeard>{{QAccessible::NameChanged, "New note"}}));
}

TEST(WindowlessAccessibility, TheFocusReachingAPartByTabIsAnnouncedForThePartAndReportedByItsWindow)
{
    TAccessibleFixture f;
    f.edit->SetAccessibleName("Edit");
    f.edit->SetFocus();
    uitest::ProcessEvents();
    // The box's own focus announcements are cleared, so Heard holds only what the Tab causes.
    Heard().clear();
    uitest::PressKey(Qt::Key_Tab, "\t");
    uitest::ProcessEvents();
    ASSERT_FALSE(Heard().empty());
    EXPECT_EQ(Heard().back(), (THeard{QAccessible::Focus, "Near"}));
    auto* near = f.Part("Near");
    EXPECT_TRUE(near->state().focusable);
    EXPECT_TRUE(near->state().focused);
    // The panel reports, as its focused child, the very interface that Part returned.
    EXPECT_EQ(f.Panel()->focusChild(), near);
    EXPECT_FALSE(f.Part("Far")->state().focused);
}

TEST(WindowlessAccessibility, APartOfAFreedControlGoesWithIt)
{
    TAccessibleFixture f;
    f.edit->SetAccessibleName("Edit");
    auto* far = f.Part("Far");
    // The id outlives the control, so it can be looked up afterwards to see whether Qt's cache
    // still holds the part.
    const QAccessible::Id id = QAccessible::uniqueId(far);
    delete f.far;
    EXPECT_FALSE(QAccessible::accessibleInterface(id)) << "Qt's cache forgot the part";
    EXPECT_EQ(ChildNames(f.Panel()), (std::vector<std::string>{"Edit", "Near", "Note"}));

    // Hiding drops a part from the list just as freeing does.
    f.note->Hide();
    EXPECT_EQ(ChildNames(f.Panel()), (std::vector<std::string>{"Edit", "Near"}));

    auto* near = f.Part("Near");
    const QAccessible::Id nearId = QAccessible::uniqueId(near);
    // Freeing the form frees the panel and Near with it, so Near's id finds nothing.
    f.form.reset();
    EXPECT_FALSE(QAccessible::accessibleInterface(nearId));
}

TEST(WindowlessAccessibility, APartHeldWhileItsControlIsHiddenIsInvalidAndSaysNothing)
{
    TAccessibleFixture f;
    // The interface is held across Hide and Show: it turns invalid and empty while the control is
    // hidden and valid again once it is shown, so it is the same object throughout.
    auto* near = f.Part("Near");
    f.near->Hide();
    EXPECT_FALSE(near->isValid());
    EXPECT_TRUE(near->text(QAccessible::Name).isEmpty());
    EXPECT_TRUE(near->state().invalid);
    EXPECT_TRUE(near->actionInterface()->actionNames().isEmpty());
    f.near->Show();
    EXPECT_TRUE(near->isValid());
}

// What the fixture's window may go through while a screen reader watches:
// the parts a screen reader then finds in the window's tree, in tree
// order, and what it is told of their coming and going.
struct TChangeCase {
    const char* name;
    std::function<void(TAccessibleFixture&)> change;
    // Names of the windowless parts found by a walk of the whole window, in walk order.
    std::vector<std::string> parts;
    // What the recorder heard of parts coming and going, as an event word and the part's name,
    // such as "Hide Near".
    std::vector<std::string> told;
};

// A part moved onto the form is destroyed and created anew, and it moves to after Note, past the
// panel's parts. A control without a role, a freed hidden control and a control on a hidden panel
// are never announced.
const TChangeCase kPartChanges[] = {
    {"nothing", [](TAccessibleFixture&) {}, {"Near", "Far", "Note"}, {}},
    {"a part hidden", [](TAccessibleFixture& f) { f.near->Hide(); }, {"Far", "Note"}, {"Hide Near"}},
    {"a hidden control made visible",
     [](TAccessibleFixture& f) { f.hidden->Show(); },
     {"Near", "Far", "Note", "Hidden"},
     {"Created Hidden", "Show Hidden"}},
    {"a part freed", [](TAccessibleFixture& f) { delete f.far; }, {"Near", "Note"}, {"Destroyed Far"}},
    {"a part moved onto the form",
     [](TAccessibleFixture& f) { f.far->SetParent(&f.f); },
     {"Near", "Note", "Far"},
     {"Destroyed Far", "Created Far", "Show Far"}},
    {"a control put on the panel",
     [](TAccessibleFixture& f) { Place(new TPart(&f.f, "New", arButton), f.panel, 100, 100); },
     {"Near", "Far", "Note", "New"},
     {"Created New", "Show New"}},
    {"a control without a role hidden and shown",
     [](TAccessibleFixture& f) {
         f.bare->Hide();
         f.bare->Show();
     },
     {"Near", "Far", "Note"},
     {}},
    {"a hidden control freed", [](TAccessibleFixture& f) { delete f.hidden; }, {"Near", "Far", "Note"}, {}},
    {"a control put on a hidden panel",
     [](TAccessibleFixture& f) {
         // The panel is hidden before the part is put on it. The part thus comes to a hidden
         // window and is never announced, though the walk still finds it.
         auto* shut = Place(new TCustomPanel(&f.f), &f.f, 320, 10, 60, 60);
         shut->Hide();
         Place(new TPart(&f.f, "Shut", arButton), shut, 0, 0);
     },
     {"Near", "Far", "Note", "Shut"}, // a part of a hidden window is said to be invisible
     {}},
};

void PrintTo(const TChangeCase& c, std::ostream* out) { *out << c.name; }

class PartChanges : public ::testing::TestWithParam<TChangeCase> {};

// Whatever happened to its controls, a screen reader walking the window's
// tree finds it whole, down to every part.
TEST_P(PartChanges, TheWindowsWholeTreeHoldsTogetherThroughEveryChange)
{
    const TChangeCase& c = GetParam();
    TAccessibleFixture f;
    f.edit->SetAccessibleName("Edit");
    f.Part("Near"); // held before the change, as a screen reader holds what it has seen
    c.change(f);
    std::vector<std::string> parts;
    for (auto* node : uitest::WalkAccessibleTree(QAccessible::queryAccessibleInterface(f.f.Handle())))
        if (!node->object()) parts.push_back(node->text(QAccessible::Name).toStdString());
    EXPECT_EQ(parts, c.parts);
}

// A screen reader hears a part appear on a shown window, disappear, and go
// for good, and nothing of a control without a role or on a hidden window.
TEST_P(PartChanges, PartsComingAndGoingOnAShownWindowAreAnnounced)
{
    const TChangeCase& c = GetParam();
    TAccessibleFixture f;
    f.Part("Far"); // seen before, so that its going is news
    // Made after the fixture and the Far lookup, so it records only what the change causes.
    uitest::TAccessibleRecorder recorder;
    c.change(f);
    EXPECT_EQ(recorder.PartComings(), c.told);
}

INSTANTIATE_TEST_SUITE_P(Window, PartChanges, ::testing::ValuesIn(kPartChanges), rowname::ByName());

TEST(WindowlessAccessibility, AStateChangeNamesTheCheckedStateAndForAButtonAlsoThePressedOne)
{
    struct TCase {
        const char* name;
        bool pressed;
    };
    const TCase cases[] = {{"Near", false}, {"Far", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TAccessibleFixture f;
        uitest::TAccessibleRecorder recorder;
        // Pressing flips the check through DoAccessibleAction, so both rows hear exactly one
        // StateChanged.
        f.Part(c.name)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        ASSERT_EQ(recorder.Events().size(), 1u);
        const auto& event = recorder.Events().front();
        EXPECT_EQ(event.type, QAccessible::StateChanged);
        // The event carries the id of the interface that Part returns, so a screen reader can
        // match it to what it already holds.
        EXPECT_EQ(event.id, QAccessible::uniqueId(f.Part(c.name)));
        // A default State has every flag clear. Only the flags the change names are set: checked
        // for both rows, and pressed as well for the button Far.
        QAccessible::State changed;
        changed.checked = true;
        changed.pressed = c.pressed;
        EXPECT_TRUE(event.changed == changed);
    }
}

// The window's interface owns its parts: they go with it, and a new one
// makes them anew and still lets each go with its control.
TEST(WindowlessAccessibility, AWindowsInterfaceDeletesItsPartsWithItself)
{
    TAccessibleFixture f;
    f.edit->SetAccessibleName("Edit");
    const QAccessible::Id nearId = QAccessible::uniqueId(f.Part("Near"));
    const QAccessible::Id farId = QAccessible::uniqueId(f.Part("Far"));
    // Deleting the panel's interface by its id takes both parts' interfaces with it.
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(f.Panel()));
    EXPECT_FALSE(QAccessible::accessibleInterface(nearId));
    EXPECT_FALSE(QAccessible::accessibleInterface(farId));

    // Listing the children through a new panel interface makes the parts again. Far gets a new id,
    // and that one still goes when its control is freed.
    EXPECT_EQ(ChildNames(f.Panel()), (std::vector<std::string>{"Edit", "Near", "Far", "Note"}));
    const QAccessible::Id madeAnew = QAccessible::uniqueId(f.Part("Far"));
    delete f.far;
    EXPECT_FALSE(QAccessible::accessibleInterface(madeAnew));
    EXPECT_EQ(ChildNames(f.Panel()), (std::vector<std::string>{"Edit", "Near", "Note"}));
}

TEST(WindowedAccessibility, AnAccessibleNameReachesTheWidgetWhenSetBeforeOrAfterItIsMade)
{
    TForm form(nullptr);
    auto* before = new TEdit(&form);
    // Named before it is placed on the form and shown, so the name has to wait for the widget.
    before->SetAccessibleName("Before");
    before->SetParent(&form);
    form.Show();
    auto* after = new TEdit(&form);
    after->SetParent(&form);
    after->SetAccessibleName("After");
    EXPECT_EQ(before->Handle()->accessibleName().toStdString(), "Before");
    EXPECT_EQ(after->Handle()->accessibleName().toStdString(), "After");
}

// The field a user types in is a part of its own to a screen reader, found
// inside the box: it bears the box's name however the two came about.
struct TComboFieldCase {
    const char* name;
    std::function<void(TComboBox&)> before; // the form is shown
    // Runs once the form is shown.
    std::function<void(TComboBox&)> after;
};

void PrintTo(const TComboFieldCase& c, std::ostream* out) { *out << c.name; }

void NameTheBox(TComboBox& box) { box.SetAccessibleName("Line"); }
void LeaveTheBox(TComboBox&) {}

// The third row starts as a drop-down list, which has no edit field. It is named, and only then
// made editable, so the field made last must still take the box's name.
const TComboFieldCase kComboFields[] = {
    {"named, then shown", NameTheBox, LeaveTheBox},
    {"named once shown", LeaveTheBox, NameTheBox},
    {"made editable once named and shown", [](TComboBox& box) { box.SetStyle(csDropDownList); },
     [](TComboBox& box) {
         box.SetAccessibleName("Line");
         box.SetStyle(csDropDown);
     }},
};

class ComboBoxFields : public ::testing::TestWithParam<TComboFieldCase> {};

TEST_P(ComboBoxFields, AComboBoxsEditFieldBearsTheBoxsName)
{
    const TComboFieldCase& c = GetParam();
    TForm form(nullptr);
    auto* box = new TComboBox(&form);
    box->SetParent(&form);
    c.before(*box);
    form.Show();
    c.after(*box);
    // A QComboBox has a line edit only while it is editable, so a missing field fails the row.
    auto* field = static_cast<QComboBox*>(box->Handle())->lineEdit();
    ASSERT_TRUE(field);
    EXPECT_EQ(field->accessibleName().toStdString(), "Line");
}

INSTANTIATE_TEST_SUITE_P(Namings, ComboBoxFields, ::testing::ValuesIn(kComboFields), rowname::ByName());

TEST(WindowAccessibility, AFormsWindowIsAFrameNamedByItsCaption)
{
    TForm form(nullptr);
    form.SetCaption("Base Address");
    form.Show();
    uitest::ProcessEvents();
    auto* window = QAccessible::queryAccessibleInterface(form.Handle());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), QStringLiteral("Base Address"));
}

// Screen readers call the program by its title, as its desktop entry does,
// not by its executable; no window's title changes with it.
TEST(ApplicationAccessibility, TheProgramIsNamedByItsTitle)
{
    // Application is shared by every test, so the title read first is put back at the end.
    auto* program = QAccessible::queryAccessibleInterface(qApp);
    ASSERT_TRUE(program);
    EXPECT_EQ(program->role(), QAccessible::Application);
    const std::string before = Application->Title();
    Application->SetTitle("QK-7720 Settings");
    EXPECT_EQ(program->text(QAccessible::Name).toStdString(), "QK-7720 Settings");
    Application->SetTitle("");
    // An empty title falls back to Qt's application name.
    EXPECT_EQ(program->text(QAccessible::Name), QGuiApplication::applicationName());
    Application->SetTitle(before);
}

} // namespace
