// The program at Qt's scale factors of 2 and 1.5: the board picture fills
// the screen's own pixels, and the glinting "Base Address" ring on the
// screen is the ring formula worked out at those pixels, 62 x 168 and
// 47 x 126 of them, each landing whole on a screen pixel.

#include "boardonscreen.h"
#include "failurescreenshot.h"
#include "helpwindow.h"
#include "programdriver.h"
#include "testfile.h"
#include "waitfor.h"
#include "xserversession.h"

#include "gui/graphics/bitmap.h"
#include "setupctrls/boardhighlight.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <vector>

#ifndef QK_SETTINGS_PROGRAM
#error "QK_SETTINGS_PROGRAM must name the Settings executable under test"
#endif

namespace e2e {
namespace {

struct Density {
    const char* name;
    double scale;
    QSize screen;
};

void PrintTo(const Density& density, std::ostream* out) { *out << "scale " << density.scale; }

const Density densities[] = {{"Twice", 2.0, {2560, 2048}}, {"OneAndAHalf", 1.5, {1920, 1536}}};

QRect toDevice(const QRect& logical, double scale)
{
    return {qRound(logical.x() * scale), qRound(logical.y() * scale), qRound(logical.width() * scale),
            qRound(logical.height() * scale)};
}

// What a look of a ring of the Settings kind, as Base Address is, makes of
// each background level, per device pixel of a ring of the given size: the
// look rendered over a plain grey of each level.
class RingLook {
public:
    RingLook(QSize size, bool glint)
    {
        const TBoardHighlight circle(nullptr);
        const float level = glint ? circle.GlintLevel() : circle.IdleLevel();
        for (int grey = 0; grey < 256; ++grey) {
            TBitmap image;
            image.SetSize(size.width(), size.height());
            image.Image().fill(qRgb(grey, grey, grey));
            TBoardHighlight::RenderRing(image, size.width(), size.height(), circle.CircleColor(), level, glint);
            looks_[grey] = image.Image().copy();
        }
    }

    // The channel's value at (x, y) over a background of that level.
    int value(int grey, int x, int y, int channel) const
    {
        return channel == 0   ? qRed(looks_[grey].pixel(x, y))
               : channel == 1 ? qGreen(looks_[grey].pixel(x, y))
                              : qBlue(looks_[grey].pixel(x, y));
    }

private:
    std::array<QImage, 256> looks_;
};

int channelOf(QRgb pixel, int channel)
{
    return channel == 0 ? qRed(pixel) : channel == 1 ? qGreen(pixel) : qBlue(pixel);
}

class DenseScreen : public ::testing::TestWithParam<Density> {
protected:
    DenseScreen()
        : session_(WindowManager::openbox, GetParam().screen),
          program_(session_, TestFile(QK_SETTINGS_PROGRAM), {}, [] {
              QProcessEnvironment scaled;
              scaled.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(GetParam().scale));
              return scaled;
          }())
    {
    }

    void TearDown() override { saveScreenshotIfFailed(program_); }

    // The board picture's place on the screen, once it is drawn at its size.
    QRect waitForPicture(WindowId window)
    {
        const QSize wanted = toDevice({0, 0, 499, 542}, GetParam().scale).size();
        QRect area;
        waitFor(
            [&] {
                area = boardPicture(program_.screenshot(), program_.geometry(window));
                return area.size() == wanted;
            },
            10s);
        return area;
    }

    XServerSession session_;
    ProgramDriver program_;
};

TEST_P(DenseScreen, TheGlintingBaseAddressRingIsTheRingFormulaAtTheScreensOwnPixels)
{
    const double scale = GetParam().scale;
    const WindowId window = program_.waitForWindow(QStringLiteral("Setup"));
    closeHelpWindow(program_);
    program_.movePointer({2, session_.screenSize().height() - 2});
    const QRect picture = waitForPicture(window);
    ASSERT_EQ(picture.size(), toDevice({0, 0, 499, 542}, scale).size()) << "the picture is not at the screen's pixels";

    const QRect ring = toDevice({314, 261, 31, 84}, scale).translated(picture.topLeft());
    const QImage idle = program_.screenshot().copy(ring);
    program_.glidePointer(ring.center(), 4);
    program_.click(ring.center());
    program_.waitForWindow(QStringLiteral("Base Address"));
    // The glint's core, all but white, crosses the middle row; the picture
    // under it has no such pixel.
    QImage glint;
    ASSERT_TRUE(waitFor(
        [&] {
            glint = program_.screenshot().copy(ring);
            for (int x = 0; x < glint.width(); ++x)
                if (qBlue(glint.pixel(x, glint.height() / 2)) > 200) return true;
            return false;
        },
        10s))
        << "the ring never glinted";

    // Every pixel must be what both looks make of one and the same
    // background: a ring worked out at other pixels, blown up or placed
    // between pixels, is not.
    const RingLook idleLook(ring.size(), false), glintLook(ring.size(), true);
    int unexplained = 0;
    for (int y = 0; y < ring.height(); ++y)
        for (int x = 0; x < ring.width(); ++x)
            for (int channel = 0; channel < 3; ++channel) {
                const int seenIdle = channelOf(idle.pixel(x, y), channel);
                const int seenGlint = channelOf(glint.pixel(x, y), channel);
                bool explained = false;
                for (int grey = 0; grey < 256 && !explained; ++grey)
                    explained = idleLook.value(grey, x, y, channel) == seenIdle &&
                                glintLook.value(grey, x, y, channel) == seenGlint;
                unexplained += !explained;
            }
    EXPECT_EQ(unexplained, 0) << "of " << ring.width() * ring.height() * 3 << " channels";
}

INSTANTIATE_TEST_SUITE_P(Scales, DenseScreen, ::testing::ValuesIn(densities),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace e2e
