// The program on a Wayland desktop (weston): through XWayland when there is
// one, natively through Qt's Wayland platform when there is not, and a
// clear refusal when neither can show it. Natively, its secondary windows
// stay above the main window when the main window is clicked.

#include "boardonscreen.h"
#include "childprocess.h"
#include "commandrunner.h"
#include "highlightonscreen.h"
#include "testfile.h"
#include "waitfor.h"
#include "westonsession.h"
#include "xserversession.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLibraryInfo>
#include <QProcess>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <optional>

#ifndef QK_APP_ID
#error "QK_APP_ID must name the program's desktop entry"
#endif

namespace e2e {
namespace {

const QString kMainTitle = QStringLiteral("Setup");
const QString kHelpTitle = QStringLiteral("Instructions for Settings utility");
const QString kPopupsLine = QStringLiteral("popups open where the desktop puts them");

std::optional<TWestonView> ViewTitled(const TWestonSession& desktop, const QString& title)
{
    for (const TWestonView& view : desktop.Views())
        if (view.Title == title) return view;
    return std::nullopt;
}

// Where the title stands among the views, topmost first; -1 when absent.
int StackingIndex(const QList<TWestonView>& views, const QString& title)
{
    for (int i = 0; i < views.size(); ++i)
        if (views[i].Title == title) return i;
    return -1;
}

QString ReadAll(const QString& file)
{
    QFile log(file);
    return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
}

class ProgramOnWayland : public ::testing::Test {
protected:
    // The program on the desktop, with the QT_QPA_PLATFORM the user set, if
    // any; its standard output and error go to a log.
    void Start(const TWestonSession& desktop, const QString& platform = {})
    {
        FLog = desktop.ScratchPath(QStringLiteral("program.log"));
        QProcessEnvironment environment = desktop.Environment();
        if (!platform.isEmpty()) environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        FProgram = std::make_unique<TChildProcess>(TestFile(QK_SETTINGS_PROGRAM), QStringList{}, environment, FLog);
    }

    TWestonView WaitForView(const TWestonSession& desktop, const QString& title)
    {
        const auto view = WaitForValue([&] { return ViewTitled(desktop, title); }, 30s);
        if (!view)
            throw std::runtime_error(QStringLiteral("no window \"%1\" on the desktop; the scene graph:\n%2\nthe "
                                                    "program said:\n%3")
                                         .arg(title, desktop.SceneGraph(), ReadAll(FLog))
                                         .toStdString());
        return *view;
    }

