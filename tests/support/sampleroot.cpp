/*
 * Builds a root that publishes three recording handlers under fixed names and registers the sample
 * kinds once. It loads a description through the loader together with those published handlers.
 */
#include "support/sampleroot.h"

#include <cctype>

#include "gui/description/componentkind.h"
#include "gui/description/descriptionloader.h"
#include "support/sampleleaf.h"

TSampleRoot::TSampleRoot(TComponent* owner) : TSampleBox(owner)
{
    // record makes a click handler that appends its own name and the sender to Calls.
    const auto record = [this](const char* handler) {
        return TNotifyEvent([this, handler](TObject* sender) { Calls.push_back({handler, sender}); });
    };
    FPublished.PublishHandler("LeafClick", record("LeafClick"));
    FPublished.PublishHandler("OtherClick", record("OtherClick"));
    FPublished.PublishHandler("KeyUpper", TKeyPressEvent([this](TObject* sender, TKeyChar& key) {
                                  Calls.push_back({"KeyUpper", sender});
                                  // Only keys below 128 go through std::toupper, so "a" becomes
                                  // "A" while wider characters pass unchanged.
                                  if (key < 128) key = static_cast<TKeyChar>(std::toupper(key));
                              }));
}

void TSampleRoot::RegisterKinds()
{
    // A function-local static runs its initializer once, so repeated calls do not register the
    // kinds twice. TSamplePart comes first because the other kinds name it as their base.
    static const bool registered = [] {
        TSamplePart::Register();
        TSampleBox::Register();
        TSampleLeaf::Register();
        TComponentKind::Register("TSampleRoot", "TSampleBox");
        return true;
    }();
    (void)registered;
}

void TSampleRoot::Load(const std::string& text) { TDescriptionLoader(*this, FPublished).Load(text); }
