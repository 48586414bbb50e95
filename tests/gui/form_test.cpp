/*
 * These tests check how a form maps onto its top-level Qt widget. They cover auto-sizing to the
 * form's controls, placement the first time the form shows, border and form styles, size
 * constraints, and object names. They also cover how sizes set for an assumed window frame are
 * corrected once the real frame is known. TWindowFrames holds the frame assumed for each border
 * style, so those tests reset it before and after use. Most tests show the form and let
 * uitest::ProcessEvents run before they read sizes from the widget.
 */
#include <gtest/gtest.h>

#include <QWidget>
#include <QWindow>
#include <functional>
#include <memory>

#include "gui/controls/custompanel.h"
#include "gui/forms/application.h"
#include "gui/forms/form.h"
#include "gui/forms/screen.h"
#include "gui/forms/windowframes.h"
#include "support/uitest.h"

namespace {

// The panel is owned by the form and parented to it before its bounds are set, so the bounds are
// taken relative to the form's client area.
TCustomPanel* PanelOn(TForm& form, int left, int top, int width, int height)
{
    auto* panel = new TCustomPanel(&form);
    panel->SetParent(&form);
    panel->SetBounds(left, top, width, height);
    return panel;
}

// Two controls whose bounding box starts at (8, 8), as on a support window.
TEST(Form, AutoSizeFitsTheClientAreaToItsControlsBeforeTheFormWasEverShown)
{
    // The visible controls span 8..313 across and 8..130 down, which gives a client size of 305 x
    // 122. Each control shifts by -8, so the button moves from 165,105 to 157,97. The hidden panel
    // is left out. Turning AutoSize off afterwards keeps the fitted size.
    TForm form(nullptr);
    auto* memo = PanelOn(form, 8, 8, 305, 89);
    auto* button = PanelOn(form, 165, 105, 73, 25);
    auto* hidden = PanelOn(form, 400, 400, 10, 10);
    hidden->Hide();
    form.SetAutoSize(true);
    form.SetAutoSize(false);
    EXPECT_EQ(form.ClientWidth(), 305);
    EXPECT_EQ(form.ClientHeight(), 122);
    EXPECT_EQ(memo->BoundsRect(), Bounds(0, 0, 305, 89));
    EXPECT_EQ(button->BoundsRect(), Bounds(157, 97, 73, 25));
}

struct PositionCase {
    const char* name;
    TPosition position;
    TPoint expected; // where a 200 x 100 form shows first
};

// A form built directly does not become the application's main form, as the assertion checks, so
// poMainFormCenter falls back to centring on the screen. Position applies only on the first
// showing, so Left stays 5 after the form is hidden and shown again.
TEST(Form, PositionPlacesTheFormWhenItFirstShowsAndLaterShowingsKeepItsPlace)
{
    TForm mainForm(nullptr);
    ASSERT_EQ(Application->MainForm(), nullptr) << "the tests create no main form";
    const int screenWidth = Screen->Width(), screenHeight = Screen->Height();
    const PositionCase cases[] = {
        {"designed", poDesigned, {30, 40}},
        {"screen centre", poScreenCenter, {(screenWidth - 200) / 2, (screenHeight - 100) / 2}},
        {"main form centre without a main form", poMainFormCenter, {(screenWidth - 200) / 2, (screenHeight - 100) / 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TForm form(nullptr);
        form.SetPosition(c.position);
        form.SetBounds(30, 40, 200, 100);
        form.Show();
        uitest::ProcessEvents();
        EXPECT_EQ((TPoint{form.Left(), form.Top()}), c.expected);
        form.Hide();
        form.SetLeft(5);
        form.Show();
        uitest::ProcessEvents();
        EXPECT_EQ(form.Left(), 5) << "shown again, the form stays where it was put";
    }
}

// A position set on a form that is already showing moves it at once, with no events processed in
// between.
TEST(Form, PositionSetWhileTheFormShowsPlacesItAtOnce)
{
    TForm form(nullptr);
    form.SetBounds(0, 0, 200, 100);
    form.Show();
    uitest::ProcessEvents();
    form.SetPosition(poScreenCenter);
    EXPECT_EQ(form.Left(), (Screen->Width() - 200) / 2);
}

// bsSizeToolWin maps to a Qt::Tool window, and fsStayOnTop adds the stay-on-top hint. Changing
// either on a shown window keeps it shown. bsDialog fixes the minimum and maximum size to the same
// value.
TEST(Form, BorderAndFormStyleReachAWindowThatExists)
{
    TForm form(nullptr);
    form.SetBounds(0, 0, 200, 100);
    form.Show();
    uitest::ProcessEvents();
    form.SetBorderStyle(bsSizeToolWin);
    form.SetFormStyle(fsStayOnTop);
    uitest::ProcessEvents();
    const QWidget* window = form.Handle();
    EXPECT_EQ(window->windowType(), Qt::Tool);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(form.Showing()) << "a shown form stays shown";
    form.SetBorderStyle(bsDialog);
    EXPECT_EQ(window->windowType(), Qt::Dialog);
    EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "a dialog's frame cannot be resized";
}

// Constraints are outer sizes, while Qt's limits apply to the inside, so the frame's extent is
// subtracted from each. A maximum height of 0 means no limit, which becomes QWIDGETSIZE_MAX.
TEST(Form, SizeConstraintsReachTheWindow)
{
    TForm form(nullptr);
    form.SetBounds(0, 0, 400, 300);
    form.Show();
    uitest::ProcessEvents();
    form.SetConstraints({300, 200, 500, 0});
    const QWidget* window = form.Handle();
    const QRect outer = window->frameGeometry(), inner = window->geometry();
    const int frameWidth = outer.width() - inner.width(), frameHeight = outer.height() - inner.height();
    EXPECT_EQ(window->minimumSize(), QSize(300 - frameWidth, 200 - frameHeight));
    EXPECT_EQ(window->maximumWidth(), 500 - frameWidth);
    EXPECT_EQ(window->maximumHeight(), QWIDGETSIZE_MAX);
}

// A window manager's frame differs from the one the form was sized for: a
// size set as a client size keeps the inside, one set as outer bounds the
// outside; the size limits worked out with the assumed frame follow.
TEST(Form, TheRealFrameKeepsTheSizeThatWasSetClientOrOuter)
{
    struct TCase {
        const char* name;
        std::function<void(TForm&)> size;
        QSize inner;                       // the window's inside once the real frame is known
        bool outerKept;                    // Width and Height as set
        bool learnedBeforeShowing = false; // another window showed the real frame first
    };
    const auto clientSize = [](TForm& f) {
        f.SetClientWidth(305);
        f.SetClientHeight(122);
    };
    const TCase cases[] = {
        {"client size set", clientSize, {305, 122}, false},
        {"client size set before another window showed the real frame", clientSize, {305, 122}, false, true},
        {"outer bounds set", [](TForm& f) { f.SetBounds(40, 60, 305, 122); }, {}, true},
        {"client size, then the same outer size again",
         [](TForm& f) {
             f.SetClientWidth(305);
             f.SetClientHeight(122);
             // After setting the client size, the outer width and height already exceed 194 and
             // 122, so std::max sets the same outer size the form already has.
             f.SetBounds(40, 60, std::max(194, f.Width()), std::max(122, f.Height()));
         },
         {305, 122},
         false},
        {"client size, then a larger outer height",
         [](TForm& f) {
             f.SetClientWidth(305);
             f.SetClientHeight(40);
             // The outer height of 200 is set after the client height, so it wins, and the row's
             // inner height of 0 makes the check fall back to the outer height.
             f.SetBounds(40, 60, f.Width(), 200);
         },
         {305, 0},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The real frame is learned and then replaced by one whose top is 30 pixels larger, so the
        // form is first sized for a wrong caption height.
        TWindowFrames::Reset();
        uitest::LearnFrame(bsSizeable);
        const TRect real = TWindowFrames::Expected(bsSizeable);
        // The form is sized for a caption 30 pixels taller than the real one.
        TWindowFrames::Learn(bsSizeable, {real.Left, real.Top + 30, real.Right, real.Bottom});
        TForm form(nullptr);
        form.SetBounds(40, 60, 300, 200);
        c.size(form);
        const int width = form.Width(), height = form.Height();
        // The minimum is the outer size worked out with the wrong frame. The later check expects
        // the widget's minimum to equal its real inside, so the limits must be worked out again
        // once the real frame is known.
        form.SetConstraints({width, height, 0, 0});
        if (c.learnedBeforeShowing) TWindowFrames::Learn(bsSizeable, real);
        form.Show();
        uitest::ProcessEvents();
        uitest::ProcessEvents();
        const QWidget* window = form.Handle();
        if (c.outerKept) {
            EXPECT_EQ(QSize(form.Width(), form.Height()), QSize(width, height));
            EXPECT_EQ(window->frameGeometry().size(), QSize(width, height));
            continue;
        }
        EXPECT_EQ(window->size().width(), c.inner.width());
        if (c.inner.height()) EXPECT_EQ(window->size().height(), c.inner.height());
        else EXPECT_EQ(window->frameGeometry().height(), height) << "the outer height was set last";
        EXPECT_EQ(QSize(form.Width(), form.Height()), window->frameGeometry().size());
        EXPECT_EQ(window->minimumSize(), window->size()) << "the least size is still the size it was built with";
    }
    TWindowFrames::Reset();
}

// A centred form whose size changes with the real frame stays centred.
TEST(Form, ACentredFormIsCentredForTheSizeTheRealFrameGivesIt)
{
    // The frame's Left, Top, Right and Bottom are thicknesses, so the outer size is the client
    // size of 305 x 122 plus the real frame on each side. The centre is worked out from that outer
    // size.
    for (const bool learnedBeforeShowing : {false, true}) {
        SCOPED_TRACE(learnedBeforeShowing ? "another window showed the real frame first" : "its own frame shows it");
        TWindowFrames::Reset();
        uitest::LearnFrame(bsSizeable);
        const TRect real = TWindowFrames::Expected(bsSizeable);
        TWindowFrames::Learn(bsSizeable, {real.Left, real.Top + 30, real.Right, real.Bottom});
        TForm form(nullptr);
        form.SetClientWidth(305);
        form.SetClientHeight(122);
        form.SetPosition(poScreenCenter);
        if (learnedBeforeShowing) TWindowFrames::Learn(bsSizeable, real);
        form.Show();
        uitest::ProcessEvents();
        uitest::ProcessEvents();
        const QRect outer = form.Handle()->frameGeometry();
        EXPECT_EQ(outer.size(), QSize(305 + real.Left + real.Right, 122 + real.Top + real.Bottom));
        EXPECT_EQ(outer.topLeft(),
                  QPoint((Screen->Width() - outer.width()) / 2, (Screen->Height() - outer.height()) / 2));
    }
    TWindowFrames::Reset();
}

// Names given before the widget exists, and names given after it is shown, both reach the widgets'
// object names. A rename replaces the old object name.
TEST(Form, ComponentNamesReachTheWidgetsObjectNames)
{
    TForm form(nullptr);
    form.SetName("NamedForm");
    auto* early = PanelOn(form, 0, 0, 50, 50);
    early->SetName("NamedBeforeItsWidget");
    form.Show();
    auto* late = PanelOn(form, 60, 0, 50, 50);
    late->SetName("First");
    late->SetName("Renamed");
    const QWidget* window = form.Handle();
    EXPECT_EQ(window->objectName(), QStringLiteral("NamedForm"));
    EXPECT_EQ(window->findChild<QWidget*>(QStringLiteral("NamedBeforeItsWidget")), early->Handle());
    EXPECT_EQ(window->findChild<QWidget*>(QStringLiteral("Renamed")), late->Handle());
    EXPECT_EQ(window->findChild<QWidget*>(QStringLiteral("First")), nullptr);
}

} // namespace

namespace {

// Qt lays out a hidden window's inside only when it shows, yet controls
// anchored to every side must not shrink to whatever the inside held before.
TEST(Form, AWindowMadeBeforeItShowsKeepsItsClientSizeAndItsAnchoredControls)
{
    // HandleNeeded creates the widget without showing it. The client size must stay as it was, so
    // the panel anchored on all sides keeps its 200 x 100 size.
    TForm form(nullptr);
    form.SetBounds(0, 0, 300, 200);
    auto* panel = PanelOn(form, 10, 10, 200, 100);
    panel->SetAnchors(akLeft | akTop | akRight | akBottom);
    const int clientWidth = form.ClientWidth(), clientHeight = form.ClientHeight();
    form.HandleNeeded();
    EXPECT_EQ(form.ClientWidth(), clientWidth);
    EXPECT_EQ(form.ClientHeight(), clientHeight);
    EXPECT_EQ(panel->BoundsRect(), Bounds(10, 10, 200, 100));
}

// The windows that must not go under the main window when it is clicked:
// a popup, the help window, the support window, and one given a new frame
// while it shows (which gives it a new native window).
struct SecondaryWindowCase {
    const char* name;
    TFormBorderStyle border;
    TFormStyle style;
    bool restyledWhileShown;
};

// CreateForm makes the form that becomes the main form, and the unique_ptr frees it at the end of
// the test. The check runs after any restyle, so the native window created by the restyle must
// also be transient for the main window, while the main window itself is transient for none.
TEST(Form, EverySecondaryWindowIsTransientForTheMainWindow)
{
    TForm* mainForm = nullptr;
    Application->CreateForm(mainForm);
    const std::unique_ptr<TForm> freed(mainForm);
    mainForm->Show();
    const SecondaryWindowCase cases[] = {
        {"popup", bsSizeToolWin, fsStayOnTop, false},
        {"help window", bsSizeable, fsStayOnTop, false},
        {"support window", bsDialog, fsStayOnTop, false},
        {"given a new frame", bsSizeable, fsNormal, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TForm form(nullptr);
        form.SetBorderStyle(c.border);
        form.SetFormStyle(c.style);
        form.Show();
        if (c.restyledWhileShown) form.SetBorderStyle(bsToolWindow);
        ASSERT_NE(form.Handle()->windowHandle(), nullptr);
        EXPECT_EQ(form.Handle()->windowHandle()->transientParent(), mainForm->Handle()->windowHandle());
    }
    EXPECT_EQ(mainForm->Handle()->windowHandle()->transientParent(), nullptr);
}

} // namespace
