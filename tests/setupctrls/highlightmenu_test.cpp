// The kind menus the circles add to the main window's menu bar, and their
// entries: where they go, how they are named, and what choosing them does.
#include <gtest/gtest.h>

#include "circleboard.h"

namespace {

using TTexts = std::vector<std::string>;

// One circle for a case to add: the title it is given and the highlight kind it belongs to.
struct TCircleSpec {
    const char* title;
    THighlightType kind;
};

// One table row. The row gives the bar to start from and the component names to take first. It
// then lists the circles to add in waves, with the bar and the entries expected once every wave
// has painted.
struct TMenuCase {
    const char* what;
    TTexts bar;                                  // the bar before any circle paints
    TTexts takenNames;                           // components the window already owns
    // All circles of one inner list are added before a single Paint. So they paint for the first
    // time together, and the waves paint one after another.
    std::vector<std::vector<TCircleSpec>> waves; // circles painting for the first time together
    TTexts expectedBar;
    // Pairs a kind menu's caption with its entries in order. Each entry reads as component name,
    // colon, caption; "&Base Address" becomes "BaseAddress1", with the ampersand and spaces
    // dropped and digits kept.
    std::vector<std::pair<std::string, TTexts>> expectedEntries; // kind menu, "Name: Caption"
};

// Settings, Calibration and Options always come in that order, before "&Help" or at the end,
// however the kinds arrive. In the third row, "baseaddress2" counts as taken although its case
// differs, so the two entries become BaseAddress3 and BaseAddress4. Kind 7 is none of the three
// kinds, so that row leaves the bar alone.
const TMenuCase kMenuCases[] = {
    {"File and Help, kinds arriving one by one, calibration last",
     {"&File", "&Help"},
     {},
     {{{"&Base Address", htSettings}}, {{"PPI 1 Connector", htOptions}}, {{"&Zero", htCalibration}}},
     {"&File", "&Settings", "&Calibration", "&Options", "&Help"},
     {{"&Settings", {"BaseAddress1: &Base Address"}},
      {"&Calibration", {"Zero1: &Zero"}},
      {"&Options", {"PPI1Connector1: PPI 1 Connector"}}}},
    {"no Help: the kind menus go at the end, still in order",
     {"&File"},
     {},
     {{{"&Zero", htCalibration}}, {{"PPI 1 Connector", htOptions}}, {{"&Base Address", htSettings}}},
     {"&File", "&Settings", "&Calibration", "&Options"},
     {}},
    {"names already taken get the next free number",
     {"&File", "&Help"},
     {"Settings1", "BaseAddress1", "baseaddress2"},
     {{{"&Base Address", htSettings}, {"Base Address", htSettings}}},
     {"&File", "&Settings", "&Help"},
     {{"&Settings", {"BaseAddress3: &Base Address", "BaseAddress4: Base Address"}}}},
    {"entries in the order the circles first paint; linked circles make one",
     {"&File", "&Help"},
     {},
     {{{"&IRQ Level", htSettings}, {"&Base Address", htSettings}, {"&IRQ Level", htSettings}},
      {{"&Base Address", htSettings}, {"&Upgrade", htSettings}}},
     {"&File", "&Settings", "&Help"},
     {{"&Settings", {"IRQLevel1: &IRQ Level", "BaseAddress1: &Base Address", "Upgrade1: &Upgrade"}}}},
    {"an empty title makes the kind menu but no entry",
     {"&File", "&Help"},
     {},
     {{{"", htOptions}}},
     {"&File", "&Options", "&Help"},
     {{"&Options", {}}}},
    {"a title without letters is named after its kind menu",
     {"&File", "&Help"},
     {},
     {{{"12/34", htSettings}, {"5 6", htSettings}}},
     {"&File", "&Settings", "&Help"},
     {{"&Settings", {"SettingsEntry1: 12/34", "SettingsEntry2: 5 6"}}}},
    {"a kind outside the three adds nothing",
     {"&File", "&Help"},
     {},
     {{{"&Odd", static_cast<THighlightType>(7)}}},
     {"&File", "&Help"},
     {}},
};

TEST(HighlightMenu, KindMenusAndEntriesTakeTheirPlacesAndFreeNames)
{
    // Each row gets a fresh board, so no menu or name carries over between rows.
    for (const auto& c : kMenuCases) {
        SCOPED_TRACE(c.what);
        TCircleBoard board(c.bar);
        // These components are owned by the window before any circle paints, so each new kind menu
        // and entry has to step past their names.
        for (const auto& name : c.takenNames) (new TComponent(&board.form))->SetName(name);
        for (const auto& wave : c.waves) {
            for (const auto& circle : wave) board.AddCircle(circle.title, circle.kind, 0, 100);
            // Painting is what makes the kind menus and entries. A second wave repeating a title,
            // like "&Base Address" in the fourth row, adds no second entry.
            board.Paint();
        }
        EXPECT_EQ(board.Bar(), c.expectedBar);
        for (const auto& [kindMenu, entries] : c.expectedEntries)
            EXPECT_EQ(board.Entries(kindMenu), entries) << kindMenu;
    }
}

TEST(HighlightMenu, KindMenusBelongToTheWindowAndAreNamedFreely)
{
    // Taking "Settings1" first forces the kind menu to the next free number, "Settings2".
    TCircleBoard board;
    (new TComponent(&board.form))->SetName("Settings1");
    board.AddCircle("&Base Address", htSettings, 0, 100);
    board.Paint();
    auto* settings = board.TopLevel("&Settings");
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->Name(), "Settings2");
    EXPECT_EQ(settings->Owner(), &board.form);
    EXPECT_EQ(settings->Items(0)->Owner(), &board.form);
    EXPECT_FALSE(settings->OnClick) << "a kind menu has no command of its own";
}

