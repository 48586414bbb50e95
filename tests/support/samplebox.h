#pragma once
#include <string>
#include <vector>

#include "support/samplepart.h"

// A sample kind that holds other parts, in the order they were placed in it.
class TSampleBox : public TSamplePart {
public:
    explicit TSampleBox(TComponent* owner) : TSamplePart(owner) {}
    ~TSampleBox() override;

    const std::vector<TSamplePart*>& Children() const { return FChildren; }
    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& value);

    static void Register();

private:
    friend class TSamplePart;
    void InsertChild(TSamplePart* child) { FChildren.push_back(child); }
    void RemoveChild(TSamplePart* child);

    std::vector<TSamplePart*> FChildren;
    std::string FCaption;
};
