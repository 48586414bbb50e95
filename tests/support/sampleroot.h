#pragma once
#include <string>
#include <vector>

#include "gui/description/publishedmembers.h"
#include "support/samplebox.h"

// The root of a sample description, in the place of a window: it publishes
// handlers that record their calls, keeps the notes of applied settings, and
// reads its description.
class TSampleRoot : public TSampleBox {
public:
    struct TCall {
        std::string Handler;
        TObject* Sender;
        bool operator==(const TCall&) const = default;
    };

    explicit TSampleRoot(TComponent* owner);

    // Makes the description reader know the sample kinds.
    static void RegisterKinds();

    TPublishedMembers& Published() { return FPublished; }
    void Load(const std::string& text);

    // "Name.Property" for every setting, in the order the setters ran.
    std::vector<std::string> Settings;
    std::vector<TCall> Calls;

private:
    TPublishedMembers FPublished;
};
