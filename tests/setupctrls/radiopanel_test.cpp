/*
 * Tests a radio panel of two-pin jumpers: its defaults, its anchors, its radio behaviour, and
 * resize events bound by name. The fixture builds a shown window with a panel holding jumpers A, B
 * and C. Clicks go to the panel at a jumper's spot, and each OnRadioChange sender is recorded.
 * Table-driven tests build a fresh fixture per row, so no state carries over. In radio mode, a
 * jumper click closes that jumper and opens the panel's other direct jumpers of the plain class.
 * OnClick runs after that step, and OnRadioChange fires only when another jumper was closed.
 */
#include <gtest/gtest.h>

#include "gui/description/componentkind.h"
#include "gui/forms/form.h"
#include "setupctrls/radiopanel.h"
#include "setupctrls/twojumper.h"
#include "support/uitest.h"

namespace {

// A shown form with a radio panel holding jumpers A, B and C side by side.
struct TRadioFixture {
    // Members start in declaration order. The form must exist before the panel it owns, and the
    // panel before the jumpers that `Jumper` parents to it.
    TForm form{nullptr};
    TRadioPanel* panel = new TRadioPanel(&form);
    TTwoJumper* a = Jumper(0);
    TTwoJumper* b = Jumper(1);
    TTwoJumper* c = Jumper(2);
    // Senders of OnRadioChange, in the order the panel reported them.
    std::vector<TObject*> changes;

    TRadioFixture()
    {
        form.SetBounds(0, 0, 300, 200);
        panel->SetParent(&form);
        panel->SetVisible(true);
        panel->OnRadioChange = [this](TObject* sender) { changes.push_back(sender); };
        // The window is shown and events processed so that the simulated clicks reach the panel.
        form.Show();
        uitest::ProcessEvents();
    }

