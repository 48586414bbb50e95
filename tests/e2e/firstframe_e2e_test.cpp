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

struct Scale {
    const char* name;
    int factor;
    QSize screen;
};

struct Drawing {
    QString line; // as framewatch printed it, for messages
    QImage frame;
};

bool isBlank(const QImage& frame)
{
    const QRgb first = frame.pixel(0, 0);
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            if (frame.pixel(x, y) != first) return false;
    return true;
}

bool sameIn(const QImage& a, const QImage& b, const QRect& area)
{
    return a.size() == b.size() && a.copy(area) == b.copy(area);
}

class FirstFrame : public ::testing::TestWithParam<Scale> {
protected:
    FirstFrame() : session_(WindowManager::openbox, GetParam().screen) {}

    std::vector<Drawing> watchStartUp()
    {
        QProcessEnvironment environment = session_.environment();
        environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(GetParam().factor));
        const QString output = scratch_.filePath(QStringLiteral("watch.out"));
        ChildProcess watch(QStringLiteral("/usr/bin/python3"),
                           {TestFile(QK_FRAMEWATCH), QStringLiteral("--frames"), scratch_.path(), QStringLiteral("--"),
                            TestFile(QK_SETTINGS_PROGRAM)},
                           environment, scratch_.filePath(QStringLiteral("watch.log")), output);
        const ProcessExit exit = watch.waitForExit(120s);
        if (exit == ProcessExit::stillRunning()) watch.stop();
        EXPECT_EQ(exit, ProcessExit::exitedWith(0)) << watch.logTail().toStdString();
        QFile file(output);
        std::vector<Drawing> drawings;
        if (!file.open(QIODevice::ReadOnly)) return drawings;
        for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
            const QStringList words = line.split(u' ');
            if (words.size() == 3 && words[0] == QStringLiteral("drawn")) drawings.push_back({line, QImage(words[2])});
        }
        return drawings;
    }

    XServerSession session_;
    QTemporaryDir scratch_;
};

TEST_P(FirstFrame, EveryDrawingShowsTheBoardCentredAndTheKindMenus)
{
    const std::vector<Drawing> drawings = watchStartUp();
    ASSERT_FALSE(drawings.empty());
    const QImage& final = drawings.back().frame;
    ASSERT_FALSE(final.isNull()) << drawings.back().line.toStdString();
    const QRect client = final.rect();
    const QRect board = boardPicture(final, client);
    ASSERT_EQ(board.size(), QSize(499, 542) * GetParam().factor) << "the board at its end is not whole";
    const QRect menuBar(0, 0, client.width(), firstWhiteRow(final, client));
    ASSERT_GT(menuBar.height(), 0);

    for (const Drawing& drawing : drawings) {
        SCOPED_TRACE(drawing.line.toStdString());
        ASSERT_FALSE(drawing.frame.isNull());
        if (isBlank(drawing.frame)) continue; // nothing of the program drawn yet
        EXPECT_TRUE(sameIn(drawing.frame, final, board)) << "the board is not yet in its place with its rings";
        EXPECT_TRUE(sameIn(drawing.frame, final, menuBar)) << "the menu bar is not yet the final one";
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, FirstFrame,
                         ::testing::Values(Scale{"One", 1, {1280, 1024}}, Scale{"Two", 2, {2560, 2048}}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace e2e
