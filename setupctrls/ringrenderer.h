#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "gui/core/color.h"

class TBitmap;

// One look of a circle: the image that already holds what lies under the
// circle and receives the ring, the strength of the ring's colour, and
// whether it glints.
struct TRingLook {
    TBitmap* Image;
    float Level;
    bool Glint;
};

// The highlight circles' translucent ring, blended into images that hold the
// background: a faint fill inside, a ring peaking at 0.875 of the way to the
// edge of the inscribed ellipse, with a white core when it glints. Every
// stored step is rounded to single precision, as the looks were first
// defined, and the blend's halves go to the even neighbour. A circle's looks
// differ only in level and glint, so the ring's shape is worked out once per
// pixel for all of them.
class TRingRenderer {
public:
    // A ring spanning width × height device pixels; it needs two columns
    // and two rows to reach from -1 to +1, and draws nothing with fewer.
    TRingRenderer(int width, int height, TColor color);

    // Four pixels at a time where the processor has SSE2. A look whose image
    // is smaller than the ring is left alone.
    void Render(std::span<const TRingLook> looks) const;
    // One pixel at a time: the reference that Render equals bit for bit.
    void RenderPlain(std::span<const TRingLook> looks) const;

private:
    // One look as a pass over the rows works on it.
    struct TPass {
        TRingLook Look;
        std::uint8_t* Row;         // the current row of its image
        std::uint8_t Fill[3][256]; // the blend of each background byte in the fill: blue, green, red
    };

    // The looks whose images hold the ring, ready for their passes.
    std::vector<TPass> Passes(std::span<const TRingLook> looks) const;
    enum class TWay : unsigned char { InBlocks, PixelByPixel };
    void Run(std::span<const TRingLook> looks, TWay way) const;
    // Blends whole blocks of four pixels from the row's start, into every
    // look at once; returns the columns done (none without SSE2).
    int BlendBlocks(std::span<const TPass> passes, double rowSquare) const;
    void BlendPixel(std::uint8_t* pixel, float d, const TRingLook& look) const;

    int FWidth = 0;
    int FHeight = 0;
    double FChannels[3] = {}; // blue, green, red
    float FStepY = 0;
    // Every row meets the same columns, so each column's x² is worked out once.
    std::vector<double> FColumnSquares;
};
