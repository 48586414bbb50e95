// The program as a screen reader meets it on a desktop: through AT-SPI, on
// a private session bus with its own accessibility bus. A small client
// (atspiclient.py) lists what it finds, works the program through the
// actions a screen reader offers and Tabs with xdotool; this test reads
// what the client saw.

#include "childprocess.h"
#include "testfile.h"
#include "xserversession.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <chrono>

namespace e2e {
namespace {

using namespace std::chrono_literals;

class ScreenReader : public ::testing::Test {
protected:
    // Runs the client to its end and returns what it printed.
    QStringList RunClient()
    {
        const QString output = FScratch.filePath(QStringLiteral("client.out"));
        TChildProcess client(QStringLiteral("dbus-run-session"),
                             {QStringLiteral("--"), QStringLiteral("/usr/bin/python3"), TestFile(QK_ATSPI_CLIENT),
                              TestFile(QK_SETTINGS_PROGRAM)},
                             FSession.Environment(), FScratch.filePath(QStringLiteral("client.log")), output);
        FExit = client.WaitForExit(120s);
        if (FExit == TProcessExit::StillRunning()) client.Stop();
        QFile file(output);
        if (!file.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    QString Log() const
    {
        QFile file(FScratch.filePath(QStringLiteral("client.log")));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    TXServerSession FSession;
    QTemporaryDir FScratch;
    TProcessExit FExit;
};

TEST_F(ScreenReader, PressesACircleReadsAndTogglesTheJumpersAndFollowsTabOntoAJumperAndTheCircles)
{
    const QStringList seen = RunClient();
    const QString report = seen.join(QLatin1Char('\n')) + QStringLiteral("\n--- log ---\n") + Log();
    ASSERT_EQ(FExit, TProcessExit::ExitedWith(0)) << report.toStdString();

    const QStringList expected = {
        // The circles, each a button named by its title and described by its kind menu.
        QStringLiteral("circle push button | Base Address | Settings"),
        QStringLiteral("circle push button | PPI 0 Connector | Options"),
        // Pressed, its popup is pinned: a frame named by its caption.
        QStringLiteral("window frame | Base Address"),
        QStringLiteral("pressed 1"),
        // 300: A5 to A7 closed, A8 and A9 open.
        QStringLiteral("jumper A5 1"),
        QStringLiteral("jumper A6 1"),
        QStringLiteral("jumper A7 1"),
        QStringLiteral("jumper A8 0"),
        QStringLiteral("jumper A9 0"),
        QStringLiteral("address 320"),
        QStringLiteral("jumper A5 0"),
        // Tab from the panel reaches the address box, then the first jumper.
        QStringLiteral("focus check box | A5"),
        // Tab on the main window reaches the circles in the order of the kind menus.
        QStringLiteral("circle focus push button | Base Address"),
        QStringLiteral("circle focus push button | IRQ Level"),
    };
    for (const QString& line : expected)
        EXPECT_TRUE(seen.contains(line)) << "missing: " << line.toStdString() << "\n" << report.toStdString();
}

} // namespace
} // namespace e2e
