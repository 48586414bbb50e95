#include "gui/controls/taborder.h"

#include <algorithm>

#include "gui/controls/graphiccontrol.h"
#include "gui/controls/wincontrol.h"

TTabOrder::TTabOrder(TWinControl& window) { Add(window); }

void TTabOrder::Add(TWinControl& container)
{
    FControls.push_back(&container);
    for (auto* child : container.WindowedChildrenInTabOrder()) Add(*child);
    const auto windowless = container.GraphicChildrenInTabOrder();
    FControls.insert(FControls.end(), windowless.begin(), windowless.end());
}

bool TTabOrder::Stops(const TControl& control)
{
    if (auto* graphic = dynamic_cast<const TGraphicControl*>(&control)) return graphic->CanFocus();
    const auto& windowed = static_cast<const TWinControl&>(control);
    return windowed.TabStop() && windowed.CanFocus();
}

TControl* TTabOrder::Next(const TControl* from, bool forward) const
{
    const int count = static_cast<int>(FControls.size());
    const auto found = std::find(FControls.begin(), FControls.end(), from);
    // A control of another window walks from this window's start.
    const int start = found == FControls.end() ? 0 : static_cast<int>(found - FControls.begin());
    for (int step = 1; step <= count; ++step) {
        const int index = ((start + (forward ? step : -step)) % count + count) % count;
        if (Stops(*FControls[index])) return FControls[index];
    }
    return nullptr;
}
