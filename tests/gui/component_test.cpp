/*
 * These tests check how components own each other, how controls are parented, how controls follow
 * anchors when their parent resizes, and how the two resize handlers shape a new size. Ownership
 * decides which components an owner frees and finds by name. The parent decides which control list
 * a control stands in, and it is set apart from the owner. A resize asks OnCanResize first, then
 * OnConstrainedResize, and applies the constraints to whatever those handlers return.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "gui/controls/label.h"
#include "gui/forms/form.h"
#include "support/uitest.h"

namespace {

// Deleting a itself must take it out of its owner's list, so that deleting the owner later frees
// only b, and b exactly once.
TEST(Component, OwnerFreesWhatItOwnsAndFreedComponentsLeaveTheList)
{
    auto* owner = new TComponent(nullptr);
    auto* a = new TComponent(owner);
    a->SetName("Alpha");
    auto* b = new TComponent(owner);
    b->SetName("Beta");
    EXPECT_EQ(owner->FindComponent("alpha"), a) << "names ignore case";
    // A name that no component has gives a null pointer rather than failing.
    EXPECT_EQ(owner->FindComponent("Gamma"), nullptr);
    delete a;
    EXPECT_EQ(owner->ComponentCount(), 1);
    EXPECT_EQ(owner->Components(0), b);
    delete owner; // frees b as well; sanitizers see any double free
}

// The label is owned by one form and parented by another, so only host counts it as a control, and
// deleting the label must remove it from host's list even though the owner is still alive.
TEST(Control, ParentIsSeparateFromOwner)
{
    TForm owner(nullptr), host(nullptr);
    auto* label = new TLabel(&owner);
    label->SetParent(&host);
    EXPECT_EQ(label->Owner(), &owner);
    EXPECT_EQ(host.ControlCount(), 1);
    EXPECT_EQ(owner.ControlCount(), 0);
    delete label;
    EXPECT_EQ(host.ControlCount(), 0);
}

TEST(Control, AnchoredEdgesKeepTheirDistanceToTheParent)
{
    TForm form(nullptr);
    form.SetBounds(0, 0, 300, 200);
    form.Show();
    uitest::ProcessEvents();
    EXPECT_EQ(form.Width(), 300) << "the outer size, frame included";
    // The client size is read after the window has shown, so dw and dh measure only the change
    // made by the later SetBounds.
    const int clientWidth = form.ClientWidth(), clientHeight = form.ClientHeight();
    auto* stretched = new TLabel(&form);
    stretched->SetAutoSize(false);
    stretched->SetParent(&form);
    stretched->SetBounds(10, 10, 50, 20);
    stretched->SetAnchors(akLeft | akTop | akRight | akBottom);
    auto* follower = new TLabel(&form);
    follower->SetAutoSize(false);
    follower->SetParent(&form);
    follower->SetBounds(100, 50, 30, 10);
    follower->SetAnchors(akRight | akBottom);
    auto* centred = new TLabel(&form);
    centred->SetAutoSize(false);
    centred->SetParent(&form);
    centred->SetBounds(120, 30, 58, 25);
    centred->SetAnchors(akBottom);
    // The outer width grows by 100, and the frame stays the same, so dw is 100. stretched,
    // anchored on all sides, goes from 50 to 150 wide. follower, anchored right and bottom, moves
    // from 100 to 200. centred, anchored only at the bottom, moves by dw / 2, from 120 to 170.
    form.SetBounds(0, 0, 400, 260);
    const int dw = form.ClientWidth() - clientWidth, dh = form.ClientHeight() - clientHeight;
    EXPECT_EQ(dw, 100);
    EXPECT_EQ(stretched->BoundsRect(), Bounds(10, 10, 50 + dw, 20 + dh));
    EXPECT_EQ(follower->BoundsRect(), Bounds(100 + dw, 50 + dh, 30, 10));
    EXPECT_EQ(centred->BoundsRect(), Bounds(120 + dw / 2, 30 + dh, 58, 25))
        << "held by neither side, it keeps to the middle";
}

using TCanResizeAnswer = std::function<void(int& width, int& height, bool& resize)>;
using TLimitsAnswer = std::function<void(int& minWidth, int& minHeight, int& maxWidth, int& maxHeight)>;

// Each row gives the bounds asked for, optional changes made by each handler, the log the handlers
// should leave, and the bounds that should result.
struct TResizeCase {
    const char* what;
    TRect asked; // of a control at Bounds(10, 10, 100, 50) whose width may not pass 200
    TCanResizeAnswer canResize;
    TLimitsAnswer limits;
    const char* seen; // what the two handlers were given, in order
    TRect result;
};

// In these rows a limit of 0 means no limit. With maxW lifted to 0, the width 250 passes the
// form's limit of 200. When OnCanResize refuses, the log has no limits entry, so
// OnConstrainedResize is asked only once a resize is allowed, and the new position still applies.
// A row whose size stays the same asks neither handler.
const TResizeCase kResizes[] = {
    {"both handlers leave it", Bounds(10, 10, 150, 60), nullptr, nullptr, "can 150x60; limits 0,0,200,0; ",
     Bounds(10, 10, 150, 60)},
    {"OnCanResize changes the size", Bounds(10, 10, 150, 60), [](int& w, int&, bool&) { w = 120; }, nullptr,
     "can 150x60; limits 0,0,200,0; ", Bounds(10, 10, 120, 60)},
    {"the constraints hold what OnCanResize gives", Bounds(10, 10, 150, 60), [](int& w, int&, bool&) { w = 300; },
     nullptr, "can 150x60; limits 0,0,200,0; ", Bounds(10, 10, 200, 60)},
    {"OnCanResize refuses: the control moves at its old size", Bounds(20, 30, 150, 60),
     [](int&, int&, bool& resize) { resize = false; }, nullptr, "can 150x60; ", Bounds(20, 30, 100, 50)},
    {"OnConstrainedResize tightens two limits", Bounds(10, 10, 150, 60), nullptr,
     [](int&, int& minH, int& maxW, int&) {
         // The width of 150 is cut to 130, and the height of 60 is raised to 70.
         maxW = 130;
         minH = 70;
     },
     "can 150x60; limits 0,0,200,0; ", Bounds(10, 10, 130, 70)},
    {"OnConstrainedResize lifts a limit", Bounds(10, 10, 250, 60), nullptr,
     [](int&, int&, int& maxW, int&) { maxW = 0; }, "can 250x60; limits 0,0,200,0; ", Bounds(10, 10, 250, 60)},
    {"a move alone asks neither", Bounds(20, 30, 100, 50), nullptr, nullptr, "", Bounds(20, 30, 100, 50)},
};

TEST(Control, OnCanResizeAndOnConstrainedResizeShapeEachNewSize)
{
    for (const auto& c : kResizes) {
        SCOPED_TRACE(c.what);
        TControl control(nullptr);
        control.SetBounds(10, 10, 100, 50);
        // The constraints are given as minimum width, minimum height, maximum width, maximum
        // height, which is the order the limits log prints them in.
        control.SetConstraints({0, 0, 200, 0});
        std::string seen;
        // Each handler appends what it was given to seen and only then applies the row's change,
        // so the log records the values before any change.
        control.OnCanResize = [&](TObject* sender, int& width, int& height, bool& resize) {
            EXPECT_EQ(sender, &control);
            seen += "can " + std::to_string(width) + "x" + std::to_string(height) + "; ";
            if (c.canResize) c.canResize(width, height, resize);
        };
        control.OnConstrainedResize = [&](TObject* sender, int& minWidth, int& minHeight, int& maxWidth,
                                          int& maxHeight) {
            EXPECT_EQ(sender, &control);
            seen += "limits " + std::to_string(minWidth) + "," + std::to_string(minHeight) + "," +
                    std::to_string(maxWidth) + "," + std::to_string(maxHeight) + "; ";
            if (c.limits) c.limits(minWidth, minHeight, maxWidth, maxHeight);
        };
        int resizes = 0;
        control.OnResize = [&](TObject*) { ++resizes; };
        control.SetBounds(c.asked.Left, c.asked.Top, c.asked.Width(), c.asked.Height());
        EXPECT_EQ(seen, c.seen);
        EXPECT_EQ(control.BoundsRect(), c.result);
        // OnResize fires once when the final size differs from 100 x 50, and not at all when only
        // the position changed, as in the refused row.
        EXPECT_EQ(resizes, c.result.Width() != 100 || c.result.Height() != 50 ? 1 : 0);
        // The changes made in OnConstrainedResize apply to one resize only, so the stored MaxWidth
        // stays 200.
        EXPECT_EQ(control.Constraints().MaxWidth, 200) << "a handler's limits hold for one resize";
    }
}

} // namespace
