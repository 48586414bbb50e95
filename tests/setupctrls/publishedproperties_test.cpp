#include <gtest/gtest.h>

#include "gui/description/componentkind.h"
#include "setupctrls/boardimage.h"

namespace {

// What a description may set on each setup control: exactly the properties
// the control publishes, its own and those it takes over from its base.
struct TPublishedCase {
    const char* kind;
    const char* property;
    bool published;
};

const TPublishedCase kCases[] = {
    {"TRadioPanel", "FinalAnchors", true},
    {"TRadioPanel", "Anchors", false}, // FinalAnchors takes its place
    {"TRadioPanel", "Caption", false},
    {"TRadioPanel", "Font.Name", false}, // the panel always uses its parent's font
    {"TRadioPanel", "ParentFont", true},
    {"TRadioPanel", "Color", true},
    {"TRadioPanel", "BevelOuter", true},
    {"TRadioPanel", "Constraints.MinWidth", true},
    {"TRadioPanel", "TabOrder", true},
    {"TRadioPanel", "OnEnter", true},
    {"TRadioPanel", "OnCanResize", true},
    {"TRadioPanel", "OnConstrainedResize", true},
    {"TBoardImage", "Picture", true},
    {"TBoardImage", "Anchors", true},
    {"TBoardImage", "OnDblClick", true},
    {"TBoardImage", "Color", false}, // no colour, caption or bevel
    {"TBoardImage", "BevelOuter", false},
    {"TBoardImage", "Caption", false},
    {"TBoardImage", "TabOrder", false},
    {"TBoardImage", "OnEnter", false},
    {"TBoardImage", "OnCanResize", false},
    {"TBoardHighlight", "Title", true},
    {"TBoardHighlight", "Constraints.MaxWidth", true},
    {"TBoardHighlight", "OnMouseUp", true},
    {"TBoardHighlight", "Cursor", false},
    {"TBoardHighlight", "Hint", false},
    {"TBoardHighlight", "OnDblClick", false},
    {"TTwoJumper", "Closed", true},
    {"TTwoJumper", "Cursor", true},
    {"TTwoJumper", "Anchors", true},
    {"TTwoJumper", "HelpContext", false},
    {"TTwoJumper", "OnDblClick", false},
    {"TSetupSupporter", "CallHow", true},
    {"TSetupSupporter", "Left", false},
};

TEST(SetupControlKinds, PublishExactlyTheirOwnAndTheChosenInheritedProperties)
{
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::string(c.kind) + "." + c.property);
        const auto* kind = TComponentKind::Find(c.kind);
        ASSERT_NE(kind, nullptr);
        EXPECT_EQ(kind->FindProperty(c.property) != nullptr, c.published);
    }
}

TEST(SetupControlKinds, PublishingAPropertyNoBaseDefinesIsAProgrammingError)
{
    auto& kind = TComponentKind::Register<TBoardImage>("TMisregisteredImage", "TCustomPanel");
    EXPECT_THROW(kind.PublishInherited({"Left", "NoSuchProperty"}), std::logic_error);
    EXPECT_NO_THROW(kind.PublishInherited({"Left", "Constraints"}));
}

// A class derived from a partner class without a word about its name.
class TDerivedBoardImage : public TBoardImage {
public:
    using TBoardImage::TBoardImage;
};

TEST(SetupControlKinds, ADerivedClassAnswersItsOwnClassName)
{
    TBoardImage image(nullptr);
    TDerivedBoardImage derived(nullptr);
    EXPECT_EQ(image.ClassName(), "TBoardImage");
    EXPECT_EQ(derived.ClassName(), "TDerivedBoardImage") << "it never passes for its base";
}

} // namespace
