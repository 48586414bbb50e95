/*
 * Declares the sample leaf: a getter and setter for each property type a description can set, two
 * public fields that hold handlers, and defaults that stay in place when a description leaves a
 * property out.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "gui/core/color.h"
#include "gui/core/events.h"
#include "support/samplepart.h"

enum TSampleShape : unsigned char { shRound, shSquare, shStar };
// Sides are bit flags worth 1, 2, 4 and 8, so a set of them is their OR: left with bottom gives 9.
// TSampleSides is plain unsigned so it can hold such a mix.
enum TSampleSide : unsigned { sdLeft = 1, sdTop = 2, sdRight = 4, sdBottom = 8 };
using TSampleSides = unsigned;

// A sample kind that holds nothing, with a property of every type a
// description can set.
class TSampleLeaf : public TSamplePart {
public:
    explicit TSampleLeaf(TComponent* owner) : TSamplePart(owner) {}

    int Count() const { return FCount; }
    // A count below 0 is refused with an error.
    void SetCount(int value);
    bool Checked() const { return FChecked; }
    void SetChecked(bool value);
    const std::string& Text() const { return FText; }
    void SetText(const std::string& value);
    TSampleShape Shape() const { return FShape; }
    void SetShape(TSampleShape value);
    TSampleSides Sides() const { return FSides; }
    void SetSides(TSampleSides value);
    const std::vector<std::string>& Lines() const { return FLines; }
    void SetLines(const std::vector<std::string>& value);
    const std::vector<std::uint8_t>& Data() const { return FData; }
    void SetData(const std::vector<std::uint8_t>& value);
    TColor Color() const { return FColor; }
    void SetColor(TColor value);
    TSampleLeaf* Buddy() const { return FBuddy; }
    void SetBuddy(TSampleLeaf* value);

    // The reader stores the published handlers it binds by name in these fields.
    TNotifyEvent OnClick;
    TKeyPressEvent OnKey;

    static void Register();

private:
    int FCount = 0;
    bool FChecked = false;
    std::string FText;
    TSampleShape FShape = shRound;
    // Sides starts as sdTop alone, value 2, rather than as an empty set.
    TSampleSides FSides = sdTop;
    std::vector<std::string> FLines;
    std::vector<std::uint8_t> FData;
    TColor FColor = clBlack;
    // Buddy is a pointer the leaf does not own, null until a description's reference sets it.
    TSampleLeaf* FBuddy = nullptr;
};
