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

struct ShownWindow {
    QString title;
    QRect outer; // as the fixture asks for it
};

const ShownWindow sizeable{QStringLiteral("Sizeable"), {100, 80, 400, 300}};
const ShownWindow tool{QStringLiteral("Tool"), {600, 120, 240, 180}};

QString boundsLine(const QString& name, QRect r)
{
    return QStringLiteral("bounds %1 %2 %3 %4 %5").arg(name).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QStringList boundsLinesOf(const ProgramDriver& program, const QString& name)
{
    return program.outputLines().filter(QRegularExpression(QStringLiteral("^bounds %1 ").arg(name)));
}

class GeometryOnScreen : public ::testing::Test {
protected:
    void start(const QString& mode)
    {
        program_ = std::make_unique<ProgramDriver>(session_, TestFile(QK_GEOMETRY_FIXTURE), QStringList{mode});
    }

    void TearDown() override
    {
        if (program_) saveScreenshotIfFailed(*program_);
    }

    XServerSession session_;
    std::unique_ptr<ProgramDriver> program_;
};

// Each run is a new process, so each first window is sized before the
// window manager has framed any window of its kind.
TEST_F(GeometryOnScreen, WindowsComeOutAtTheOuterRectangleAskedForWithoutAJump)
{
    for (int run = 1; run <= 10; ++run) {
        SCOPED_TRACE(run);
        start(QStringLiteral("windows"));
        for (const ShownWindow& window : {sizeable, tool}) {
            SCOPED_TRACE(window.title.toStdString());
            const WindowId id = program_->waitForWindow(window.title);
            ASSERT_TRUE(waitFor([&] { return program_->outerGeometry(id) == window.outer; }, 5s))
                << "outer " << program_->outerGeometry(id).x() << "," << program_->outerGeometry(id).y() << " "
                << program_->outerGeometry(id).width() << "x" << program_->outerGeometry(id).height() << "\n"
                << program_->outputLines().join(u'\n').toStdString();
            program_->waitForLine(boundsLine(window.title, window.outer));
            EXPECT_EQ(boundsLinesOf(*program_, window.title), QStringList{boundsLine(window.title, window.outer)});
        }
        program_.reset();
    }
}

TEST_F(GeometryOnScreen, AWindowTheUserShrinksStopsAtItsMinimumSize)
{
    start(QStringLiteral("windows"));
    const WindowId id = program_->waitForWindow(sizeable.title);
    ASSERT_TRUE(waitFor([&] { return program_->outerGeometry(id) == sizeable.outer; }, 5s));
    const QRect outer = program_->outerGeometry(id);
    // The grip at the bottom right corner of the frame.
    program_->drag(outer.bottomRight() - QPoint(2, 1), outer.topLeft() + QPoint(120, 100));
    const QRect least{sizeable.outer.topLeft(), QSize(300, 200)};
    EXPECT_TRUE(waitFor([&] { return program_->outerGeometry(id) == least; }, 5s))
        << program_->outerGeometry(id).width() << "x" << program_->outerGeometry(id).height();
    program_->waitForLine(boundsLine(sizeable.title, least));
}

TEST_F(GeometryOnScreen, TheFirstIdleMomentComesAfterTheFirstPaint)
{
    start(QStringLiteral("idle"));
    const int idle = program_->waitForLine(QStringLiteral("idle"));
    const int paint = int(program_->outputLines().indexOf(QStringLiteral("paint Board")));
    EXPECT_GE(paint, 0) << program_->outputLines().join(u'\n').toStdString();
    EXPECT_LT(paint, idle);
}

// Started where there is no screen, the program says so in one line.
struct NoDisplay {
    const char* name;
    const char* display; // null: DISPLAY not set at all
    const char* named;   // what the line must name
};

class NoUsableDisplay : public ::testing::TestWithParam<NoDisplay> {};

TEST_P(NoUsableDisplay, TheProgramSaysSoInOneLineAndFails)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("DISPLAY"));
    if (GetParam().display) environment.insert(QStringLiteral("DISPLAY"), QString::fromUtf8(GetParam().display));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(TestFile(QK_SETTINGS_PROGRAM), {});
    ASSERT_TRUE(program.waitForFinished(20000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_NE(program.exitCode(), 0);
    const QStringList lines = QString::fromLocal8Bit(program.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 1) << lines.join(u'\n').toStdString();
    EXPECT_TRUE(lines[0].contains(QString::fromUtf8(GetParam().named))) << lines[0].toStdString();
}

INSTANTIATE_TEST_SUITE_P(Started, NoUsableDisplay,
                         ::testing::Values(NoDisplay{"WithoutDisplay", nullptr, "DISPLAY"},
                                           NoDisplay{"OnADisplayThatDoesNotAnswer", ":97", "\":97\""}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace e2e
