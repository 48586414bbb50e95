#include "support/samplebox.h"

#include <algorithm>

#include "gui/description/componentkind.h"

TSampleBox::~TSampleBox()
{
    // The children belong to the root, which may free them after this box.
    for (auto* child : FChildren) child->FParent = nullptr;
}

void TSampleBox::SetCaption(const std::string& value)
{
    FCaption = value;
    Note("Caption");
}

void TSampleBox::Register()
{
    TComponentKind::Register<TSampleBox>("TSampleBox", "TSamplePart").String("Caption", &TSampleBox::SetCaption);
}

void TSampleBox::RemoveChild(TSamplePart* child) { std::erase(FChildren, child); }
