#include "gui/forms/form.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "gui/description/descriptionloader.h"
#include "gui/forms/application.h"
#include "gui/forms/formwindow.h"
#include "gui/forms/mainmenu.h"
#include "gui/forms/screen.h"
#include "gui/forms/windowframes.h"

namespace {

// A menu bar's height in the default style, for sizes asked before the
// window exists; afterwards the real bar is measured.
constexpr int kMenuBarHeight = 20;

TRect FrameOf(const QWidget& window)
{
    const QRect outer = window.frameGeometry(), inner = window.geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

bool IsNull(const TRect& r) { return r == TRect{}; }

// While the window manager frames a window, Qt may see the frame window
// before it has its size: smaller than the window it holds.
bool Surrounds(const TRect& frame)
{
    return frame.Left >= 0 && frame.Top >= 0 && frame.Right >= 0 && frame.Bottom >= 0;
}

// The monitor the user works on: the one that holds the main window.
TMonitor WorkingMonitor()
{
    const TForm* mainForm = Application ? Application->MainForm() : nullptr;
    return mainForm ? mainForm->Monitor() : Screen->PrimaryMonitor();
}

Qt::WindowFlags FlagsFor(TFormBorderStyle border, TFormStyle style)
{
    Qt::WindowFlags flags = Qt::Window;
    if (border == bsToolWindow || border == bsSizeToolWin) flags = Qt::Tool;
    if (border == bsDialog) flags = Qt::Dialog;
    if (border == bsNone) flags |= Qt::FramelessWindowHint;
    if (style == fsStayOnTop) flags |= Qt::WindowStaysOnTopHint;
    return flags;
}

} // namespace

TForm::TForm(TComponent* owner) : TWinControl(owner)
{
    SetVisible(false);
    SetColor(clBtnFace);
    SetBounds(0, 0, 320, 240);
    if (Application) Application->AddForm(this);
}

TForm::~TForm()
{
    MarkDestroying();
    if (auto* window = Window()) window->DetachForm();
    DestroyComponents();
    if (Application) Application->RemoveForm(this);
}

TFormWindow* TForm::Window() const { return static_cast<TFormWindow*>(ExistingHandle()); }

void TForm::SetCaption(const std::string& value)
{
    TControl::SetCaption(value);
    if (auto* window = Window()) window->setWindowTitle(QString::fromStdString(value));
}

void TForm::SetMenu(TMainMenu* value)
{
    if (value == FMenu) return;
    if (FMenu) FMenu->AttachTo(nullptr);
    FMenu = value;
    if (auto* window = Window()) {
        if (FMenu) FMenu->AttachTo(window->MenuBar());
        else window->RemoveMenuBar();
        ClientResized();
    }
}

void TForm::SetWindowState(TWindowState value)
{
    if (value == FWindowState) return;
    FWindowState = value;
    if (auto* window = Window(); window && Visible()) ShowWindow();
}

int TForm::ClientWidth() const
{
    // Taken from the window, not its client widget: Qt lays out the inside
    // of a hidden window only when it shows.
    if (auto* window = Window()) return window->width();
    const TRect frame = Frame();
    return std::max(0, Width() - frame.Left - frame.Right);
}

int TForm::ClientHeight() const
{
    if (auto* window = Window()) return std::max(0, window->height() - MenuHeight());
    const TRect frame = Frame();
    return std::max(0, Height() - frame.Top - frame.Bottom - MenuHeight());
}

void TForm::SetClientWidth(int value)
{
    SetWidth(Width() - ClientWidth() + value);
    FClientWidthSet = value;
}

void TForm::SetClientHeight(int value)
{
    SetHeight(Height() - ClientHeight() + value);
    FClientHeightSet = value;
}

void TForm::SetBounds(int left, int top, int width, int height)
{
    const int oldWidth = Width(), oldHeight = Height();
    TWinControl::SetBounds(left, top, width, height);
    if (FTakingBounds || FFittingClient) return;
    if (Width() != oldWidth) FClientWidthSet.reset();
    if (Height() != oldHeight) FClientHeightSet.reset();
}

int TForm::MenuHeight() const
{
    if (auto* window = Window()) return window->MenuBarHeight();
    return FMenu ? kMenuBarHeight : 0;
}

// A client size set keeps its inside whatever frame the window manager
// gives: the outer size is worked out again from the frame as now known,
// and the size limits, worked out from the outer size, move with it.
void TForm::FitClientSizeSet()
{
    const TRect frame = Frame();
    const int width = FClientWidthSet ? *FClientWidthSet + frame.Left + frame.Right : Width();
    const int height = FClientHeightSet ? *FClientHeightSet + frame.Top + frame.Bottom + MenuHeight() : Height();
    const int dw = width - Width(), dh = height - Height();
    if (dw == 0 && dh == 0) return;
    const auto shifted = [](int limit, int by) { return limit > 0 ? std::max(1, limit + by) : 0; };
    const TSizeConstraints& limits = Constraints();
    FFittingClient = true;
    SetConstraints({shifted(limits.MinWidth, dw), shifted(limits.MinHeight, dh), shifted(limits.MaxWidth, dw),
                    shifted(limits.MaxHeight, dh)});
    SetBounds(Left(), Top(), width, height);
    FFittingClient = false;
}

QWidget* TForm::ClientHandle() const
{
    auto* window = Window();
    return window ? window->Client() : nullptr;
}

void TForm::BringToFront()
{
    if (Parent()) {
        TWinControl::BringToFront();
        return;
    }
    if (auto* window = Window(); window && window->isVisible()) {
        window->raise();
        window->activateWindow();
    }
}

bool TForm::Active() const
{
    auto* window = Window();
    return window && window->isActiveWindow();
}

bool TForm::Showing() const
{
    auto* window = Window();
    return Visible() && window && window->isVisible();
}

TMonitor TForm::Monitor() const { return Screen->MonitorFromRect(BoundsRect()); }

void TForm::Close()
{
    if (auto* window = Window()) window->close();
}

void TForm::LoadFromDescription(const std::string& text)
{
    TDescriptionLoader loader(*this, FPublished);
    loader.Load(text);
    DoCreate();
}

void TForm::DoCreate()
{
    if (OnCreate) OnCreate(this);
}

QWidget* TForm::CreateWindowHandle(QWidget*)
{
    auto* window = new TFormWindow(this, FlagsFor(FBorderStyle, FFormStyle));
    window->setWindowTitle(QString::fromStdString(Caption()));
    return window;
}

void TForm::HandleCreated()
{
    if (FMenu) FMenu->AttachTo(Window()->MenuBar());
}

void TForm::SetBorderStyle(TFormBorderStyle value)
{
    if (value == FBorderStyle) return;
    FBorderStyle = value;
    RecreateFrame();
}

void TForm::SetFormStyle(TFormStyle value)
{
    if (value == FFormStyle) return;
    FFormStyle = value;
    RecreateFrame();
}

// New window flags make Qt hide the window and ask for a new frame.
void TForm::RecreateFrame()
{
    auto* window = Window();
    if (!window) return;
    const bool shown = window->isVisible();
    window->setWindowFlags(FlagsFor(FBorderStyle, FFormStyle));
    FFramed = false;
    ApplyBoundsToHandle();
    if (shown) ShowWindow();
}

void TForm::SetPosition(TPosition value)
{
    FPosition = value;
    if (Showing()) PlaceByPosition();
}

TRect TForm::Frame() const { return FFramed ? FRealFrame : TWindowFrames::Expected(FBorderStyle); }

bool TForm::Sizeable() const { return FBorderStyle == bsSizeable || FBorderStyle == bsSizeToolWin; }

// Until it first shows, a form placed by the window manager leaves its
// window unmoved, which is how Qt lets the window manager choose.
bool TForm::PlacesItself() const { return FShownBefore || (FPosition != poDefault && FPosition != poDefaultPosOnly); }

void TForm::ApplyBoundsToHandle()
{
    auto* window = Window();
    const bool sizedByState = window && window->isVisible() && (window->isMaximized() || window->isMinimized());
    if (window && !FTakingBounds && !sizedByState) {
        ApplySizeLimits();
        if (PlacesItself()) window->move(Left(), Top());
        window->resize(InnerSize(Width(), Height()));
    }
    ClientResized();
}

void TForm::ConstraintsChanged()
{
    if (Window()) ApplySizeLimits();
}

// The window manager keeps the user's resizing within these, so the size
// the user leaves is one that Width and Height accept.
void TForm::ApplySizeLimits()
{
    auto* window = Window();
    if (!Sizeable()) {
        window->setFixedSize(InnerSize(Width(), Height()));
        return;
    }
    const auto& limits = Constraints();
    const QSize least = InnerSize(limits.MinWidth, limits.MinHeight);
    const QSize most = InnerSize(limits.MaxWidth, limits.MaxHeight);
    window->setMinimumSize(limits.MinWidth > 0 ? least.width() : 0, limits.MinHeight > 0 ? least.height() : 0);
    window->setMaximumSize(limits.MaxWidth > 0 ? most.width() : QWIDGETSIZE_MAX,
                           limits.MaxHeight > 0 ? most.height() : QWIDGETSIZE_MAX);
}

// The size of the window inside the frame, menu bar included, for an outer size.
QSize TForm::InnerSize(int outerWidth, int outerHeight) const
{
    const TRect frame = Frame();
    return {std::max(1, outerWidth - frame.Left - frame.Right), std::max(1, outerHeight - frame.Top - frame.Bottom)};
}

void TForm::SetAutoSize(bool value)
{
    TWinControl::SetAutoSize(value);
    if (!value) return;
    TRect box;
    bool any = false;
    for (int i = 0; i < ControlCount(); ++i) {
        const TControl* control = Controls(i);
        if (!control->Visible()) continue;
        const TRect r = control->BoundsRect();
        box = any ? TRect{std::min(box.Left, r.Left), std::min(box.Top, r.Top), std::max(box.Right, r.Right),
                          std::max(box.Bottom, r.Bottom)}
                  : r;
        any = true;
    }
    if (!any) return;
    for (int i = 0; i < ControlCount(); ++i) {
        TControl* control = Controls(i);
        control->SetBounds(control->Left() - box.Left, control->Top() - box.Top, control->Width(), control->Height());
    }
    SetClientWidth(box.Width());
    SetClientHeight(box.Height());
}

void TForm::VisibleChanged()
{
    if (Visible()) ShowWindow();
    else if (auto* window = Window()) window->hide();
}

void TForm::PlaceByPosition()
{
    auto centreOn = [this](const TRect& area) {
        SetBounds(area.Left + (area.Width() - Width()) / 2, area.Top + (area.Height() - Height()) / 2, Width(),
                  Height());
    };
    const TForm* mainForm = Application ? Application->MainForm() : nullptr;
    switch (FPosition) {
    // Centred on the desktop, a window of a desktop of two monitors would
    // straddle their seam: the one monitor the user works on is meant.
    case poScreenCenter:
    case poDesktopCenter: centreOn(WorkingMonitor().BoundsRect()); break;
    case poMainFormCenter:
    case poOwnerFormCenter:
        if (mainForm && mainForm != this) centreOn(mainForm->BoundsRect());
        else centreOn(WorkingMonitor().BoundsRect());
        break;
    default: break;
    }
}

void TForm::ShowWindow()
{
    // A form is placed by its Position when it first shows; later showings
    // keep wherever it was left.
    // Another window may have shown meanwhile what frame this style gets.
    if (!FFramed) FitClientSizeSet();
    if (!FShownBefore) PlaceByPosition();
    else if (FWindowState == wsNormal) FPlaceShownAt = TPoint{Left(), Top()};
    HandleNeeded();
    StayAboveMainForm();
    auto* window = Window();
    FShownBefore = true;
    if (FWindowState == wsMaximized) window->showMaximized();
    else if (FWindowState == wsMinimized) window->showMinimized();
    else window->showNormal();
    // Showing a window while the program is in use makes it the active one,
    // as users of the program expect; Qt leaves that to the window manager,
    // which may not do it. A program starting up leaves its first windows
    // to the window manager, which is busy framing them.
    if (FWindowState != wsMinimized && QApplication::activeWindow()) window->ActivateWhenShown();
    // A window showing without a focused control gives the focus to the
    // first control in tab order; Qt would follow the order the widgets
    // were made in.
    if (!window->focusWidget())
        if (auto* first = FirstTabStop()) first->SetFocus();
}

// Every other window of the program is transient for the main window, so
// that clicking the main window cannot bury the popups and the help window
// under it: on Wayland, where a program cannot keep a window on top, that
// is the only way to keep them above. Set at every showing, since new
// window flags give the form a new native window.
void TForm::StayAboveMainForm()
{
    const TForm* mainForm = Application ? Application->MainForm() : nullptr;
    auto* mainWindow = mainForm && mainForm != this && !Parent() ? mainForm->Window() : nullptr;
    if (!mainWindow || !mainWindow->windowHandle()) return;
    auto* window = Window();
    window->winId(); // only a native window takes a transient parent
    window->windowHandle()->setTransientParent(mainWindow->windowHandle());
}

bool TForm::AwaitsPaint() const
{
    auto* window = Window();
    return window && window->isVisible() && !window->isMinimized() && window->AwaitsPaint();
}

void TForm::TakeBoundsFromWindow()
{
    auto* window = Window();
    if (!window || !window->isVisible()) return;
    const TRect frame = FrameOf(*window);
    // Until the window manager has framed it, the window's geometry says
    // nothing about its outer bounds.
    if ((IsNull(frame) && FBorderStyle != bsNone) || !Surrounds(frame)) return;
    const bool normal = !window->isMaximized() && !window->isMinimized();
    if (!normal) FSizedByState = true;
    if (normal && CorrectPlaceShownAt()) return;
    // Qt does not learn the new frame of a window that comes back from
    // maximized: such a window keeps the frame expected for its style.
    if (normal && !FSizedByState && (!FFramed || frame != FRealFrame) && CorrectFrame(frame)) return;
    const TRect expected = Frame();
    const QRect outer = normal && FSizedByState ? window->geometry().adjusted(-expected.Left, -expected.Top,
                                                                              expected.Right, expected.Bottom)
                                                : window->frameGeometry();
    // The user's resizing replaces any client size the program set.
    if (normal && !FSizedByState && outer.width() != Width()) FClientWidthSet.reset();
    if (normal && !FSizedByState && outer.height() != Height()) FClientHeightSet.reset();
    FTakingBounds = true;
    SetBounds(outer.x(), outer.y(), outer.width(), outer.height());
    FTakingBounds = false;
    ClientResized();
}

// The real frame is known: remember it for this window and its style.
// When the window came out elsewhere than asked, because its frame differs
// from the one it was sized with or the platform placed its inside where
// its outside should be, give it the outer bounds the program asked for
// once Qt has finished showing it; a form that the window manager placed
// keeps that place. Returns whether it will.
bool TForm::CorrectFrame(const TRect& frame)
{
    const bool sizedRight = frame == Frame();
    const bool firstFraming = !FFramed && IsNull(FRealFrame);
    FFramed = true;
    FRealFrame = frame;
    TWindowFrames::Learn(FBorderStyle, frame);
    FTakingBounds = true;
    FitClientSizeSet();
    // A form centred for the size it was shown with is centred again for
    // the size the real frame gives it.
    if (firstFraming && !sizedRight) PlaceByPosition();
    FTakingBounds = false;
    ApplySizeLimits();
    const bool placedByManager = FPosition == poDefault || FPosition == poDefaultPosOnly;
    const QPoint place = Window()->frameGeometry().topLeft();
    if (sizedRight && (placedByManager || place == QPoint(Left(), Top()))) return false;
    const TRect wanted = BoundsRect();
    QTimer::singleShot(0, Window(), [this, wanted, placedByManager] {
        const QPoint place = placedByManager ? Window()->frameGeometry().topLeft() : QPoint(wanted.Left, wanted.Top);
        SetBounds(place.x(), place.y(), wanted.Width(), wanted.Height());
        ApplyBoundsToHandle();
    });
    return true;
}

// A form shown again comes back where it was left. metacity maps such a
// window with its inside where its outside was, a caption's height higher:
// it is put back once, and its bounds are not taken from the wrong place.
// Returns whether it will be.
bool TForm::CorrectPlaceShownAt()
{
    if (!FPlaceShownAt) return false;
    const TPoint place = *FPlaceShownAt;
    FPlaceShownAt.reset();
    if (Window()->frameGeometry().topLeft() == QPoint(place.X, place.Y)) return false;
    QTimer::singleShot(0, Window(), [this, place] {
        SetBounds(place.X, place.Y, Width(), Height());
        ApplyBoundsToHandle();
    });
    return true;
}

bool TForm::HandleWindowEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show: TakeBoundsFromWindow(); return false;
    default: return false;
    }
}

void TForm::WndProc(TMessage& message)
{
    switch (message.Msg) {
    case WM_ACTIVATE: WMActivate(message); break;
    case WM_CLOSE: WMClose(message); break;
    default: TWinControl::WndProc(message); break;
    }
}

void TForm::WMActivate(TMessage& message)
{
    const auto& handler = message.WParam == WA_INACTIVE ? OnDeactivate : OnActivate;
    if (handler) handler(this);
}

void TForm::WMClose(TMessage& message)
{
    // The form decides what closing means; the window only asked.
    message.Result = 1;
    const bool mainForm = Application && Application->MainForm() == this;
    TCloseAction action = mainForm ? caFree : caHide;
    if (OnClose) OnClose(this, action);
    if (action == caNone) return;
    SetVisible(false);
    if (mainForm) Application->Terminate();
}

const TForm* GetParentForm(const TControl& control)
{
    const TControl* top = &control;
    while (top->Parent()) top = top->Parent();
    return dynamic_cast<const TForm*>(top);
}
