#pragma once
#include "gui/controls/graphiccontrol.h"
#include "gui/core/borderstyle.h"
#include "gui/graphics/bitmap.h"

enum TOrientationType : unsigned char { otUp, otDown, otLeft, otRight };

// A two-pin jumper as the user sees it on the card: an open header (a grey
// body with two yellow pins) or one covered by its cap. A click toggles it;
// on a radio panel with RadioEnabled the panel then opens the others. Tab
// reaches it, and Space then toggles it as a click does.
class TTwoJumper : public TGraphicControl {
public:
    explicit TTwoJumper(TComponent* owner);

    bool Closed() const { return FClosed; }
    void SetClosed(bool value);
    TColor BaseColor() const { return FBaseColor; }
    void SetBaseColor(TColor value);
    TColor PinColor() const { return FPinColor; }
    void SetPinColor(TColor value);
    TColor JumperColor() const { return FJumperColor; }
    void SetJumperColor(TColor value);
    TOrientationType Orientation() const { return FOrientation; }
    void SetOrientation(TOrientationType value);
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle value);

    // What screen readers call the jumper goes before the caption of the
    // label beside it: "IRQ " where the labels give only the line's number.
    const std::string& NamePrefix() const { return FNamePrefix; }
    void SetNamePrefix(const std::string& value) { FNamePrefix = value; }

    // To screen readers a jumper is a check box, checked when closed, named
    // after the label on its row; its toggle is a click.
    TAccessibleRole AccessibleRole() const override { return arCheckBox; }
    std::string AccessibleName() const override;
    std::optional<bool> AccessibleChecked() const override { return FClosed; }

    bool SwapPending() const { return FSwapPending; }
    bool PaintedOnce() const { return FPaintedOnce; }

protected:
    void Paint() override;
    void Click() override;

private:
    void DrawUpright();
    void Turn();
    const TControl* RowLabel() const;

    bool FClosed = false;
    TColor FBaseColor = clGray;
    TColor FPinColor = clYellow;
    TColor FJumperColor = clMaroon;
    TOrientationType FOrientation = otUp;
    TBorderStyle FBorderStyle = bsSingle;
    TBitmap FDrawBuffer;       // the jumper drawn upright
    TBitmap FTurnBuffer;       // the drawing turned to the orientation
    bool FSwapPending = false; // a quarter turn happened since the last paint
    bool FPaintedOnce = false;
    std::string FNamePrefix;
};