    QString FLog;
    std::unique_ptr<TChildProcess> FProgram;
};

TEST_F(ProgramOnWayland, WithXWaylandItShowsThroughXAndSaysNothingOfPopups)
{
    const TWestonSession desktop(TWestonSession::TXPrograms::ThroughXWayland);
    Start(desktop);
    WaitForView(desktop, kMainTitle);
    const TCommandRunner x(desktop.Environment());
    EXPECT_EQ(
        x.Run(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--name"), u'^' + kMainTitle + u'$'})
            .ExitCode,
        0)
        << "the main window is no window of XWayland's";
    EXPECT_FALSE(ReadAll(FLog).contains(kPopupsLine)) << ReadAll(FLog).toStdString();
}

// QT_QPA_PLATFORM unset, or set to Qt's own list that puts X first.
struct TUsersPlatform {
    const char* Name;
    const char* Platform;
};

class NativelyOnWayland : public ProgramOnWayland, public ::testing::WithParamInterface<TUsersPlatform> {};

TEST_P(NativelyOnWayland, WithoutXWaylandItShowsNativelyAndSaysOnceWherePopupsOpen)
{
    const TWestonSession desktop(TWestonSession::TXPrograms::None);
    Start(desktop, QString::fromUtf8(GetParam().Platform));
    const TWestonView main = WaitForView(desktop, kMainTitle);
    EXPECT_TRUE(main.Label.contains(QStringLiteral(QK_APP_ID)))
        << "not of the desktop entry: " << main.Label.toStdString();
    const QStringList lines = ReadAll(FLog).split(u'\n').filter(kPopupsLine);
    ASSERT_EQ(lines.size(), 1) << ReadAll(FLog).toStdString();
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Settings: "))) << lines[0].toStdString();
}

INSTANTIATE_TEST_SUITE_P(Platform, NativelyOnWayland,
                         ::testing::Values(TUsersPlatform{"Unset", ""}, TUsersPlatform{"XThenWayland", "xcb;wayland"}),
                         [](const auto& info) { return std::string(info.param.Name); });

// Qt's Wayland platform hidden from the program, as on a desktop without
// qt6-wayland: the plugins folder seen through a copy without it.
TEST_F(ProgramOnWayland, WithNeitherPlatformItFailsNamingBothRemedies)
{
    const TWestonSession desktop(TWestonSession::TXPrograms::None);
    const QString platforms = QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms");
    const QString withoutWayland = desktop.ScratchPath(QStringLiteral("platforms"));
    QDir().mkpath(withoutWayland);
    for (const QString& plugin : QDir(platforms).entryList(QDir::Files)) {
        if (plugin.startsWith(QStringLiteral("libqwayland"))) continue;
        ASSERT_TRUE(QFile::copy(platforms + u'/' + plugin, withoutWayland + u'/' + plugin));
    }
    QProcess program;
    program.setProcessEnvironment(desktop.Environment());
    program.start(QStringLiteral("unshare"), {QStringLiteral("--user"), QStringLiteral("--map-root-user"),
                                              QStringLiteral("--mount"), QStringLiteral("sh"), QStringLiteral("-c"),
                                              QStringLiteral("mount --bind \"$0\" \"$1\" && exec \"$2\""),
                                              withoutWayland, platforms, TestFile(QK_SETTINGS_PROGRAM)});
    ASSERT_TRUE(program.waitForFinished(20000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_NE(program.exitCode(), 0);
    const QStringList lines = QString::fromLocal8Bit(program.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 1) << lines.join(u'\n').toStdString();
    EXPECT_EQ(lines[0].toStdString(), "Settings: no X display is set (DISPLAY is empty) and Qt's Wayland platform is "
                                      "not installed: install xwayland, or qt6-wayland, to show the program on this "
                                      "Wayland desktop");
}

// The desktop nested on a private X server, whose pointer is the desktop's:
// the pointer glides onto a circle no other window covers and clicks it.
class ClickOnWayland : public ProgramOnWayland {
protected:
    ClickOnWayland() : FHost(TWindowManager::Openbox), FDesktop(TWestonSession::TXPrograms::None, &FHost) {}

    QImage Screenshot() const
    {
        return QImage::fromData(
            FHost.Commands().Output(QStringLiteral("import"),
                                    {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("png:-")}),
            "PNG");
    }

    void PointerTo(QPoint where) const
    {
        FHost.Commands().Output(QStringLiteral("xdotool"),
                                {QStringLiteral("mousemove"), QString::number(where.x()), QString::number(where.y())});
    }

    // In steps of two pixels, as a hand moves it, so that the circle sees
    // the pointer come.
    void GlideTo(QPoint from, QPoint to) const
    {
        const int steps = std::max(std::abs(to.x() - from.x()), std::abs(to.y() - from.y())) / 2;
        for (int i = 1; i <= steps; ++i) PointerTo(from + (to - from) * i / steps);
        PointerTo(to);
    }

    // The nested desktop moves its pointer by the X pointer's steps, from
    // wherever its own pointer was: driven into opposite corners, both end
    // up in the top left one. Returns whether the desktop got there.
    bool LineUpPointers() const
    {
        const QPoint corner(FHost.ScreenSize().width() - 1, FHost.ScreenSize().height() - 1);
        for (const QPoint& to : {QPoint(0, 0), corner, QPoint(0, 0)}) PointerTo(to);
        return WaitFor([&] { return PointerShownAt({0, 0}); }, 10s);
    }

    // The desktop has seen everything the X server sent it before: its
    // pointer's picture has come to `where`.
    bool PointerShownAt(QPoint where) const
    {
        for (const TWestonView& view : FDesktop.Views())
            if (view.Label.contains(QStringLiteral("cursor")) && view.Geometry.contains(where)) return true;
        return false;
    }

    // The screen at a failure, as every end-to-end test leaves it.
    void TearDown() override
    {
        if (!HasFailure()) return;
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        const QString file = QDir::current().absoluteFilePath(
            QStringLiteral("e2e-failure-%1.%2.png")
                .arg(QString::fromUtf8(test->test_suite_name()), QString::fromUtf8(test->name())));
        if (Screenshot().save(file)) std::cerr << "screen at the failure saved to " << file.toStdString() << '\n';
    }

    TXServerSession FHost;
    TWestonSession FDesktop;
};

TEST_F(ClickOnWayland, AClickedCircleLeavesItsPopupAndTheHelpWindowAboveTheMainWindow)
{
    Start(FDesktop);
    const TWestonView main = WaitForView(FDesktop, kMainTitle);
    const TWestonView help = WaitForView(FDesktop, kHelpTitle);
    // The help window may cover the board's top: the board is what is drawn
    // below it, inside the main window's border, as tall as the picture.
    const QRect inside = main.Geometry.adjusted(8, 0, -8, -8);
    QRect picture;
    ASSERT_TRUE(WaitFor(
        [&] {
            const QRect below = DrawnArea(Screenshot(), inside, help.Geometry.bottom() + 1);
            picture = QRect(below.left(), below.bottom() - 541, below.width(), 542);
            return below.width() == 499;
        },
        10s))
        << "no board picture in the main window below the help window";
    const auto uncovered = std::find_if(std::begin(kCircles), std::end(kCircles), [&](const TCircleOnBoard& circle) {
        return !help.Geometry.contains(picture.topLeft() + circle.Box.center());
    });
    ASSERT_NE(uncovered, std::end(kCircles)) << "the help window covers every circle";
    const QPoint circle = picture.topLeft() + uncovered->Box.center();
    const QPoint beside = circle - QPoint(uncovered->Box.width() / 2 + 6, 0);
    ASSERT_TRUE(LineUpPointers()) << FDesktop.SceneGraph().toStdString();
    GlideTo({0, 0}, beside);
    GlideTo(beside, circle);
    const QString popupTitle = QString::fromUtf8(uncovered->Title).remove(u'&');
    const TWestonView popup = WaitForView(FDesktop, popupTitle);
    // The click must land on the circle, not on its popup wherever the
    // desktop put that.
    ASSERT_FALSE(popup.Geometry.contains(circle)) << "the popup covers its circle";
    FHost.Commands().Output(QStringLiteral("xdotool"), {QStringLiteral("click"), QStringLiteral("1")});
    // Off the board, so that no other circle opens a popup on the way.
    const QPoint away = picture.bottomRight() + QPoint(8, 8);
    PointerTo(away);
    ASSERT_TRUE(WaitFor([&] { return PointerShownAt(away); }, 10s)) << FDesktop.SceneGraph().toStdString();

    const QList<TWestonView> views = FDesktop.Views();
    const int mainIndex = StackingIndex(views, kMainTitle);
    EXPECT_LT(StackingIndex(views, popupTitle), mainIndex) << FDesktop.SceneGraph().toStdString();
    EXPECT_LT(StackingIndex(views, kHelpTitle), mainIndex) << FDesktop.SceneGraph().toStdString();
    EXPECT_GE(StackingIndex(views, popupTitle), 0) << "the clicked circle's popup closed";
}

} // namespace
} // namespace e2e