TEST(HighlightMenu, ChoosingAnEntryPinsThePopupAndChoosingItAgainClosesIt)
{
    TCircleBoard board;
    auto* circle = board.AddCircle("&Base Address", htSettings, 0, 100);
    board.Paint();
    TMenuItem* entry = board.TopLevel("&Settings")->Items(0);
    // The first choice opens, pins, lights and checks. The second choice undoes all of it except
    // the pin, which the test does not check again.
    entry->Click();
    EXPECT_TRUE(circle->PopupShowing());
    EXPECT_TRUE(circle->Pinned());
    EXPECT_TRUE(circle->Hovered());
    EXPECT_TRUE(entry->Checked());
    entry->Click();
    EXPECT_FALSE(circle->PopupShowing());
    EXPECT_FALSE(circle->Hovered());
    EXPECT_FALSE(entry->Checked());
}

TEST(HighlightMenu, AnEntryBoundToALinkedCircleClosesThePopupItsPartnerHolds)
{
    TCircleBoard board;
    auto* bound = board.AddCircle("&Base Address", htSettings, 0, 100);
    // Two circles with one title are linked, and only the first one added, `bound`, gets the
    // entry.
    auto* holder = board.AddCircle("&Base Address", htSettings, 100, 100);
    board.Paint();
    // Entering `holder` first makes it the one holding the popup. The entry bound to its partner
    // must still act on it.
    holder->Perform(CM_MOUSEENTER, 0, 0); // the pointer came to this one first
    TMenuItem* entry = board.TopLevel("&Settings")->Items(0);
    entry->Click();
    EXPECT_TRUE(holder->Pinned());
    EXPECT_TRUE(entry->Checked());
    entry->Click();
    EXPECT_FALSE(holder->PopupShowing());
    EXPECT_FALSE(bound->Hovered());
    EXPECT_FALSE(entry->Checked());
}

