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

const QString mainTitle = QStringLiteral("Setup");
const QString helpTitle = QStringLiteral("Instructions for Settings utility");
const QString popupsLine = QStringLiteral("popups open where the desktop puts them");

std::optional<WestonView> viewTitled(const WestonSession& desktop, const QString& title)
{
    for (const WestonView& view : desktop.views())
        if (view.title == title) return view;
    return std::nullopt;
}

// Where the title stands among the views, topmost first; -1 when absent.
int stackingIndex(const QList<WestonView>& views, const QString& title)
{
    for (int i = 0; i < views.size(); ++i)
        if (views[i].title == title) return i;
    return -1;
}

QString readAll(const QString& file)
{
    QFile log(file);
    return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
}

class ProgramOnWayland : public ::testing::Test {
protected:
    // The program on the desktop, with the QT_QPA_PLATFORM the user set, if
    // any; its standard output and error go to a log.
    void start(const WestonSession& desktop, const QString& platform = {})
    {
        log_ = desktop.scratchPath(QStringLiteral("program.log"));
        QProcessEnvironment environment = desktop.environment();
        if (!platform.isEmpty()) environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        program_ = std::make_unique<ChildProcess>(TestFile(QK_SETTINGS_PROGRAM), QStringList{}, environment, log_);
    }

    WestonView waitForView(const WestonSession& desktop, const QString& title)
    {
        const auto view = waitForValue([&] { return viewTitled(desktop, title); }, 30s);
        if (!view)
            throw std::runtime_error(QStringLiteral("no window \"%1\" on the desktop; the scene graph:\n%2\nthe "
                                                    "program said:\n%3")
                                         .arg(title, desktop.sceneGraph(), readAll(log_))
                                         .toStdString());
        return *view;
    }

    QString log_;
    std::unique_ptr<ChildProcess> program_;
};