    // The form owns the jumper and the panel is its parent. Its left is 10 + 40 × index, so A, B
    // and C stand at 10, 50 and 90.
    TTwoJumper* Jumper(int index)
    {
        auto* jumper = new TTwoJumper(&form);
        jumper->SetParent(panel);
        jumper->SetLeft(10 + 40 * index);
        return jumper;
    }
    // Clicks 5 pixels into the jumper's corner, in panel coordinates, so that the click goes
    // through the panel's mouse handling.
    void Click(TTwoJumper* jumper) { uitest::ClickAt(*panel, jumper->Left() + 5, jumper->Top() + 5); }
    std::vector<bool> States() const { return {a->Closed(), b->Closed(), c->Closed()}; }
};

TEST(RadioPanel, StartsHiddenWithItsDefaultsAndNoCaption)
{
    TForm form(nullptr);
    auto* panel = new TRadioPanel(&form);
    panel->SetName("NamedInCode");
    // The panel keeps no caption, so this setting is dropped.
    panel->SetCaption("ignored");
    EXPECT_TRUE(panel->Caption().empty());
    EXPECT_FALSE(panel->Visible());
    EXPECT_FALSE(panel->RadioEnabled());
    EXPECT_EQ(panel->MemoHeight(), 58);
    EXPECT_EQ(panel->Width(), 194);
    EXPECT_EQ(panel->Height(), 100);
    EXPECT_EQ(panel->BevelOuter(), bvNone);
    EXPECT_EQ(panel->Color(), clBtnFace);
    EXPECT_EQ(panel->Anchors(), akLeft | akTop);
    EXPECT_EQ(panel->FinalAnchors(), akLeft | akTop);
    EXPECT_FALSE(panel->Placed());
    EXPECT_EQ(panel->Lines().Count(), 0);
}

TEST(RadioPanel, FinalAnchorsTakeEffectOnlyOncePlaced)
{
    TForm form(nullptr);
    auto* panel = new TRadioPanel(&form);
    // Anchors stay left and top until the panel is placed. Once placed, setting FinalAnchors
    // changes Anchors at once.
    const TAnchors all = akLeft | akTop | akRight | akBottom;
    panel->SetFinalAnchors(all);
    EXPECT_EQ(panel->Anchors(), akLeft | akTop);
    panel->SetPlaced(true);
    panel->SetFinalAnchors(akLeft | akRight);
    EXPECT_EQ(panel->Anchors(), akLeft | akRight);
}

struct TRadioCase {
    const char* what;
    bool radioEnabled;
    std::vector<bool> before; // A, B, C
    char clicked;
    std::vector<bool> after;
    int changes;
};

// With the radio off, B toggles alone and nothing is reported. When every jumper is open, closing
// B opens nothing, so no change is reported. Clicking the already closed A keeps it closed, yet
// one change is still reported.
const TRadioCase kRadio[] = {
    {"radio off: jumpers toggle on their own", false, {true, false, false}, 'b', {true, true, false}, 0},
    {"all open, one clicked: nothing else to change", true, {false, false, false}, 'b', {false, true, false}, 0},
    {"A closed, B clicked: B closes, A opens", true, {true, false, false}, 'b', {false, true, false}, 1},
    {"the closed A clicked again stays closed", true, {true, false, false}, 'a', {true, false, false}, 1},
};

TEST(RadioPanel, JumperClicksActAsARadioGroupWhenEnabled)
{
    for (const auto& c : kRadio) {
        SCOPED_TRACE(c.what);
        TRadioFixture f;
        f.panel->SetRadioEnabled(c.radioEnabled);
        f.a->SetClosed(c.before[0]);
        f.b->SetClosed(c.before[1]);
        f.c->SetClosed(c.before[2]);
        // Only A or B is ever clicked in this table.
        auto* clicked = c.clicked == 'a' ? f.a : f.b;
        std::vector<bool> seenByOnClick;
        // Snapshots the states inside OnClick to prove the radio step has already run.
        clicked->OnClick = [&](TObject*) { seenByOnClick = f.States(); };
        f.Click(clicked);
        EXPECT_EQ(f.States(), c.after);
        EXPECT_EQ(seenByOnClick, c.after) << "OnClick comes after the radio step";
        // ASSERT rather than EXPECT, so that `changes[0]` is read only when it exists.
        ASSERT_EQ(static_cast<int>(f.changes.size()), c.changes);
        if (c.changes) {
            EXPECT_EQ(f.changes[0], clicked) << "the sender is the clicked jumper";
        }
    }
}

TEST(RadioPanel, JumpersOfOtherKindsOrInNestedContainersStayOutOfTheGroup)
{
    TRadioFixture f;
    f.panel->SetRadioEnabled(true);
    auto* inner = new TRadioPanel(&f.form);
    inner->SetParent(f.panel);
    // Places the inner panel at 150, clear of C at 90, so that clicking B cannot land on it.
    inner->SetBounds(150, 0, 50, 50);
    inner->SetVisible(true);
    auto* nested = new TTwoJumper(&f.form);
    nested->SetParent(inner);
    nested->SetClosed(true);
    f.a->SetClosed(true);
    f.Click(f.b);
    EXPECT_TRUE(nested->Closed());
    EXPECT_FALSE(f.a->Closed());
    // A null selection opens every direct plain jumper.
    f.panel->SelectJumper(nullptr);
    EXPECT_EQ(f.States(), (std::vector<bool>{false, false, false}));
}

// A jumper of a class built on the two-pin jumper: it answers its own class
// name, so the panel's radio step never sets it.
class TDerivedJumper : public TTwoJumper {
public:
    using TTwoJumper::TTwoJumper;
};

struct TDerivedCase {
    const char* what;
    char clicked;            // 'b' or 'd', the derived jumper
    std::vector<bool> after; // A, B, C
    bool derivedAfter;
};

// When the derived jumper is clicked, it toggles from closed to open, and A is still opened by the
// radio step.
const TDerivedCase kDerived[] = {
    {"a plain jumper clicked: the closed derived one stays closed", 'b', {false, true, false}, true},
    {"the derived one clicked: it toggles alone, the plain ones open", 'd', {false, false, false}, false},
};

TEST(RadioPanel, AJumperOfADerivedClassTakesNoPartInTheGroup)
{
    for (const auto& c : kDerived) {
        SCOPED_TRACE(c.what);
        TRadioFixture f;
        f.panel->SetRadioEnabled(true);
        auto* derived = new TDerivedJumper(&f.form);
        derived->SetParent(f.panel);
        derived->SetLeft(130);
        derived->SetClosed(true);
        f.a->SetClosed(true);
        TTwoJumper* clicked = c.clicked == 'd' ? derived : f.b;
        f.Click(clicked);
        EXPECT_EQ(f.States(), c.after);
        EXPECT_EQ(derived->Closed(), c.derivedAfter);
        // Both rows report exactly one change, sent by the clicked jumper, derived or not.
        EXPECT_EQ(f.changes, (std::vector<TObject*>{clicked}));
    }
}

// A window whose description binds a radio panel's two resize events to
// handlers that keep the panel twice as wide as high and at most 100 high.
class TResizeHandlersForm : public TForm {
public:
    explicit TResizeHandlersForm(TComponent* owner) : TForm(owner)
    {
        // The static registers the form's kind once, however many forms are built.
        static const bool registered = (TComponentKind::Register("TResizeHandlersForm", "TForm"), true);
        (void)registered;
        // The description names these handlers as strings, so they must be published before the
        // description loads.
        Published().PublishHandler("PanelCanResize",
                                   TCanResizeEvent([this](TObject* sender, int& width, int& height, bool&) {
                                       Senders.push_back(sender);
                                       height = width / 2;
                                   }));
        Published().PublishHandler("PanelConstrainedResize",
                                   TConstrainedResizeEvent([this](TObject* sender, int&, int&, int&, int& maxHeight) {
                                       Senders.push_back(sender);
                                       maxHeight = 100;
                                   }));
    }

