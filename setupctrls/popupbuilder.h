#pragma once
#include "gui/core/geometry.h"
#include "gui/forms/monitor.h"

class TBoardHighlight;
class TPopupForm;
class TRadioPanel;

// Builds a circle's popup at its first opening: a tool window that takes in
// the circle's panel for good, or a small one when it has none, with the
// text box, the tour's buttons and the status bar below, placed where the
// description put the panel and kept on the monitor of the circle's window.
class TPopupBuilder {
public:
    explicit TPopupBuilder(TBoardHighlight& circle) : FCircle(circle) {}

    // The popup, owned by the circle; not yet shown.
    TPopupForm* Build() const;

private:
    // Sizes the popup around the panel and moves the panel into it; returns
    // where the panel stood on the main window.
    static TPoint TakeInPanel(TPopupForm& popup, TRadioPanel& panel);
    TPoint Place(TPoint panelPlace, const TMonitor& monitor) const;
    static void KeepOnMonitor(TPopupForm& popup, const TMonitor& monitor);
    // The monitor that holds the window the circle lies on.
    TMonitor HostMonitor() const;

    TBoardHighlight& FCircle;
};
