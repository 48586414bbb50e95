// The description reader on plain components: no windows, no Qt.
#include <gtest/gtest.h>

#include <functional>

#include "gui/description/descriptionerror.h"
#include "support/sampleleaf.h"
#include "support/sampleroot.h"

namespace {

class DescriptionReader : public testing::Test {
protected:
    static void SetUpTestSuite() { TSampleRoot::RegisterKinds(); }

    template <class T> static T* Find(TSampleRoot& root, const char* name)
    {
        auto* component = dynamic_cast<T*>(root.FindComponent(name));
        EXPECT_NE(component, nullptr) << name;
        return component;
    }
};

std::vector<std::string> Names(const std::vector<TSamplePart*>& parts)
{
    std::vector<std::string> names;
    for (const auto* part : parts) names.push_back(part->Name());
    return names;
}

// First refers to Second, which comes later; Deep refers back to First.
const std::string kNested = "object Root: TSampleRoot\n"
                            "  Caption = 'root'\n"
                            "  object Outer: TSampleBox\n"
                            "    Caption = 'outer'\n"
                            "    object First: TSampleLeaf\n"
                            "      Text = 'one'\n"
                            "      Buddy = Second\n"
                            "      Count = 3\n"
                            "      OnClick = LeafClick\n"
                            "      OnKey = KeyUpper\n"
                            "    end\n"
                            "    object Inner: TSampleBox\n"
                            "      object Deep: TSampleLeaf\n"
                            "        Buddy = First\n"
                            "      end\n"
                            "    end\n"
                            "  end\n"
                            "  object Second: TSampleLeaf\n"
                            "    OnClick = OtherClick\n"
                            "    Checked = True\n"
                            "  end\n"
                            "end\n";

TEST_F(DescriptionReader, CreatesDepthFirstAndAppliesSettingsInOrderThenReferences)
{
    TSampleRoot root(nullptr);
    root.Load(kNested);
    std::vector<std::string> created;
    for (int i = 0; i < root.ComponentCount(); ++i) created.push_back(root.Components(i)->Name());
    EXPECT_EQ(created, (std::vector<std::string>{"Outer", "First", "Inner", "Deep", "Second"}));
    EXPECT_EQ(Names(root.Children()), (std::vector<std::string>{"Outer", "Second"}));
    EXPECT_EQ(Names(Find<TSampleBox>(root, "Outer")->Children()), (std::vector<std::string>{"First", "Inner"}));
    EXPECT_EQ(Names(Find<TSampleBox>(root, "Inner")->Children()), (std::vector<std::string>{"Deep"}));
    EXPECT_EQ(root.Settings, (std::vector<std::string>{"Root.Caption", "Outer.Caption", "First.Text", "First.Count",
                                                       "Second.Checked", "First.Buddy", "Deep.Buddy"}))
        << "every plain setting in the order written, the references once every record exists";
    EXPECT_EQ(Find<TSampleLeaf>(root, "First")->Buddy(), Find<TSampleLeaf>(root, "Second"));
    EXPECT_EQ(Find<TSampleLeaf>(root, "Deep")->Buddy(), Find<TSampleLeaf>(root, "First"));
    EXPECT_FALSE(root.Loading());
    for (int i = 0; i < root.ComponentCount(); ++i) EXPECT_FALSE(root.Components(i)->Loading());
}

TEST_F(DescriptionReader, BindsEachEventToTheHandlerItNames)
{
    TSampleRoot root(nullptr);
    root.Load(kNested);
    auto* first = Find<TSampleLeaf>(root, "First");
    auto* second = Find<TSampleLeaf>(root, "Second");
    EXPECT_TRUE(root.Calls.empty()) << "binding calls nothing";
    first->OnClick(first);
    second->OnClick(second);
    TKeyChar key = u'q';
    first->OnKey(first, key);
    EXPECT_EQ(root.Calls,
              (std::vector<TSampleRoot::TCall>{{"LeafClick", first}, {"OtherClick", second}, {"KeyUpper", first}}));
    EXPECT_EQ(key, u'Q');
    EXPECT_FALSE(Find<TSampleLeaf>(root, "Deep")->OnClick) << "an event the description leaves out stays unbound";
}

struct TValueCase {
    const char* setting;
    std::function<void(const TSampleLeaf&)> check;
};

const TValueCase kValues[] = {
    {"Count = 42", [](const TSampleLeaf& l) { EXPECT_EQ(l.Count(), 42); }},
    {"Checked = true", [](const TSampleLeaf& l) { EXPECT_TRUE(l.Checked()); }},
    {"Text = 'It''s' + ' joined'", [](const TSampleLeaf& l) { EXPECT_EQ(l.Text(), "It's joined"); }},
    {"Shape = SHSTAR", [](const TSampleLeaf& l) { EXPECT_EQ(l.Shape(), shStar); }},
    {"Sides = [sdLeft, sdBottom]", [](const TSampleLeaf& l) { EXPECT_EQ(l.Sides(), sdLeft | sdBottom); }},
    {"Sides = []", [](const TSampleLeaf& l) { EXPECT_EQ(l.Sides(), 0u); }},
    {"Lines = ('a' 'b' + 'c')",
     [](const TSampleLeaf& l) {
         EXPECT_EQ(l.Lines(), (std::vector<std::string>{"a", "bc"}));
     }},
    {"Data = {00ff\n  10}",
     [](const TSampleLeaf& l) {
         EXPECT_EQ(l.Data(), (std::vector<std::uint8_t>{0x00, 0xFF, 0x10}));
     }},
    {"Color = clRed", [](const TSampleLeaf& l) { EXPECT_EQ(l.Color(), clRed); }},
    {"Color = 65535", [](const TSampleLeaf& l) { EXPECT_EQ(l.Color(), clYellow); }},
    {"Tag = -5", [](const TSampleLeaf& l) { EXPECT_EQ(l.Tag(), -5); }}, // lent by the kind it is built on
};

TEST_F(DescriptionReader, ReadsEveryTypeOfPropertyThroughItsSetter)
{
    for (const auto& c : kValues) {
        SCOPED_TRACE(c.setting);
        TSampleRoot root(nullptr);
        root.Load(std::string("object Root: TSampleRoot\n  object Leaf: TSampleLeaf\n    ") + c.setting +
                  "\n  end\nend\n");
        c.check(*Find<TSampleLeaf>(root, "Leaf"));
    }
}

// A root that needs two of the components as its fields.
struct TRootWithFields {
    TSampleRoot root{nullptr};
    TSampleLeaf* Deep = nullptr;
    TSampleBox* Inner = nullptr;
    TRootWithFields()
    {
        root.Published().PublishField("Deep", Deep);
        root.Published().PublishField("Inner", Inner);
    }
};

struct TBadCase {
    const char* what;
    std::string from, to; // replaced in kNested
    const char* message;
};

const TBadCase kBad[] = {
    {"unknown kind", "Inner: TSampleBox", "Inner: TNoSuchBox", "line 12, component 'Inner': unknown kind 'TNoSuchBox'"},
    {"a kind that lends properties only", "Inner: TSampleBox", "Inner: TSamplePart",
     "line 12, component 'Inner': unknown kind 'TSamplePart'"},
    {"root of another kind", "Root: TSampleRoot", "Root: TSampleBox",
     "line 1, component 'Root': the description is of a TSampleBox, not of a TSampleRoot"},
    {"duplicate name", "Deep: TSampleLeaf", "First: TSampleLeaf",
     "line 13, component 'First': the name is already in use"},
    {"the root's name again", "Deep: TSampleLeaf", "root: TSampleLeaf",
     "line 13, component 'root': the name is already in use"},
    {"a leaf holding a part", "Inner: TSampleBox", "Inner: TSampleLeaf",
     "line 13, component 'Deep': 'Inner' cannot hold components"},
    {"unknown property", "Text = 'one'", "Txet = 'one'",
     "line 6, component 'First', property 'Txet': unknown property"},
    {"unknown property of the root", "Caption = 'root'", "Colour = clRed",
     "line 2, component 'Root', property 'Colour': unknown property"},
    {"integer as a string", "Count = 3", "Count = '3'",
     "line 8, component 'First', property 'Count': expected an integer, found a string"},
    {"integer out of range", "Count = 3", "Count = 9999999999",
     "line 8, component 'First', property 'Count': the value 9999999999 is out of range"},
    {"refused by the setter", "Count = 3", "Count = -1",
     "line 8, component 'First', property 'Count': a count cannot be negative"},
    {"boolean as a number", "Checked = True", "Checked = 1",
     "line 20, component 'Second', property 'Checked': expected True or False, found an integer"},
    {"string as an identifier", "Text = 'one'", "Text = one",
     "line 6, component 'First', property 'Text': expected a string, found an identifier"},
    {"unknown enum value", "Text = 'one'", "Shape = shOval",
     "line 6, component 'First', property 'Shape': unknown value 'shOval'"},
    {"unknown set member", "Text = 'one'", "Sides = [sdLeft, sdMiddle]",
     "line 6, component 'First', property 'Sides': unknown set member 'sdMiddle'"},
    {"set without brackets", "Text = 'one'", "Sides = sdLeft",
     "line 6, component 'First', property 'Sides': expected a set [ ... ], found an identifier"},
    {"lines as one string", "Text = 'one'", "Lines = 'a'",
     "line 6, component 'First', property 'Lines': expected a list of strings ( ... ), found a string"},
    {"binary as a string", "Text = 'one'", "Data = '00'",
     "line 6, component 'First', property 'Data': expected binary data { ... }, found a string"},
    {"unknown colour", "Text = 'one'", "Color = clPuce",
     "line 6, component 'First', property 'Color': unknown colour 'clPuce'"},
    {"colour out of range", "Text = 'one'", "Color = 4294967296",
     "line 6, component 'First', property 'Color': colour out of range"},
    {"reference as a string", "Buddy = Second", "Buddy = 'Second'",
     "line 7, component 'First', property 'Buddy': expected a component name, found a string"},
    {"reference to nothing", "Buddy = Second", "Buddy = Nobody",
     "line 7, component 'First', property 'Buddy': no component named 'Nobody'"},
    {"reference to the wrong kind", "Buddy = Second", "Buddy = Outer",
     "line 7, component 'First', property 'Buddy': 'Outer' is a TSampleBox, which this property cannot refer to"},
    {"event as a string", "OnClick = LeafClick", "OnClick = 'LeafClick'",
     "line 9, component 'First', property 'OnClick': expected a handler name, found a string"},
    {"unknown handler", "OnClick = OtherClick", "OnClick = OtherClicked",
     "line 19, component 'Second', property 'OnClick': no handler named 'OtherClicked'"},
    {"handler of another signature", "OnKey = KeyUpper", "OnKey = LeafClick",
     "line 10, component 'First', property 'OnKey': handler 'LeafClick' does not take this event's arguments"},
    {"missing field", "Inner: TSampleBox", "Middle: TSampleBox",
     "line 1, component 'Inner': the window needs this component, and the description has none"},
    {"field of another kind", "Deep: TSampleLeaf\n        Buddy = First\n", "Deep: TSampleBox\n",
     "line 1, component 'Deep': the window needs another kind than TSampleBox"},
    {"malformed text", "Count = 3", "Count = 3 3", "line 8, component 'First': expected a property name or 'object'"},
};

TEST_F(DescriptionReader, NamesLineComponentAndPropertyOfErrorsAndLeavesNothingBehind)
{
    for (const auto& c : kBad) {
        SCOPED_TRACE(c.what);
        std::string text = kNested;
        const auto at = text.find(c.from);
        ASSERT_NE(at, std::string::npos);
        text.replace(at, c.from.size(), c.to);
        TRootWithFields f;
        try {
            f.root.Load(text);
            ADD_FAILURE() << "no error";
        } catch (const TDescriptionError& error) {
            EXPECT_EQ(std::string(error.what()).find("board description, " + std::string(c.message)), 0u)
                << error.what();
        }
        EXPECT_EQ(f.root.ComponentCount(), 0);
        EXPECT_TRUE(f.root.Children().empty());
        EXPECT_EQ(f.Deep, nullptr);
        EXPECT_EQ(f.Inner, nullptr);
        EXPECT_FALSE(f.root.Loading()) << "the root is not left half loaded";
    }
}

TEST_F(DescriptionReader, FillsTheRootsFieldsWhenAllIsWell)
{
    TRootWithFields f;
    f.root.Load(kNested);
    EXPECT_EQ(f.Deep, f.root.FindComponent("Deep"));
    EXPECT_EQ(f.Inner, f.root.FindComponent("Inner"));
}

} // namespace
