#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "gui/graphics/bitmap.h"
#include "setupctrls/ringrenderer.h"

namespace {

// Every look a circle can take, and two levels between: the blocks and the
// plain path must agree on each, glinting or not.
const float kLevels[] = {0.1f, 0.25f, 0.4f, 0.5f, 0.75f, 1.0f};

// Images of one size, each with its own random background, the fourth byte
// included: the ring must keep it.
struct TLookImages {
    std::vector<std::unique_ptr<TBitmap>> Images;
    std::vector<TRingLook> Looks;

    TLookImages(int width, int height, std::mt19937& random)
    {
        for (const float level : kLevels)
            for (const bool glint : {false, true}) {
                auto image = std::make_unique<TBitmap>();
                image->SetSize(width, height);
                for (int r = 0; r < height; ++r)
                    for (int c = 0; c < width * 4; ++c) image->ScanLine(r)[c] = static_cast<std::uint8_t>(random());
                Looks.push_back({image.get(), level, glint});
                Images.push_back(std::move(image));
            }
    }
    // The same backgrounds in new images.
    TLookImages(const TLookImages& other)
    {
        for (const auto& look : other.Looks) {
            auto image = std::make_unique<TBitmap>();
            image->SetSize(look.Image->Width(), look.Image->Height());
            for (int r = 0; r < image->Height(); ++r)
                std::memcpy(image->ScanLine(r), look.Image->ScanLine(r), static_cast<std::size_t>(image->Width()) * 4);
            Looks.push_back({image.get(), look.Level, look.Glint});
            Images.push_back(std::move(image));
        }
    }
};

struct TBlockCase {
    int width, height; // of the ring
    int spareColumns;  // of the image beyond the ring, which must stay as they are
};

// Besides sizes of every remainder by four and the board's circles at scales
// 1 and 2: 9 x 33 has a pixel in a block whose glint weight is exactly 1
// (x = 0, y = -15/16), and 16 x 450 one whose d is the first single past the
// fill (column 11, row 87).
const TBlockCase kBlockCases[] = {
    {2, 2, 0},    {3, 3, 0},    {4, 4, 0},    {5, 3, 3},     {6, 7, 0},     {7, 2, 1},     {8, 5, 0},    {9, 9, 4},
    {9, 33, 0},   {16, 450, 0}, {31, 84, 0},  {19, 111, 2},  {33, 70, 0},   {65, 65, 0},   {65, 65, 3},  {62, 168, 0},
    {62, 168, 1}, {323, 71, 0}, {337, 71, 0}, {130, 130, 0}, {646, 142, 0}, {674, 142, 5}, {101, 37, 0},
};

TEST(RingRenderer, BlocksOfFourEqualThePlainPathOnEveryPixel)
{
    std::mt19937 random(7720);
    for (const TColor color : {RGB(255, 255, 0), RGB(0, 0, 255)})
        for (const auto& c : kBlockCases) {
            SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height) + " in an image " +
                         std::to_string(c.spareColumns) + " wider, colour " + std::to_string(color));
            const TLookImages plain(c.width + c.spareColumns, c.height, random);
            const TLookImages blocks(plain);
            const TRingRenderer renderer(c.width, c.height, color);
            renderer.RenderPlain(plain.Looks);
            renderer.Render(blocks.Looks); // every look in one go, as a circle renders them
            for (std::size_t i = 0; i < plain.Looks.size(); ++i) {
                const auto& look = plain.Looks[i];
                SCOPED_TRACE(std::string("level ") + std::to_string(look.Level) + (look.Glint ? ", glint" : ""));
                const auto rowBytes = static_cast<std::size_t>(look.Image->Width()) * 4;
                for (int r = 0; r < c.height; ++r)
                    for (std::size_t b = 0; b < rowBytes; ++b)
                        ASSERT_EQ(blocks.Looks[i].Image->ScanLine(r)[b], look.Image->ScanLine(r)[b])
                            << "row " << r << ", column " << b / 4 << ", byte " << b % 4;
            }
        }
}

TEST(RingRenderer, LevelsBeyondZeroToOneBlendAsThePlainPathDoes)
{
    // Such blends leave a byte's range and wrap round as the plain path's do,
    // rather than spilling into the neighbouring channel.
    std::mt19937 random(3);
    for (const float level : {-0.5f, 1.5f, 3.0f}) {
        SCOPED_TRACE(level);
        TLookImages plain(65, 65, random);
        plain.Looks.resize(1);
        plain.Looks[0].Level = level;
        const TLookImages blocks(plain);
        const TRingRenderer renderer(65, 65, RGB(255, 255, 0));
        renderer.RenderPlain(plain.Looks);
        renderer.Render(blocks.Looks);
        for (int r = 0; r < 65; ++r)
            ASSERT_EQ(std::memcmp(blocks.Looks[0].Image->ScanLine(r), plain.Looks[0].Image->ScanLine(r), 65 * 4), 0)
                << "row " << r;
    }
}

TEST(RingRenderer, ALookWhoseImageIsTooSmallIsLeftAlone)
{
    std::mt19937 random(1);
    const TLookImages small(40, 40, random);
    const TLookImages untouched(small);
    TRingRenderer(41, 40, RGB(255, 255, 0)).Render(small.Looks);
    TRingRenderer(40, 41, RGB(255, 255, 0)).Render(small.Looks);
    for (std::size_t i = 0; i < small.Looks.size(); ++i)
        for (int r = 0; r < 40; ++r)
            ASSERT_EQ(std::memcmp(small.Looks[i].Image->ScanLine(r), untouched.Looks[i].Image->ScanLine(r), 160), 0);
}

// What lets the blocks work in single precision where the plain path goes
// through double: for every single d on the ring, the single root equals the
// double root rounded; each step of the weight from it is exact; and a
// single product or difference equals the double one rounded once.
TEST(RingRenderer, SinglePrecisionStepsEqualTheRoundedDoubleOnes)
{
    const float fillEdge = std::nextafter(static_cast<float>(0.5929), 1.0f);
    ASSERT_LT(static_cast<double>(static_cast<float>(0.5929)), 0.5929); // 0.5929 is no single
    for (float d = 0.5f; d < 1.0f; d = std::nextafter(d, 1.0f)) {
        ASSERT_EQ(static_cast<double>(d) < 0.5929, d < fillEdge) << d;
        if (d < fillEdge) continue;
        const float root = std::sqrt(d);
        ASSERT_EQ(root, static_cast<float>(std::sqrt(static_cast<double>(d)))) << d;
        const float w = 1.0f - std::fabs(root - 0.875f) * 8.0f;
        ASSERT_EQ(w, static_cast<float>(1.0 - std::fabs(static_cast<double>(root) - 0.875) * 8.0)) << d;
        const float doubled = w * 2.0f;
        ASSERT_EQ(doubled, static_cast<float>(static_cast<double>(w) * 2.0)) << d;
        ASSERT_EQ(2.0f - doubled, static_cast<float>(2.0 - static_cast<double>(doubled))) << d;
        for (const float level : kLevels) {
            const float a = w * level;
            ASSERT_EQ(a, static_cast<float>(static_cast<double>(w) * level)) << d << " x " << level;
            ASSERT_EQ(1.0f - a, static_cast<float>(1.0 - a)) << d << " x " << level;
        }
    }
}

} // namespace
