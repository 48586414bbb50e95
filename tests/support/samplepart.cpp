/*
 * Keeps a part's entry in its box's child list in step with its parent pointer. Also reports each
 * applied setting to the nearest TSampleRoot up the owner chain.
 */
#include "support/samplepart.h"

#include <stdexcept>

#include "gui/description/componentkind.h"
#include "support/samplebox.h"
#include "support/sampleroot.h"

TSamplePart::~TSamplePart() { SetParent(nullptr); }

void TSamplePart::SetParent(TSampleBox* value)
{
    // Returning early keeps a repeat of the same box from moving the part to the end of that box's
    // list.
    if (value == FParent) return;
    if (FParent) FParent->RemoveChild(this);
    FParent = value;
    if (FParent) FParent->InsertChild(this);
}

void TSamplePart::SetParentComponent(TComponent* parent)
{
    auto* box = dynamic_cast<TSampleBox*>(parent);
    // A parent that is not a box, a leaf for instance, is refused with an error that names it.
    if (!box) throw std::invalid_argument("'" + parent->Name() + "' cannot hold components");
    SetParent(box);
}

void TSamplePart::Register()
{
    // Lends its properties to the kinds built on it; none is made of it alone.
    TComponentKind::Register("TSamplePart", "").Integer("Tag", &TComponent::SetTag);
}

void TSamplePart::Note(const std::string& property)
{
    // The part itself is tried first, so a root notes its own settings. A part with no root above
    // it notes nothing.
    for (TComponent* component = this; component; component = component->Owner())
        if (auto* root = dynamic_cast<TSampleRoot*>(component)) {
            root->Settings.push_back(Name() + "." + property);
            return;
        }
}
