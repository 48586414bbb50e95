// Window geometry and idle moments on a real desktop, on the windows of
// geometry_fixture (see tests/fixtures/geometryfixture.cpp): a window comes
// out at the outer rectangle the program gives it, a window the user shrinks
// stops at its minimum size, and the first idle moment waits for the first
// paint.

#include "failurescreenshot.h"
#include "programdriver.h"
#include "testfile.h"
#include "waitfor.h"
#include "xserversession.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>

#include <memory>

#ifndef QK_GEOMETRY_FIXTURE
#error "QK_GEOMETRY_FIXTURE must name the geometry_fixture executable"
#endif

namespace e2e {
namespace {

struct TShownWindow {
    QString Title;
    QRect Outer; // as the fixture asks for it
};

const TShownWindow kSizeable{QStringLiteral("Sizeable"), {100, 80, 400, 300}};
const TShownWindow kTool{QStringLiteral("Tool"), {600, 120, 240, 180}};

QString BoundsLine(const QString& name, QRect r)
{
    return QStringLiteral("bounds %1 %2 %3 %4 %5").arg(name).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QStringList BoundsLinesOf(const TProgramDriver& program, const QString& name)
{
    return program.OutputLines().filter(QRegularExpression(QStringLiteral("^bounds %1 ").arg(name)));
}

class GeometryOnScreen : public ::testing::Test {
protected:
    void Start(const QString& mode)
    {
        FProgram = std::make_unique<TProgramDriver>(FSession, TestFile(QK_GEOMETRY_FIXTURE), QStringList{mode});
    }

    void TearDown() override
    {
        if (FProgram) SaveScreenshotIfFailed(*FProgram);
    }

    TXServerSession FSession;
    std::unique_ptr<TProgramDriver> FProgram;
};

// Each run is a new process, so each first window is sized before the
// window manager has framed any window of its kind.
TEST_F(GeometryOnScreen, WindowsComeOutAtTheOuterRectangleAskedForWithoutAJump)
{
    for (int run = 1; run <= 10; ++run) {
        SCOPED_TRACE(run);
        Start(QStringLiteral("windows"));
        for (const TShownWindow& window : {kSizeable, kTool}) {
            SCOPED_TRACE(window.Title.toStdString());
            const TWindowId id = FProgram->WaitForWindow(window.Title);
            ASSERT_TRUE(WaitFor([&] { return FProgram->OuterGeometry(id) == window.Outer; }, 5s))
                << "outer " << FProgram->OuterGeometry(id).x() << "," << FProgram->OuterGeometry(id).y() << " "
                << FProgram->OuterGeometry(id).width() << "x" << FProgram->OuterGeometry(id).height() << "\n"
                << FProgram->OutputLines().join(u'\n').toStdString();
            FProgram->WaitForLine(BoundsLine(window.Title, window.Outer));
            EXPECT_EQ(BoundsLinesOf(*FProgram, window.Title), QStringList{BoundsLine(window.Title, window.Outer)});
        }
        FProgram.reset();
    }
}

TEST_F(GeometryOnScreen, AWindowTheUserShrinksStopsAtItsMinimumSize)
{
    Start(QStringLiteral("windows"));
    const TWindowId id = FProgram->WaitForWindow(kSizeable.Title);
    ASSERT_TRUE(WaitFor([&] { return FProgram->OuterGeometry(id) == kSizeable.Outer; }, 5s));
    const QRect outer = FProgram->OuterGeometry(id);
    // The grip at the bottom right corner of the frame.
    FProgram->Drag(outer.bottomRight() - QPoint(2, 1), outer.topLeft() + QPoint(120, 100));
    const QRect least{kSizeable.Outer.topLeft(), QSize(300, 200)};
    EXPECT_TRUE(WaitFor([&] { return FProgram->OuterGeometry(id) == least; }, 5s))
        << FProgram->OuterGeometry(id).width() << "x" << FProgram->OuterGeometry(id).height();
    FProgram->WaitForLine(BoundsLine(kSizeable.Title, least));
}

TEST_F(GeometryOnScreen, TheFirstIdleMomentComesAfterTheFirstPaint)
{
    Start(QStringLiteral("idle"));
    const int idle = FProgram->WaitForLine(QStringLiteral("idle"));
    const int paint = int(FProgram->OutputLines().indexOf(QStringLiteral("paint Board")));
    EXPECT_GE(paint, 0) << FProgram->OutputLines().join(u'\n').toStdString();
    EXPECT_LT(paint, idle);
}

// Started where there is no screen, the program says so in one line.
struct TNoDisplay {
    const char* Name;
    const char* Display; // null: DISPLAY not set at all
    const char* Named;   // what the line must name
};

class NoUsableDisplay : public ::testing::TestWithParam<TNoDisplay> {};

TEST_P(NoUsableDisplay, TheProgramSaysSoInOneLineAndFails)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("DISPLAY"));
    if (GetParam().Display) environment.insert(QStringLiteral("DISPLAY"), QString::fromUtf8(GetParam().Display));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(TestFile(QK_SETTINGS_PROGRAM), {});
    ASSERT_TRUE(program.waitForFinished(20000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_NE(program.exitCode(), 0);
    const QStringList lines = QString::fromLocal8Bit(program.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 1) << lines.join(u'\n').toStdString();
    EXPECT_TRUE(lines[0].contains(QString::fromUtf8(GetParam().Named))) << lines[0].toStdString();
}

INSTANTIATE_TEST_SUITE_P(Started, NoUsableDisplay,
                         ::testing::Values(TNoDisplay{"WithoutDisplay", nullptr, "DISPLAY"},
                                           TNoDisplay{"OnADisplayThatDoesNotAnswer", ":97", "\":97\""}),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace e2e
