#pragma once
#include "gui/graphics/bitmap.h"
#include "gui/controls/graphiccontrol.h"

class TRadioPanel;

enum THighlightType : unsigned char { htOptions, htSettings, htCalibration };

// The translucent ring that marks one spot of the board picture. Its kind
// gives its colour and the menu it joins; resting the mouse on it opens its
// popup, and a click pins that popup.
class TBoardHighlight : public TGraphicControl {
public:
    explicit TBoardHighlight(TComponent* owner);

    bool CreatePopup() const { return FCreatePopup; }
    void SetCreatePopup(bool value) { FCreatePopup = value; }
    THighlightType HighlightType() const { return FHighlightType; }
    void SetHighlightType(THighlightType value);
    TRadioPanel* RadioPanel() const { return FRadioPanel; }
    // Refused silently when another circle on the same board image, not
    // linked with this one, already holds the panel.
    void SetRadioPanel(TRadioPanel* value);
    const std::string& Title() const { return FTitle; }
    void SetTitle(const std::string& value);

    TColor CircleColor() const { return FCircleColor; }
    float IdleLevel() const { return FIdleLevel; }
    float LitLevel() const { return FLitLevel; }
    float GlintLevel() const { return FGlintLevel; }

    // Blends the ring into an image that already holds the background: a
    // faint fill inside, a ring peaking at 0.875 of the way to the edge of
    // the inscribed ellipse, with a white core when it glints. Every stored
    // step is rounded to single precision, as the looks were first defined.
    static void RenderRing(TBitmap& image, int width, int height, TColor color, float level, bool glint);
    // "&Base Address" → "Base Address".
    static std::string StripAmpersands(const std::string& text);
    // "&Base Address" → "BaseAddress"; "PPI &0 Connector" → "PPI0Connector".
    static std::string MakeIdentifier(const std::string& text);

    // The pointer's arrival and departure, and the click; the board image
    // drives them directly for the guided tour.
    void CMMouseEnter(TMessage& message) override;
    void CMMouseLeave(TMessage& message) override;
    void Click() override;

private:
    bool FCreatePopup = true;
    THighlightType FHighlightType = htOptions;
    TRadioPanel* FRadioPanel = nullptr;
    std::string FTitle;
    TColor FCircleColor = clBlue;
    float FIdleLevel = 0;
    float FLitLevel = 0;
    float FGlintLevel = 0;
    TBitmap FIdleImage;
    TBitmap FLitImage;
    TBitmap FGlintImage;
};
