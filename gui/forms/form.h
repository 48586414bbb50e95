#pragma once
#include <functional>
#include <optional>
#include <string>

#include "gui/controls/wincontrol.h"
#include "gui/core/borderstyle.h"
#include "gui/core/events.h"
#include "gui/description/publishedmembers.h"
#include "gui/forms/monitor.h"

class QEvent;
class QSize;
class TMainMenu;
class TFormWindow;

enum TWindowState : unsigned char { wsNormal, wsMinimized, wsMaximized };
enum TFormStyle : unsigned char { fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop };
enum TPosition : unsigned char {
    poDesigned,
    poDefault,
    poDefaultPosOnly,
    poDefaultSizeOnly,
    poScreenCenter,
    poDesktopCenter,
    poMainFormCenter,
    poOwnerFormCenter
};

// A top-level window. Left, Top, Width and Height are its outer rectangle,
// frame and caption included; ClientWidth and ClientHeight the inside,
// below the menu bar.
class TForm : public TWinControl {
public:
    explicit TForm(TComponent* owner);
    ~TForm() override;

    void SetCaption(const std::string& value) override;
    TMainMenu* Menu() const { return FMenu; }
    void SetMenu(TMainMenu* value);
    TWindowState WindowState() const { return FWindowState; }
    void SetWindowState(TWindowState value);
    TFormBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TFormBorderStyle value);
    TFormStyle FormStyle() const { return FFormStyle; }
    void SetFormStyle(TFormStyle value);
    TPosition Position() const { return FPosition; }
    // Where the form first shows: as designed, where the window manager
    // puts it, or centred on the monitor that holds the main form or on the
    // main form itself. Set while the form shows, it places the form at once.
    void SetPosition(TPosition value);
    // Fits the client area to the visible controls, moving them so that
    // their bounding box starts at the client origin; works before the form
    // was ever shown.
    void SetAutoSize(bool value) override;
    bool VertScrollBarVisible() const { return FVertScrollBarVisible; }
    void SetVertScrollBarVisible(bool value) { FVertScrollBarVisible = value; }
    bool HorzScrollBarVisible() const { return FHorzScrollBarVisible; }
    void SetHorzScrollBarVisible(bool value) { FHorzScrollBarVisible = value; }
    bool OldCreateOrder() const { return FOldCreateOrder; }
    void SetOldCreateOrder(bool value) { FOldCreateOrder = value; }
    int PixelsPerInch() const { return FPixelsPerInch; }
    void SetPixelsPerInch(int value) { FPixelsPerInch = value; }
    int TextHeight() const { return FTextHeight; }
    void SetTextHeight(int value) { FTextHeight = value; }

    int ClientWidth() const override;
    int ClientHeight() const override;
    // A form keeps the client size set here, whatever frame the window
    // manager turns out to give it; Width and Height keep the outer size.
    void SetClientWidth(int value);
    void SetClientHeight(int value);
    void SetBounds(int left, int top, int width, int height) override;
    QWidget* ClientHandle() const override;

    // Raises the window above the others and makes it the active one.
    void BringToFront() override;
    bool Active() const;
    // The monitor that holds the most of the window.
    TMonitor Monitor() const;
    void Close();
    bool Showing() const override;
    // Shown, but not painted since: the application's idle moments wait.
    bool AwaitsPaint() const;

    TNotifyEvent OnCreate;
    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;
    TNotifyEvent OnShow;
    TCloseEvent OnClose;

    // What the description binds by name: handlers and component fields.
    TPublishedMembers& Published() { return FPublished; }
    // Builds this form's components from a description and runs OnCreate.
    // On an error the form is left without any of them and the error thrown.
    void LoadFromDescription(const std::string& text);

    bool HandleWindowEvent(QEvent* event);

protected:
    void DoCreate();
    QWidget* CreateWindowHandle(QWidget* parentWidget) override;
    void HandleCreated() override;
    void ApplyBoundsToHandle() override;
    void VisibleChanged() override;
    void ConstraintsChanged() override;
    void WndProc(TMessage& message) override;
    // Raises OnActivate or OnDeactivate.
    virtual void WMActivate(TMessage& message);
    // Runs OnClose, then hides the form or, for the main form, ends the program.
    virtual void WMClose(TMessage& message);

private:
    TFormWindow* Window() const;
    void RecreateFrame();
    // The frame widths of this window: the real ones once the window
    // manager has framed it, the expected ones for its style before.
    TRect Frame() const;
    bool Sizeable() const;
    void ApplySizeLimits();
    QSize InnerSize(int outerWidth, int outerHeight) const;
    bool PlacesItself() const;
    void PlaceByPosition();
    void TakeBoundsFromWindow();
    bool CorrectFrame(const TRect& frame);
    bool CorrectPlaceShownAt();
    int MenuHeight() const;
    void FitClientSizeSet();
    void ShowWindow();
    void StayAboveMainForm();

    TMainMenu* FMenu = nullptr;
    TWindowState FWindowState = wsNormal;
    TFormBorderStyle FBorderStyle = bsSizeable;
    TFormStyle FFormStyle = fsNormal;
    TPosition FPosition = poDesigned;
    bool FVertScrollBarVisible = true;
    bool FHorzScrollBarVisible = true;
    bool FOldCreateOrder = false;
    int FPixelsPerInch = 96;
    int FTextHeight = 13;
    bool FTakingBounds = false;
    bool FFramed = false; // the window manager has framed the window
    TRect FRealFrame;     // the frame it gave, once FFramed
    bool FShownBefore = false;
    std::optional<TPoint> FPlaceShownAt; // where a form shown again must come back, until it has
    bool FSizedByState = false;          // the window has been maximized or minimized
    bool FFittingClient = false;
    std::optional<int> FClientWidthSet;  // the width was last set as this client width
    std::optional<int> FClientHeightSet; // the height likewise
    TPublishedMembers FPublished;
};

// The form a control lies on, through its parents; null when it lies on none.
const TForm* GetParentForm(const TControl& control);
