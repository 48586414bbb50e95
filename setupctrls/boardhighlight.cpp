#include "setupctrls/boardhighlight.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>

#include "gui/controls/wincontrol.h"
#include "gui/core/rounding.h"
#include "setupctrls/radiopanel.h"

namespace {

struct TKindLook {
    TColor Color;
    float Idle, Lit, Glint;
};

const TKindLook* LookOf(THighlightType type)
{
    static const TKindLook looks[] = {
        {RGB(0, 0, 255), 0.25f, 0.5f, 1.0f},    // options: blue, information only
        {RGB(255, 255, 0), 0.5f, 0.75f, 1.0f},  // settings: yellow, jumpers to set
        {RGB(255, 0, 0), 0.5f, 0.75f, 1.0f},    // calibration: red
    };
    return type <= htCalibration ? &looks[type] : nullptr;
}

// The weight of the ring's colour at a point whose squared distance from
// the centre, in units of the inscribed ellipse, is d (d < 1).
struct TRingWeight {
    float Weight;
    bool White;  // the glint's core: blend towards white instead of the background
};

TRingWeight RingWeight(float d, bool glint)
{
    // Inside the ring a faint fill that the glint leaves alone.
    if (static_cast<double>(d) < 0.5929) return {0.16f, false};
    const float root = static_cast<float>(std::sqrt(static_cast<double>(d)));
    float w = static_cast<float>(1.0 - std::fabs(static_cast<double>(root) - 0.875) * 8.0);
    if (!glint) return {w, false};
    w = static_cast<float>(static_cast<double>(w) * 2.0);
    if (w <= 1.0f) return {w, false};
    return {static_cast<float>(2.0 - static_cast<double>(w)), true};
}

bool IsIdentStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool IsIdentChar(char c) { return IsIdentStart(c) || std::isdigit(static_cast<unsigned char>(c)); }

} // namespace

TBoardHighlight::TBoardHighlight(TComponent* owner) : TGraphicControl(owner)
{
    SetBounds(0, 0, 65, 65);
    SetHighlightType(htSettings);
}

void TBoardHighlight::SetHighlightType(THighlightType value)
{
    if (value == FHighlightType) return;
    FHighlightType = value;
    if (const auto* look = LookOf(value)) {
        FCircleColor = look->Color;
        FIdleLevel = look->Idle;
        FLitLevel = look->Lit;
        FGlintLevel = look->Glint;
    }
    Invalidate();
}

void TBoardHighlight::SetRadioPanel(TRadioPanel* value)
{
    if (value == FRadioPanel) return;
    if (value && Parent()) {
        for (int i = 0; i < Parent()->ControlCount(); ++i) {
            auto* other = Parent()->Controls(i);
            if (other == this || other->ClassName() != "TBoardHighlight") continue;
            auto* circle = static_cast<TBoardHighlight*>(other);
            if (circle->FRadioPanel != value) continue;
            if (circle->FTitle != FTitle || circle->FHighlightType != FHighlightType) return;
        }
    }
    FRadioPanel = value;
}

void TBoardHighlight::SetTitle(const std::string& value) { FTitle = value; }

void TBoardHighlight::CMMouseEnter(TMessage& message) { TGraphicControl::CMMouseEnter(message); }

void TBoardHighlight::CMMouseLeave(TMessage& message) { TGraphicControl::CMMouseLeave(message); }

void TBoardHighlight::Click() { TGraphicControl::Click(); }

void TBoardHighlight::RenderRing(TBitmap& image, int width, int height, TColor color, float level, bool glint)
{
    // A ring needs two columns and two rows to span from -1 to +1.
    if (width < 2 || height < 2 || image.Width() < width || image.Height() < height) return;
    const auto rgb = ColorToRGB(color);
    const double channels[3] = {static_cast<double>(GetBValue(rgb)), static_cast<double>(GetGValue(rgb)),
                                static_cast<double>(GetRValue(rgb))};
    const float sx = static_cast<float>(2.0 / (width - 1)), sy = static_cast<float>(2.0 / (height - 1));
    for (int r = 0; r < height; ++r) {
        const float y = static_cast<float>(r * static_cast<double>(sy) - 1.0);
        std::uint8_t* row = image.ScanLine(r);
        for (int c = 0; c < width; ++c) {
            const float x = static_cast<float>(c * static_cast<double>(sx) - 1.0);
            const float d = static_cast<float>(static_cast<double>(x) * x + static_cast<double>(y) * y);
            if (d >= 1.0f) continue;
            const auto [w, white] = RingWeight(d, glint);
            const float a = static_cast<float>(static_cast<double>(w) * level);
            const float k = static_cast<float>(1.0 - a);
            std::uint8_t* pixel = row + 4 * c;  // blue, green, red, unused
            for (int i = 0; i < 3; ++i) {
                const double base = white ? 255.0 : pixel[i];
                pixel[i] = static_cast<std::uint8_t>(RoundHalfEven(base * k + channels[i] * a));
            }
        }
    }
}

std::string TBoardHighlight::StripAmpersands(const std::string& text)
{
    std::string plain = text;
    std::erase(plain, '&');
    return plain;
}

std::string TBoardHighlight::MakeIdentifier(const std::string& text)
{
    std::string ident = text;
    const auto start = std::find_if(ident.begin(), ident.end(), IsIdentStart);
    ident.erase(ident.begin(), start);
    if (!ident.empty()) ident.erase(std::remove_if(ident.begin() + 1, ident.end(), [](char c) { return !IsIdentChar(c); }),
                                    ident.end());
    return ident;
}