TEST_F(ProgramOnWayland, WithXWaylandItShowsThroughXAndSaysNothingOfPopups)
{
    const WestonSession desktop(WestonSession::XPrograms::throughXWayland);
    start(desktop);
    waitForView(desktop, mainTitle);
    const CommandRunner x(desktop.environment());
    EXPECT_EQ(
        x.run(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--name"), u'^' + mainTitle + u'$'})
            .exitCode,
        0)
        << "the main window is no window of XWayland's";
    EXPECT_FALSE(readAll(log_).contains(popupsLine)) << readAll(log_).toStdString();
}

// QT_QPA_PLATFORM unset, or set to Qt's own list that puts X first.
struct UsersPlatform {
    const char* name;
    const char* platform;
};

class NativelyOnWayland : public ProgramOnWayland, public ::testing::WithParamInterface<UsersPlatform> {};

TEST_P(NativelyOnWayland, WithoutXWaylandItShowsNativelyAndSaysOnceWherePopupsOpen)
{
    const WestonSession desktop(WestonSession::XPrograms::none);
    start(desktop, QString::fromUtf8(GetParam().platform));
    const WestonView main = waitForView(desktop, mainTitle);
    EXPECT_TRUE(main.label.contains(QStringLiteral(QK_APP_ID)))
        << "not of the desktop entry: " << main.label.toStdString();
    const QStringList lines = readAll(log_).split(u'\n').filter(popupsLine);
    ASSERT_EQ(lines.size(), 1) << readAll(log_).toStdString();
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Settings: "))) << lines[0].toStdString();
}

INSTANTIATE_TEST_SUITE_P(Platform, NativelyOnWayland,
                         ::testing::Values(UsersPlatform{"Unset", ""}, UsersPlatform{"XThenWayland", "xcb;wayland"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Qt's Wayland platform hidden from the program, as on a desktop without
// qt6-wayland: the plugins folder seen through a copy without it.
TEST_F(ProgramOnWayland, WithNeitherPlatformItFailsNamingBothRemedies)
{
    const WestonSession desktop(WestonSession::XPrograms::none);
    const QString platforms = QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms");
    const QString withoutWayland = desktop.scratchPath(QStringLiteral("platforms"));
    QDir().mkpath(withoutWayland);
    for (const QString& plugin : QDir(platforms).entryList(QDir::Files)) {
        if (plugin.startsWith(QStringLiteral("libqwayland"))) continue;
        ASSERT_TRUE(QFile::copy(platforms + u'/' + plugin, withoutWayland + u'/' + plugin));
    }
    QProcess program;
    program.setProcessEnvironment(desktop.environment());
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
    ClickOnWayland() : host_(WindowManager::openbox), desktop_(WestonSession::XPrograms::none, &host_) {}

    QImage screenshot() const
    {
        return QImage::fromData(
            host_.commands().output(QStringLiteral("import"),
                                    {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("png:-")}),
            "PNG");
    }

    void pointerTo(QPoint where) const
    {
        host_.commands().output(QStringLiteral("xdotool"),
                                {QStringLiteral("mousemove"), QString::number(where.x()), QString::number(where.y())});
    }

    // In steps of two pixels, as a hand moves it, so that the circle sees
    // the pointer come.
    void glideTo(QPoint from, QPoint to) const
    {
        const int steps = std::max(std::abs(to.x() - from.x()), std::abs(to.y() - from.y())) / 2;
        for (int i = 1; i <= steps; ++i) pointerTo(from + (to - from) * i / steps);
        pointerTo(to);
    }

    // The nested desktop moves its pointer by the X pointer's steps, from
    // wherever its own pointer was: driven into opposite corners, both end
    // up in the top left one. Returns whether the desktop got there.
    bool lineUpPointers() const
    {
        const QPoint corner(host_.screenSize().width() - 1, host_.screenSize().height() - 1);
        for (const QPoint& to : {QPoint(0, 0), corner, QPoint(0, 0)}) pointerTo(to);
        return waitFor([&] { return pointerShownAt({0, 0}); }, 10s);
    }

    // The desktop has seen everything the X server sent it before: its
    // pointer's picture has come to `where`.
    bool pointerShownAt(QPoint where) const
    {
        for (const WestonView& view : desktop_.views())
            if (view.label.contains(QStringLiteral("cursor")) && view.geometry.contains(where)) return true;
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
        if (screenshot().save(file)) std::cerr << "screen at the failure saved to " << file.toStdString() << '\n';
    }

    XServerSession host_;
    WestonSession desktop_;
};

TEST_F(ClickOnWayland, AClickedCircleLeavesItsPopupAndTheHelpWindowAboveTheMainWindow)
{
    start(desktop_);
    const WestonView main = waitForView(desktop_, mainTitle);
    const WestonView help = waitForView(desktop_, helpTitle);
    // The help window may cover the board's top: the board is what is drawn
    // below it, inside the main window's border, as tall as the picture.
    const QRect inside = main.geometry.adjusted(8, 0, -8, -8);
    QRect picture;
    ASSERT_TRUE(waitFor(
        [&] {
            const QRect below = drawnArea(screenshot(), inside, help.geometry.bottom() + 1);
            picture = QRect(below.left(), below.bottom() - 541, below.width(), 542);
            return below.width() == 499;
        },
        10s))
        << "no board picture in the main window below the help window";
    const auto uncovered = std::find_if(std::begin(circles), std::end(circles), [&](const CircleOnBoard& circle) {
        return !help.geometry.contains(picture.topLeft() + circle.box.center());
    });
    ASSERT_NE(uncovered, std::end(circles)) << "the help window covers every circle";
    const QPoint circle = picture.topLeft() + uncovered->box.center();
    const QPoint beside = circle - QPoint(uncovered->box.width() / 2 + 6, 0);
    ASSERT_TRUE(lineUpPointers()) << desktop_.sceneGraph().toStdString();
    glideTo({0, 0}, beside);
    glideTo(beside, circle);
    const QString popupTitle = QString::fromUtf8(uncovered->title).remove(u'&');
    const WestonView popup = waitForView(desktop_, popupTitle);
    // The click must land on the circle, not on its popup wherever the
    // desktop put that.
    ASSERT_FALSE(popup.geometry.contains(circle)) << "the popup covers its circle";
    host_.commands().output(QStringLiteral("xdotool"), {QStringLiteral("click"), QStringLiteral("1")});
    // Off the board, so that no other circle opens a popup on the way.
    const QPoint away = picture.bottomRight() + QPoint(8, 8);
    pointerTo(away);
    ASSERT_TRUE(waitFor([&] { return pointerShownAt(away); }, 10s)) << desktop_.sceneGraph().toStdString();

    const QList<WestonView> views = desktop_.views();
    const int mainIndex = stackingIndex(views, mainTitle);
    EXPECT_LT(stackingIndex(views, popupTitle), mainIndex) << desktop_.sceneGraph().toStdString();
    EXPECT_LT(stackingIndex(views, helpTitle), mainIndex) << desktop_.sceneGraph().toStdString();
    EXPECT_GE(stackingIndex(views, popupTitle), 0) << "the clicked circle's popup closed";
}

} // namespace
} // namespace e2e
