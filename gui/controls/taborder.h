#pragma once
#include <vector>

class TControl;
class TWinControl;

// The order in which Tab and Shift+Tab walk through a window: each windowed
// control, then what it holds, its windowed children by their tab order
// and then its windowless controls, by default from top to bottom (left to
// right on one row). The walk stops at the controls that can take the focus now.
class TTabOrder {
public:
    explicit TTabOrder(TWinControl& window);

    // The control that takes the focus after `from` (before it, going
    // back), round the end of the window; null when no control can take
    // the focus. `from` is any control of the window, the window included.
    TControl* Next(const TControl* from, bool forward) const;

private:
    void Add(TWinControl& container);
    static bool Stops(const TControl& control);

    std::vector<TControl*> FControls; // every control on the walk, stop or not
};
