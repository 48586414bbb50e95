/*
 * Each setter stores its value and then calls Note with the property's name, so the root's
 * Settings record the order a description applied them. Register tells the description reader each
 * property's name, type and setter.
 */
#include "support/sampleleaf.h"

#include <stdexcept>

#include "gui/description/componentkind.h"

void TSampleLeaf::SetCount(int value)
{
    // The check comes before storing, so a refused count keeps the old value and adds no note.
    if (value < 0) throw std::invalid_argument("a count cannot be negative");
    FCount = value;
    Note("Count");
}

void TSampleLeaf::SetChecked(bool value)
{
    FChecked = value;
    Note("Checked");
}

void TSampleLeaf::SetText(const std::string& value)
{
    FText = value;
    Note("Text");
}

void TSampleLeaf::SetShape(TSampleShape value)
{
    FShape = value;
    Note("Shape");
}

void TSampleLeaf::SetSides(TSampleSides value)
{
    FSides = value;
    Note("Sides");
}

void TSampleLeaf::SetLines(const std::vector<std::string>& value)
{
    FLines = value;
    Note("Lines");
}

void TSampleLeaf::SetData(const std::vector<std::uint8_t>& value)
{
    FData = value;
    Note("Data");
}

void TSampleLeaf::SetColor(TColor value)
{
    FColor = value;
    Note("Color");
}

void TSampleLeaf::SetBuddy(TSampleLeaf* value)
{
    FBuddy = value;
    Note("Buddy");
}

void TSampleLeaf::Register()
{
    // Registered as a kind built on TSamplePart, so it also takes that kind's Tag. Shape's names
    // map to single enum values and Sides' names map to their bit values. Lines and Data go
    // through lambdas that take the matching field of the property value, Data's by dereferencing
    // a pointer. The two events bind to the public handler fields.
    TComponentKind::Register<TSampleLeaf>("TSampleLeaf", "TSamplePart")
        .Integer("Count", &TSampleLeaf::SetCount)
        .Boolean("Checked", &TSampleLeaf::SetChecked)
        .String("Text", &TSampleLeaf::SetText)
        .Enum("Shape", {{"shRound", shRound}, {"shSquare", shSquare}, {"shStar", shStar}}, &TSampleLeaf::SetShape)
        .Set("Sides", {{"sdLeft", sdLeft}, {"sdTop", sdTop}, {"sdRight", sdRight}, {"sdBottom", sdBottom}},
             &TSampleLeaf::SetSides)
        .Custom<TSampleLeaf>("Lines", TPropertyType::Strings,
                             [](TSampleLeaf& leaf, const TPropertyValue& value) { leaf.SetLines(value.Lines); })
        .Custom<TSampleLeaf>("Data", TPropertyType::Binary,
                             [](TSampleLeaf& leaf, const TPropertyValue& value) { leaf.SetData(*value.Bytes); })
        .Color("Color", &TSampleLeaf::SetColor)
        .Reference("Buddy", &TSampleLeaf::SetBuddy)
        .Event("OnClick", &TSampleLeaf::OnClick)
        .Event("OnKey", &TSampleLeaf::OnKey);
}