    std::vector<TObject*> Senders;
};

TEST(RadioPanel, ItsResizeEventsBoundByNameShapeEveryResize)
{
    TResizeHandlersForm form(nullptr);
    form.LoadFromDescription("object Form1: TResizeHandlersForm\n"
                             "  object Panel: TRadioPanel\n"
                             "    Width = 100\n"
                             "    Height = 40\n"
                             "    Constraints.MaxWidth = 300\n"
                             "    OnCanResize = PanelCanResize\n"
                             "    OnConstrainedResize = PanelConstrainedResize\n"
                             "  end\n"
                             "end\n");
    auto* panel = dynamic_cast<TRadioPanel*>(form.FindComponent("Panel"));
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(form.Senders.empty()) << "events are bound after the settings";
    EXPECT_EQ(panel->BoundsRect(), Bounds(0, 0, 100, 40));
    // A width of 180 gives a height of 90 through the CanResize handler. A width of 400 is cut to
    // the description's MaxWidth of 300, and the 150 high that would follow is cut to 100 by the
    // other handler.
    panel->SetWidth(180);
    EXPECT_EQ(panel->BoundsRect(), Bounds(0, 0, 180, 90));
    panel->SetWidth(400);
    EXPECT_EQ(panel->BoundsRect(), Bounds(0, 0, 300, 100)) << "the description's limit and the handler's";
    EXPECT_EQ(panel->Constraints().MaxHeight, 0) << "the handler's limit held for those resizes only";
    // Each of the two resizes calls both handlers once, hence four senders, all the panel.
    EXPECT_EQ(form.Senders, std::vector<TObject*>(4, panel));
}

TEST(RadioPanel, SelectJumperWithoutJumpersChangesNothing)
{
    TForm form(nullptr);
    auto* panel = new TRadioPanel(&form);
    int changes = 0;
    panel->OnRadioChange = [&](TObject*) { ++changes; };
    // With no jumpers there is nothing to open, so no change is reported.
    panel->SelectJumper(nullptr);
    EXPECT_EQ(changes, 0);
}

} // namespace
