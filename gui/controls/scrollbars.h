#pragma once
// Scroll bars of the layer's text boxes; for the layer's own Qt code only.
#include <QAbstractScrollArea>

#include "gui/controls/memo.h"

// Shows exactly the bars the style names, whether the text needs them or not.
inline void SetScrollBarPolicies(QAbstractScrollArea& area, TScrollStyle style)
{
    const bool vertical = style == ssVertical || style == ssBoth;
    const bool horizontal = style == ssHorizontal || style == ssBoth;
    area.setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    area.setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}