TEST(HighlightMenu, ATourStepOpensItsStopEvenWhenTheStopsEntryIsMarked)
{
    // The tour's steps pass a circle, not a menu item: that always opens.
    TCircleBoard board;
    auto* from = board.AddCircle("&Base Address", htSettings, 0, 100);
    auto* stop = board.AddCircle("&IRQ Level", htSettings, 100, 100);
    board.Paint();
    TMenuItem* stopEntry = board.Entry("&Settings", "&IRQ Level");
    // The stop's entry is checked first, and then the Base Address entry is chosen so that `from`
    // holds the popup when the tour steps.
    stopEntry->Click();
    board.Entry("&Settings", "&Base Address")->Click();
    from->NextClick(nullptr);
    EXPECT_TRUE(stop->PopupShowing());
    EXPECT_TRUE(stopEntry->Checked());
}

TEST(HighlightMenu, ACircleWithoutAHostMenuWorksWithoutAnEntry)
{
    TCircleBoard board;
    // Without a host menu the bar is never touched, and the circle must still pin through its own
    // actions.
    board.image->SetMenu(nullptr);
    auto* circle = board.AddCircle("&Base Address", htSettings, 0, 100);
    board.Paint();
    circle->DoAccessibleAction(); // a screen reader's press, with no entry to choose
    EXPECT_TRUE(circle->Pinned());
    EXPECT_EQ(circle->HostMenu(), nullptr);
    EXPECT_EQ(board.Bar(), (TTexts{"&File", "&Help"}));
}

TEST(HighlightMenu, ATitleChangedAfterTheFirstPaintNoLongerFindsItsEntry)
{
    TCircleBoard board;
    auto* circle = board.AddCircle("&Base Address", htSettings, 0, 100);
    board.Paint();
    // The entry keeps the caption it had at the first paint, so a later title no longer matches
    // it.
    circle->SetTitle("&Other");
    circle->Perform(CM_MOUSEENTER, 0, 0);
    uitest::SendMouse(*board.image, QEvent::MouseMove, 32, 132, Qt::NoButton);
    // Pins through the picture rather than the menu, to show that the renamed circle does not
    // check the old entry.
    uitest::ClickAt(*board.image, 32, 132);
    ASSERT_TRUE(circle->Pinned());
    EXPECT_FALSE(board.TopLevel("&Settings")->Items(0)->Checked());
    EXPECT_EQ(board.Entries("&Settings"), (TTexts{"BaseAddress1: &Base Address"}));
}

} // namespace

// Whatever their places on the picture, Tab takes the circles in the order
// of the entries, menu by menu as the bar shows them; a circle without an
// entry comes after them all.
TEST(HighlightMenu, TabWalksTheCirclesInTheOrderOfTheEntriesAndThoseWithoutOneLast)
{
    TCircleBoard board;
    // Places are scattered on purpose, so that tab order cannot follow position.
    const std::vector<TBoardHighlight*> made = {
        board.AddCircle("PPI 1 Connector", htOptions, 0, 0), board.AddCircle("", htSettings, 0, 10),
        board.AddCircle("&Zero", htCalibration, 100, 20),    board.AddCircle("&IRQ Level", htSettings, 200, 30),
        board.AddCircle("&Base Address", htSettings, 0, 40),
    };
    // Names make the visited list readable: "Circle0" is the first circle added, and so on.
    for (std::size_t i = 0; i < made.size(); ++i) made[i]->SetName("Circle" + std::to_string(i));
    board.Paint();
    uitest::Activate(board.form);

    std::vector<std::string> visited;
    // One press more than there are circles shows that focus wraps back to the first circle in the
    // order.
    for (std::size_t i = 0; i < made.size() + 1; ++i) {
        uitest::PressKeyInActiveWindow(Qt::Key_Tab);
        uitest::ProcessEvents();
        auto* focused = board.image->FocusedGraphic();
        // A press that leaves no circle focused is recorded as "nothing", so the vector comparison
        // still fails clearly.
        visited.push_back(focused ? focused->Name() : "nothing");
    }
    // &IRQ Level and &Base Address under Settings, then Zero, then PPI 1.
    EXPECT_EQ(visited, (TTexts{"Circle3", "Circle4", "Circle2", "Circle0", "Circle1", "Circle3"}));
}
