#include "setupctrls/popupbuilder.h"

#include <algorithm>

#include "gui/controls/wincontrol.h"
#include "gui/forms/form.h"
#include "gui/forms/screen.h"
#include "setupctrls/boardhighlight.h"
#include "setupctrls/boardimage.h"
#include "setupctrls/popupform.h"
#include "setupctrls/radiopanel.h"

namespace {

// The popup's measures: the text box's height without a panel, the rows
// between the panel and the text box and from there to the status bar's
// top, the status bar, the smallest outer size, and the gap under the board
// image for a popup without a panel.
constexpr int kNoPanelMemoHeight = 58;
constexpr int kPanelToButtons = 32;
constexpr int kButtonsAndStatus = 64;
constexpr int kStatusHeight = 19;
constexpr int kLeastPopupWidth = 194;
constexpr int kLeastPopupHeight = 122;
constexpr int kBelowBoard = 38;

} // namespace

TPopupForm* TPopupBuilder::Build() const
{
    auto* popup = new TPopupForm(&FCircle);
    popup->SetHorzScrollBarVisible(false);
    popup->SetVertScrollBarVisible(false);
    popup->SetBorderStyle(bsSizeToolWin);
    popup->SetFormStyle(fsStayOnTop);
    TRadioPanel* panel = FCircle.RadioPanel();
    TPoint panelPlace{0, 0};
    if (panel) panelPlace = TakeInPanel(*popup, *panel);
    else popup->SetBounds(0, 0, kLeastPopupWidth, kNoPanelMemoHeight + kButtonsAndStatus + kStatusHeight);
    popup->SetCaption(FCircle.PlainTitle());
    // The panel takes the focus as the popup opens: screen readers name it
    // after what the popup is about.
    if (panel) panel->SetAccessibleName(FCircle.PlainTitle());
    popup->SetBounds(0, 0, std::max(kLeastPopupWidth, popup->Width()), std::max(kLeastPopupHeight, popup->Height()));
    popup->SetConstraints({popup->Width(), popup->Height(), 0, 0});
    popup->SetTag(FCircle.HighlightType());
    popup->SetPosition(poDesigned);
    const TMonitor monitor = HostMonitor();
    const TPoint place = Place(panelPlace, monitor);
    popup->SetBounds(place.X, place.Y, popup->Width(), popup->Height());
    popup->BuildControls(panel ? &panel->Lines() : nullptr, panel ? panel->MemoHeight() : kNoPanelMemoHeight);
    KeepOnMonitor(*popup, monitor);
    return popup;
}

TPoint TPopupBuilder::TakeInPanel(TPopupForm& popup, TRadioPanel& panel)
{
    popup.OnActivate = panel.OnActivate;
    popup.OnDeactivate = panel.OnDeactivate;
    const TPoint panelPlace{panel.Left(), panel.Top()};
    panel.SetBounds(0, 0, panel.Width(), panel.Height());
    panel.SetVisible(true);
    popup.SetClientWidth(panel.Width());
    popup.SetClientHeight(panel.Height() + kPanelToButtons + panel.MemoHeight() + kStatusHeight);
    // The panel moves into its popup for good.
    panel.SetParent(&popup);
    panel.SetAnchors(panel.FinalAnchors());
    panel.SetPlaced(true);
    return panelPlace;
}

// The popup opens where the description put the panel on the main window,
// moved as far as the board image moved when it centred itself; without a
// panel, just below the board image. The values are places on the monitor
// that holds the main window, counted from its corner: the window's own
// place, caption and menu bar are not added.
TPoint TPopupBuilder::Place(TPoint panelPlace, const TMonitor& monitor) const
{
    const TWinControl* board = FCircle.Parent();
    if (!board) return {monitor.Left() + panelPlace.X, monitor.Top() + panelPlace.Y};
    TPoint shift{0, 0};
    if (board->ClassName() == "TBoardImage") {
        const auto* image = static_cast<const TBoardImage*>(board);
        shift = {image->DesignLeft() - panelPlace.X, image->DesignTop() - panelPlace.Y};
    }
    if (!FCircle.RadioPanel()) shift = {0, -(board->Height() + kBelowBoard)};
    return {monitor.Left() + board->Left() - shift.X, monitor.Top() + board->Top() - shift.Y};
}

// Moved in across the near edge, or back until its far edge touches the
// monitor's; a popup larger than the monitor is not corrected further.
void TPopupBuilder::KeepOnMonitor(TPopupForm& popup, const TMonitor& monitor)
{
    const auto inside = [](int start, int size, int low, int high) {
        if (start < low) return low;
        return start + size > high ? high - size : start;
    };
    const TRect& edges = monitor.BoundsRect();
    popup.SetBounds(inside(popup.Left(), popup.Width(), edges.Left, edges.Right),
                    inside(popup.Top(), popup.Height(), edges.Top, edges.Bottom), popup.Width(), popup.Height());
}

TMonitor TPopupBuilder::HostMonitor() const
{
    const TForm* window = GetParentForm(FCircle);
    return window ? window->Monitor() : Screen->PrimaryMonitor();
}
