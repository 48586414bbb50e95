// The first frame of the main window is already the final one: every
// drawing the X server reports for it at start-up, up to the help window,
// shows the board centred with its rings and the menu bar with its kind
// menus. framewatch.py starts the program, follows the window's drawings
// through the DAMAGE extension and keeps each one as a picture; the header
// title, built at the first idle moment, is the one later change.

#include "boardonscreen.h"
#include "childprocess.h"
#include "testfile.h"
#include "xserversession.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <string>
#include <vector>

#ifndef QK_FRAMEWATCH
#error "QK_FRAMEWATCH must name scripts/lib/framewatch.py"
#endif

namespace e2e {
namespace {

struct TScale {
    const char* Name;
    int Factor;
    QSize Screen;
};

struct TDrawing {
    QString Line; // as framewatch printed it, for messages
    QImage Frame;
};

bool IsBlank(const QImage& frame)
{
    const QRgb first = frame.pixel(0, 0);
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            if (frame.pixel(x, y) != first) return false;
    return true;
}

bool SameIn(const QImage& a, const QImage& b, const QRect& area)
{
    return a.size() == b.size() && a.copy(area) == b.copy(area);
}

class FirstFrame : public ::testing::TestWithParam<TScale> {
protected:
    FirstFrame() : FSession(TWindowManager::Openbox, GetParam().Screen) {}

    std::vector<TDrawing> WatchStartUp()
    {
        QProcessEnvironment environment = FSession.Environment();
        environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(GetParam().Factor));
        const QString output = FScratch.filePath(QStringLiteral("watch.out"));
        TChildProcess watch(QStringLiteral("/usr/bin/python3"),
                            {TestFile(QK_FRAMEWATCH), QStringLiteral("--frames"), FScratch.path(), QStringLiteral("--"),
                             TestFile(QK_SETTINGS_PROGRAM)},
                            environment, FScratch.filePath(QStringLiteral("watch.log")), output);
        const TProcessExit exit = watch.WaitForExit(120s);
        if (exit == TProcessExit::StillRunning()) watch.Stop();
        EXPECT_EQ(exit, TProcessExit::ExitedWith(0)) << watch.LogTail().toStdString();
        QFile file(output);
        std::vector<TDrawing> drawings;
        if (!file.open(QIODevice::ReadOnly)) return drawings;
        for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
            const QStringList words = line.split(u' ');
            if (words.size() == 3 && words[0] == QStringLiteral("drawn")) drawings.push_back({line, QImage(words[2])});
        }
        return drawings;
    }

    TXServerSession FSession;
    QTemporaryDir FScratch;
};

TEST_P(FirstFrame, EveryDrawingShowsTheBoardCentredAndTheKindMenus)
{
    const std::vector<TDrawing> drawings = WatchStartUp();
    ASSERT_FALSE(drawings.empty());
    const QImage& final = drawings.back().Frame;
    ASSERT_FALSE(final.isNull()) << drawings.back().Line.toStdString();
    const QRect client = final.rect();
    const QRect board = BoardPicture(final, client);
    ASSERT_EQ(board.size(), QSize(499, 542) * GetParam().Factor) << "the board at its end is not whole";
    const QRect menuBar(0, 0, client.width(), FirstWhiteRow(final, client));
    ASSERT_GT(menuBar.height(), 0);

    for (const TDrawing& drawing : drawings) {
        SCOPED_TRACE(drawing.Line.toStdString());
        ASSERT_FALSE(drawing.Frame.isNull());
        if (IsBlank(drawing.Frame)) continue; // nothing of the program drawn yet
        EXPECT_TRUE(SameIn(drawing.Frame, final, board)) << "the board is not yet in its place with its rings";
        EXPECT_TRUE(SameIn(drawing.Frame, final, menuBar)) << "the menu bar is not yet the final one";
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, FirstFrame,
                         ::testing::Values(TScale{"One", 1, {1280, 1024}}, TScale{"Two", 2, {2560, 2048}}),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace e2e
