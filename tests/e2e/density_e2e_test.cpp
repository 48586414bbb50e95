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
#include "setupctrls/ringrenderer.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <vector>

#ifndef QK_SETTINGS_PROGRAM
#error "QK_SETTINGS_PROGRAM must name the Settings executable under test"
#endif

namespace e2e {
namespace {

struct TDensity {
    const char* Name;
    double Scale;
    QSize Screen;
};

void PrintTo(const TDensity& density, std::ostream* out) { *out << "scale " << density.Scale; }

const TDensity kDensities[] = {{"Twice", 2.0, {2560, 2048}}, {"OneAndAHalf", 1.5, {1920, 1536}}};

QRect ToDevice(const QRect& logical, double scale)
{
    return {qRound(logical.x() * scale), qRound(logical.y() * scale), qRound(logical.width() * scale),
            qRound(logical.height() * scale)};
}

// What a look of a ring of the Settings kind, as Base Address is, makes of
// each background level, per device pixel of a ring of the given size: the
// look rendered over a plain grey of each level, all in one pass of the
// renderer, as a circle renders its looks.
class TRingOverGreys {
public:
    TRingOverGreys(QSize size, bool glint)
    {
        const TBoardHighlight circle(nullptr);
        const float level = glint ? circle.GlintLevel() : circle.IdleLevel();
        std::vector<TBitmap> images(256);
        std::vector<TRingLook> looks;
        for (int grey = 0; grey < 256; ++grey) {
            images[grey].SetSize(size.width(), size.height());
            images[grey].Image().fill(qRgb(grey, grey, grey));
            looks.push_back({&images[grey], level, glint});
        }
        TRingRenderer(size.width(), size.height(), circle.CircleColor()).Render(looks);
        for (int grey = 0; grey < 256; ++grey) FLooks[grey] = images[grey].Image().copy();
    }

    // The channel's value at (x, y) over a background of that level.
    int Value(int grey, int x, int y, int channel) const
    {
        return channel == 0   ? qRed(FLooks[grey].pixel(x, y))
               : channel == 1 ? qGreen(FLooks[grey].pixel(x, y))
                              : qBlue(FLooks[grey].pixel(x, y));
    }

private:
    std::array<QImage, 256> FLooks;
};

int ChannelOf(QRgb pixel, int channel)
{
    return channel == 0 ? qRed(pixel) : channel == 1 ? qGreen(pixel) : qBlue(pixel);
}

class DenseScreen : public ::testing::TestWithParam<TDensity> {
protected:
    DenseScreen()
        : FSession(TWindowManager::Openbox, GetParam().Screen),
          FProgram(FSession, TestFile(QK_SETTINGS_PROGRAM), {}, [] {
              QProcessEnvironment scaled;
              scaled.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(GetParam().Scale));
              return scaled;
          }())
    {
    }

    void TearDown() override { SaveScreenshotIfFailed(FProgram); }

    // The board picture's place on the screen, once it is drawn at its size.
    QRect WaitForPicture(TWindowId window)
    {
        const QSize wanted = ToDevice({0, 0, 499, 542}, GetParam().Scale).size();
        QRect area;
        WaitFor(
            [&] {
                area = BoardPicture(FProgram.Screenshot(), FProgram.Geometry(window));
                return area.size() == wanted;
            },
            10s);
        return area;
    }

    TXServerSession FSession;
    TProgramDriver FProgram;
};

TEST_P(DenseScreen, TheGlintingBaseAddressRingIsTheRingFormulaAtTheScreensOwnPixels)
{
    const double scale = GetParam().Scale;
    const TWindowId window = FProgram.WaitForWindow(QStringLiteral("Setup"));
    CloseHelpWindow(FProgram);
    FProgram.MovePointer({2, FSession.ScreenSize().height() - 2});
    const QRect picture = WaitForPicture(window);
    ASSERT_EQ(picture.size(), ToDevice({0, 0, 499, 542}, scale).size()) << "the picture is not at the screen's pixels";

    const QRect ring = ToDevice({314, 261, 31, 84}, scale).translated(picture.topLeft());
    const QImage idle = FProgram.Screenshot().copy(ring);
    FProgram.GlidePointer(ring.center(), 4);
    FProgram.Click(ring.center());
    FProgram.WaitForWindow(QStringLiteral("Base Address"));
    // The glint's core, all but white, crosses the middle row; the picture
    // under it has no such pixel.
    QImage glint;
    ASSERT_TRUE(WaitFor(
        [&] {
            glint = FProgram.Screenshot().copy(ring);
            for (int x = 0; x < glint.width(); ++x)
                if (qBlue(glint.pixel(x, glint.height() / 2)) > 200) return true;
            return false;
        },
        10s))
        << "the ring never glinted";

    // Every pixel must be what both looks make of one and the same
    // background: a ring worked out at other pixels, blown up or placed
    // between pixels, is not.
    const TRingOverGreys idleLook(ring.size(), false), glintLook(ring.size(), true);
    int unexplained = 0;
    for (int y = 0; y < ring.height(); ++y)
        for (int x = 0; x < ring.width(); ++x)
            for (int channel = 0; channel < 3; ++channel) {
                const int seenIdle = ChannelOf(idle.pixel(x, y), channel);
                const int seenGlint = ChannelOf(glint.pixel(x, y), channel);
                bool explained = false;
                for (int grey = 0; grey < 256 && !explained; ++grey)
                    explained = idleLook.Value(grey, x, y, channel) == seenIdle &&
                                glintLook.Value(grey, x, y, channel) == seenGlint;
                unexplained += !explained;
            }
    EXPECT_EQ(unexplained, 0) << "of " << ring.width() * ring.height() * 3 << " channels";
}

INSTANTIATE_TEST_SUITE_P(Scales, DenseScreen, ::testing::ValuesIn(kDensities),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace e2e
