#pragma once
#include <string>

#include "gui/core/component.h"

class TSampleBox;
class TSampleRoot;

// The common part of the sample kinds, plain components that let the
// description reader be tested and fuzzed without windows or Qt: a place
// inside a box, and a note to the root of every setting applied.
class TSamplePart : public TComponent {
public:
    explicit TSamplePart(TComponent* owner) : TComponent(owner) {}
    ~TSamplePart() override;

    TSampleBox* Parent() const { return FParent; }
    void SetParent(TSampleBox* value);
    // A part stands only inside a box; the root is one.
    void SetParentComponent(TComponent* parent) override;

    static void Register();

protected:
    // Tells the root that the setting "Name.property" went through its setter.
    void Note(const std::string& property);

private:
    friend class TSampleBox;
    TSampleBox* FParent = nullptr;
};
