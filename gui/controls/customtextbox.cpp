/*
 * Holds the options that all multi-line text boxes share and applies them to their Qt widget. Each
 * setter stores its value and applies every option again. Before the handle exists, ApplyOptions
 * does nothing, and HandleCreated later applies the contents, the options and the colour together.
 */
#include "gui/controls/customtextbox.h"

#include <QAbstractScrollArea>

#include "gui/graphics/qtcolor.h"

TCustomTextBox::TCustomTextBox(TComponent* owner) : TWinControl(owner)
{
    SetBounds(0, 0, 185, 89);
    SetTabStop(true);
}

void TCustomTextBox::SetReadOnly(bool value)
{
    // There is no test for change, so each call applies all options again.
    FReadOnly = value;
    ApplyOptions();
}

void TCustomTextBox::SetScrollBars(TScrollStyle value)
{
    FScrollBars = value;
    ApplyOptions();
}

void TCustomTextBox::SetWordWrap(bool value)
{
    FWordWrap = value;
    ApplyOptions();
}

void TCustomTextBox::HandleCreated()
{
    ShowContents();
    ApplyOptions();
    SetBaseColor(*ExistingHandle(), Color());
}

// Shows exactly the bars the style names, whether the text needs them or not.
void TCustomTextBox::ApplyOptions()
{
    // The handle is taken to be a Qt scroll area, as every multi-line text box is.
    auto* area = static_cast<QAbstractScrollArea*>(ExistingHandle());
    if (!area) return;
    ApplyReadOnlyAndWrap();
    const bool vertical = FScrollBars == ssVertical || FScrollBars == ssBoth;
    const bool horizontal = FScrollBars == ssHorizontal || FScrollBars == ssBoth;
    area->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    area->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void TCustomTextBox::ColorChanged()
{
    // The colour goes to the widget itself, which paints its own background.
    if (auto* box = ExistingHandle()) SetBaseColor(*box, Color());
    TWinControl::ColorChanged();
}
