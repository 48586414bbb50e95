#pragma once
#include <string>
#include <vector>

#include "gui/controls/wincontrol.h"

enum TStatusPanelBevel : unsigned char { pbNone, pbLowered, pbRaised };

// One field of a status bar. The last panel takes the rest of the bar.
struct TStatusPanel {
    std::string Text;
    int Width = 50;
    TStatusPanelBevel Bevel = pbLowered;
};

// A bar of text fields, normally along the bottom of a window.
class TStatusBar : public TWinControl {
public:
    explicit TStatusBar(TComponent* owner);

    int PanelCount() const { return static_cast<int>(FPanels.size()); }
    TStatusPanel& Panels(int index) { return FPanels.at(static_cast<std::size_t>(index)); }
    // Adds a panel at the end and returns it; change it, then Invalidate.
    TStatusPanel& AddPanel();

protected:
    void Paint() override;

private:
    TRect PanelRect(int index) const;

    std::vector<TStatusPanel> FPanels;
};
