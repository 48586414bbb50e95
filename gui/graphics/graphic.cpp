/*
 * Stores transparency and calls OnChange only when the value actually changes.
 */
#include "gui/graphics/graphic.h"

void TGraphic::SetTransparent(bool value)
{
    if (value == FTransparent) return;
    FTransparent = value;
    Changed();
}

void TGraphic::Changed()
{
    if (OnChange) OnChange(this);
}
