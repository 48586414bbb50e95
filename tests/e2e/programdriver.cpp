#include "programdriver.h"

#include "commandrunner.h"
#include "waitfor.h"
#include "xserversession.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <stdexcept>

namespace e2e {

namespace {

[[noreturn]] void Fail(const QString& message) { throw std::runtime_error(message.toStdString()); }

QList<TWindowId> ParseWindowIds(const QByteArray& xdotoolOutput)
{
    QList<TWindowId> ids;
    for (const QByteArray& line : xdotoolOutput.split('\n')) {
        bool ok = false;
        const TWindowId id = line.trimmed().toULong(&ok);
        if (ok) ids.append(id);
    }
    return ids;
}

// The value after "Label:" in xwininfo's report, e.g. "  Width: 1280".
int XwininfoField(const QString& report, const QString& label)
{
    const QRegularExpression field(QStringLiteral("^\\s*%1:\\s*(-?\\d+)").arg(QRegularExpression::escape(label)),
                                   QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = field.match(report);
    if (!match.hasMatch()) Fail(QStringLiteral("xwininfo printed no '%1' line:\n%2").arg(label, report));
    return match.captured(1).toInt();
}

// A "NAME=value" line of `xdotool ... --shell` output.
int ShellVariable(const QString& report, const QString& name)
{
    const QRegularExpression line(QStringLiteral("^%1=(-?\\d+)$").arg(name), QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = line.match(report);
    if (!match.hasMatch()) Fail(QStringLiteral("xdotool printed no %1= line:\n%2").arg(name, report));
    return match.captured(1).toInt();
}

} // namespace

TProgramDriver::TProgramDriver(const TXServerSession& session, const QString& program, const QStringList& arguments,
                               const QProcessEnvironment& settings)
    : FCommands(session.Commands()), FProgramPath(program)
{
    if (!QFileInfo(program).isExecutable())
        Fail(QStringLiteral("the program under test '%1' does not exist or is not executable").arg(program));

    QProcessEnvironment environment = session.Environment();
    // Qt would pick Wayland on a developer's Wayland desktop; the test's
    // display is X.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(settings);
    FProgram = std::make_unique<TChildProcess>(program, arguments, environment, QString(),
                                               FOutputDirectory.filePath(QStringLiteral("stdout")));
}

TProgramDriver::~TProgramDriver() = default;

// xdotool's search by name finds the candidates, as its pattern ignores
// case; the title read from each decides.
TWindowId TProgramDriver::WaitForWindow(const QString& title, std::chrono::milliseconds timeout)
{
    const QString pattern = QLatin1Char('^') + QRegularExpression::escape(title) + QLatin1Char('$');
    auto titledWindow = [&]() -> std::optional<TWindowId> {
        const TCommandResult result = FCommands.Run(QStringLiteral("xdotool"), SearchByName(pattern));
        if (result.ExitCode != 0) return std::nullopt;
        for (TWindowId window : ParseWindowIds(result.StandardOutput)) {
            if (WindowTitle(window) == title) return window;
        }
        return std::nullopt;
    };
    std::optional<TWindowId> window;
    WaitFor([&] { return !FProgram->IsRunning() || (window = titledWindow()).has_value(); }, timeout);
    FailIfProgramEnded(QStringLiteral("waiting for its window titled \"%1\"").arg(title));
    if (!window)
        Fail(QStringLiteral("%1 showed no window titled exactly \"%2\" within %3 ms; its visible windows: [%4]")
                 .arg(FProgramPath, title)
                 .arg(timeout.count())
                 .arg(VisibleWindowTitles().join(QStringLiteral(", "))));
    return *window;
}

// Qt names the type of a menu's window only the first time: a menu opened
// again gets a new window typed as a normal one. Like every menu window,
// it is override-redirect, which no normal window of the program is (a
// combo box's list and a tooltip are, but they carry types of their own).
bool TProgramDriver::OverridesRedirect(TWindowId window) const
{
    const QString report = QString::fromLocal8Bit(
        FCommands.Run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(window)}).StandardOutput);
    return report.contains(QStringLiteral("Override Redirect State: yes"));
}

std::optional<TWindowId> TProgramDriver::PopupMenu() const
{
    for (TWindowId window : VisibleWindowsOfProgram()) {
        const QStringList types = AtomList(window, QStringLiteral("_NET_WM_WINDOW_TYPE"));
        const bool menuType = types.contains(QStringLiteral("_NET_WM_WINDOW_TYPE_POPUP_MENU")) ||
                              types.contains(QStringLiteral("_NET_WM_WINDOW_TYPE_DROPDOWN_MENU"));
        const bool untyped = types.isEmpty() || types == QStringList{QStringLiteral("_NET_WM_WINDOW_TYPE_NORMAL")};
        if (menuType || (untyped && OverridesRedirect(window))) return window;
    }
    return std::nullopt;
}

bool TProgramDriver::ShowsPopupMenu() const { return PopupMenu().has_value(); }

TWindowId TProgramDriver::WaitForPopupMenu(std::chrono::milliseconds timeout)
{
    const std::optional<TWindowId> menu = WaitForValue([this] { return PopupMenu(); }, timeout);
    FailIfProgramEnded(QStringLiteral("waiting for a pop-up menu"));
    if (!menu)
        Fail(QStringLiteral("%1 opened no pop-up menu within %2 ms; its visible windows: [%3]")
                 .arg(FProgramPath)
                 .arg(timeout.count())
                 .arg(VisibleWindowTitles().join(QStringLiteral(", "))));
    return *menu;
}

// xwininfo rather than `xdotool getwindowgeometry`: the latter counts the
// frame's title bar twice for a reparented window.
QRect TProgramDriver::Geometry(TWindowId window) const
{
    const QString report = QString::fromLocal8Bit(
        FCommands.Output(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(window)}));
    return {XwininfoField(report, QStringLiteral("Absolute upper-left X")),
            XwininfoField(report, QStringLiteral("Absolute upper-left Y")),
            XwininfoField(report, QStringLiteral("Width")), XwininfoField(report, QStringLiteral("Height"))};
}

// _NET_FRAME_EXTENTS: left, right, top, bottom.
QMargins TProgramDriver::FrameExtents(TWindowId window) const
{
    const QString report = QString::fromLocal8Bit(
        FCommands.Output(QStringLiteral("xprop"),
                         {QStringLiteral("-id"), QString::number(window), QStringLiteral("_NET_FRAME_EXTENTS")}));
    const QRegularExpression extents(QStringLiteral("=\\s*(\\d+),\\s*(\\d+),\\s*(\\d+),\\s*(\\d+)"));
    const QRegularExpressionMatch match = extents.match(report);
    if (!match.hasMatch()) Fail(QStringLiteral("the window has no frame extents:\n%1").arg(report));
    return {match.captured(1).toInt(), match.captured(3).toInt(), match.captured(2).toInt(), match.captured(4).toInt()};
}

// The window manager frames a window a moment after it maps it, and the
// program may then correct its size once more: the geometry counts once
// the frame is there and three looks in a row agree.
QRect TProgramDriver::SettledGeometry(TWindowId window) const
{
    QRect last;
    int agreeing = 0;
    const auto framed = [&] {
        return FCommands
            .Output(QStringLiteral("xprop"),
                    {QStringLiteral("-id"), QString::number(window), QStringLiteral("_NET_FRAME_EXTENTS")})
            .contains('=');
    };
    const bool settled = WaitFor(
        [&] {
            const QRect now = Geometry(window);
            agreeing = now == last && framed() ? agreeing + 1 : 0;
            last = now;
            return agreeing >= 2;
        },
        10s, 100ms);
    if (!settled) Fail(QStringLiteral("window %1 kept changing its geometry or was never framed").arg(window));
    return last;
}

QRect TProgramDriver::OuterGeometry(TWindowId window) const
{
    return Geometry(window).marginsAdded(FrameExtents(window));
}

// Both window managers draw it at the right end of the caption, about as
// wide as the caption is high.
QPoint TProgramDriver::CloseButton(TWindowId window) const
{
    const int half = FrameExtents(window).top() / 2;
    const QRect outer = OuterGeometry(window);
    return {outer.right() - half, outer.top() + half};
}

QStringList TProgramDriver::WindowState(TWindowId window) const
{
    return AtomList(window, QStringLiteral("_NET_WM_STATE"));
}

// Active once the window manager says so and has given the window the
// keyboard: a key pressed between the two (Alt+F4, say) finds no window
// for the window manager to act on.
void TProgramDriver::WaitUntilActive(TWindowId window, std::chrono::milliseconds timeout)
{
    const auto answers = [&](const QString& question) {
        const TCommandResult result = FCommands.Run(QStringLiteral("xdotool"), {question});
        return result.ExitCode == 0 && ParseWindowIds(result.StandardOutput).value(0) == window;
    };
    const auto active = [&] {
        return answers(QStringLiteral("getactivewindow")) && answers(QStringLiteral("getwindowfocus"));
    };
    if (!WaitFor(active, timeout))
        Fail(
            QStringLiteral("window %1 did not become the active window within %2 ms").arg(window).arg(timeout.count()));
}

// Asked again until it holds: the program may bring a window of its own to
// the front (a popup it pinned, say) just after the request, and the window
// manager then serves the program's request last.
void TProgramDriver::Activate(TWindowId window)
{
    for (int attempt = 0; attempt < 5; ++attempt) {
        Xdotool({QStringLiteral("windowactivate"), QString::number(window)});
        try {
            WaitUntilActive(window, 2s);
            return;
        } catch (const std::runtime_error&) {
        }
    }
    WaitUntilActive(window, 2s);
}

// Not `mousemove --sync`: that waits for the pointer to move and so hangs
// when it is already where it is sent.
void TProgramDriver::MovePointer(QPoint screenPosition)
{
    Xdotool({QStringLiteral("mousemove"), QString::number(screenPosition.x()), QString::number(screenPosition.y())});
    if (!WaitFor([&] { return PointerPosition() == screenPosition; }, 5s))
        Fail(QStringLiteral("the pointer did not reach (%1, %2); it is at (%3, %4)")
                 .arg(screenPosition.x())
                 .arg(screenPosition.y())
                 .arg(PointerPosition().x())
                 .arg(PointerPosition().y()));
}

// One xdotool process for the whole way, with a short pause at each step:
// the X server reports every step, as it would a hand's motion.
void TProgramDriver::GlidePointer(QPoint screenPosition, int step)
{
    const QPoint from = PointerPosition();
    const QPoint way = screenPosition - from;
    const int steps = std::max(1, std::max(std::abs(way.x()), std::abs(way.y())) / std::max(1, step));
    QStringList arguments;
    for (int i = 1; i <= steps; ++i) {
        const QPoint at = from + way * i / steps;
        arguments << QStringLiteral("mousemove") << QString::number(at.x()) << QString::number(at.y())
                  << QStringLiteral("sleep") << QStringLiteral("0.004");
    }
    Xdotool(arguments);
    MovePointer(screenPosition);
}

// xdotool also names the window under the pointer, and fails when that
// window goes away as it asks (a popup closing under the pointer): it is
// asked again.
QPoint TProgramDriver::PointerPosition() const
{
    const QStringList arguments{QStringLiteral("getmouselocation"), QStringLiteral("--shell")};
    TCommandResult result;
    WaitFor([&] { return (result = FCommands.Run(QStringLiteral("xdotool"), arguments)).ExitCode == 0; }, 5s);
    if (result.ExitCode != 0)
        Fail(QStringLiteral("`xdotool getmouselocation` kept failing: %1")
                 .arg(QString::fromLocal8Bit(result.StandardError)));
    const QString report = QString::fromLocal8Bit(result.StandardOutput);
    return {ShellVariable(report, QStringLiteral("X")), ShellVariable(report, QStringLiteral("Y"))};
}

void TProgramDriver::Click(QPoint screenPosition)
{
    MovePointer(screenPosition);
    Xdotool({QStringLiteral("click"), QStringLiteral("1")});
}

void TProgramDriver::DoubleClick(QPoint screenPosition) { ClickRepeatedly(screenPosition, 2); }

void TProgramDriver::TripleClick(QPoint screenPosition) { ClickRepeatedly(screenPosition, 3); }

void TProgramDriver::ClickRepeatedly(QPoint screenPosition, int times)
{
    MovePointer(screenPosition);
    Xdotool({QStringLiteral("click"), QStringLiteral("--repeat"), QString::number(times), QStringLiteral("--delay"),
             QStringLiteral("80"), QStringLiteral("1")});
}

void TProgramDriver::MiddleClick(QPoint screenPosition)
{
    MovePointer(screenPosition);
    Xdotool({QStringLiteral("click"), QStringLiteral("2")});
}

void TProgramDriver::Drag(QPoint from, QPoint to)
{
    MovePointer(from);
    Xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
    // In steps, as a hand moves: a window manager follows motion, not jumps.
    const int steps = 8;
    for (int i = 1; i <= steps; ++i) MovePointer(from + (to - from) * i / steps);
    Xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
}

void TProgramDriver::Drag(QPoint from, QPoint to, int step, std::chrono::milliseconds interval)
{
    MovePointer(from);
    const QPoint way = to - from;
    const int steps = std::max(1, std::max(std::abs(way.x()), std::abs(way.y())) / std::max(1, step));
    QStringList arguments{QStringLiteral("mousedown"), QStringLiteral("1")};
    for (int i = 1; i <= steps; ++i) {
        const QPoint at = from + way * i / steps;
        arguments << QStringLiteral("sleep") << QString::number(interval.count() / 1000.0)
                  << QStringLiteral("mousemove") << QString::number(at.x()) << QString::number(at.y());
    }
    arguments << QStringLiteral("mouseup") << QStringLiteral("1");
    Xdotool(arguments);
}

void TProgramDriver::PressKeys(const QString& keys)
{
    Xdotool(QStringList{QStringLiteral("key")} + keys.split(u' ', Qt::SkipEmptyParts));
}

QImage TProgramDriver::Screenshot() const
{
    const QByteArray png = FCommands.Output(
        QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("png:-")});
    QImage image = QImage::fromData(png, "PNG");
    if (image.isNull())
        Fail(QStringLiteral("`import -window root png:-` gave no readable PNG image (%1 bytes)").arg(png.size()));
    return image;
}

QColor TProgramDriver::Pixel(QPoint screenPosition) const
{
    const QImage screen = Screenshot();
    if (!screen.rect().contains(screenPosition))
        Fail(QStringLiteral("pixel (%1, %2) lies outside the %3x%4 screen")
                 .arg(screenPosition.x())
                 .arg(screenPosition.y())
                 .arg(screen.width())
                 .arg(screen.height()));
    return screen.pixelColor(screenPosition);
}

bool TProgramDriver::WaitForPixelChange(QPoint screenPosition, QColor before, std::chrono::milliseconds timeout) const
{
    return WaitFor([&] { return Pixel(screenPosition) != before; }, timeout, 100ms);
}

TProcessExit TProgramDriver::WaitForExit(std::chrono::milliseconds timeout) { return FProgram->WaitForExit(timeout); }

bool TProgramDriver::ShowsWindow(const QString& title) const { return ShownTitles().contains(title); }

// One xdotool reads them all (the UTF-8 _NET_WM_NAME, as WindowTitle). A
// window that vanishes meanwhile fails the whole command; then, as when
// nothing is shown, each window is read on its own.
QStringList TProgramDriver::ShownTitles() const
{
    const TCommandResult result = FCommands.Run(
        QStringLiteral("xdotool"), SearchByName(QString()) << QStringLiteral("getwindowname") << QStringLiteral("%@"));
    if (result.ExitCode == 0) return QString::fromUtf8(result.StandardOutput).split(u'\n', Qt::SkipEmptyParts);
    QStringList titles;
    for (TWindowId window : VisibleWindowsOfProgram()) titles.append(WindowTitle(window));
    return titles;
}

void TProgramDriver::TypeText(const QString& text) { Xdotool({QStringLiteral("type"), text}); }

QStringList TProgramDriver::OutputLines() const
{
    QFile output(FOutputDirectory.filePath(QStringLiteral("stdout")));
    if (!output.open(QIODevice::ReadOnly)) return {};
    QStringList lines = QString::fromUtf8(output.readAll()).split(u'\n');
    lines.removeLast(); // a line still being written, or the empty rest after the last newline
    return lines;
}

int TProgramDriver::WaitForLine(const QString& line, int from, std::chrono::milliseconds timeout)
{
    int found = -1;
    WaitFor(
        [&] {
            found = int(OutputLines().indexOf(line, from));
            return found >= 0 || !FProgram->IsRunning();
        },
        timeout);
    if (found >= 0) return found;
    FailIfProgramEnded(QStringLiteral("waiting for it to print \"%1\"").arg(line));
    Fail(QStringLiteral("%1 did not print \"%2\" (from line %3 on) within %4 ms; it printed:\n%5")
             .arg(FProgramPath, line)
             .arg(from)
             .arg(timeout.count())
             .arg(OutputLines().join(u'\n')));
}

// The UTF-8 _NET_WM_NAME that Qt sets, as the window manager shows it.
// Empty for a window without one, or one that vanished meanwhile.
QString TProgramDriver::WindowTitle(TWindowId window) const
{
    const TCommandResult result = FCommands.Run(
        QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window), QStringLiteral("_NET_WM_NAME")});
    // _NET_WM_NAME(UTF8_STRING) = "Setup", with " and \ escaped by a backslash.
    const QString text = QString::fromUtf8(result.StandardOutput).trimmed();
    const qsizetype open = text.indexOf(QStringLiteral("= \""));
    if (result.ExitCode != 0 || open < 0 || !text.endsWith(u'"')) return {};
    QString title = text.mid(open + 3, text.size() - open - 4);
    static const QRegularExpression escaped(QStringLiteral("\\\\(.)"));
    return title.replace(escaped, QStringLiteral("\\1"));
}

QStringList TProgramDriver::VisibleWindowTitles() const
{
    QStringList titles;
    for (TWindowId window : VisibleWindowsOfProgram())
        titles.append(
            QStringLiteral("\"%1\" (%2)")
                .arg(WindowTitle(window), AtomList(window, QStringLiteral("_NET_WM_WINDOW_TYPE")).join(u' ')));
    return titles;
}

// A missing property, or a window that vanished meanwhile, reads as empty.
QStringList TProgramDriver::AtomList(TWindowId window, const QString& property) const
{
    const TCommandResult result =
        FCommands.Run(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window), property});
    const QString text = QString::fromLocal8Bit(result.StandardOutput);
    const qsizetype equals = text.indexOf(u'=');
    if (result.ExitCode != 0 || equals < 0) return {};
    QStringList atoms = text.mid(equals + 1).split(u',', Qt::SkipEmptyParts);
    for (QString& atom : atoms) atom = atom.trimmed();
    return atoms;
}

// The arguments of xdotool's search for the program's visible windows whose
// name matches the pattern, a regular expression that ignores case (--all:
// both at once; by default xdotool takes a window of the program whatever
// its name).
QStringList TProgramDriver::SearchByName(const QString& pattern) const
{
    return {QStringLiteral("search"),
            QStringLiteral("--all"),
            QStringLiteral("--onlyvisible"),
            QStringLiteral("--pid"),
            QString::number(FProgram->Pid()),
            QStringLiteral("--name"),
            pattern};
}

QList<TWindowId> TProgramDriver::VisibleWindowsOfProgram() const
{
    const TCommandResult result =
        FCommands.Run(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                  QStringLiteral("--pid"), QString::number(FProgram->Pid())});
    return result.ExitCode == 0 ? ParseWindowIds(result.StandardOutput) : QList<TWindowId>{};
}

void TProgramDriver::FailIfProgramEnded(const QString& whileDoing)
{
    if (!FProgram->IsRunning())
        Fail(QStringLiteral("%1 %2 while %3")
                 .arg(FProgramPath, QString::fromStdString(FProgram->WaitForExit(0ms).ToString()), whileDoing));
}

void TProgramDriver::Xdotool(const QStringList& arguments) const
{
    FCommands.Output(QStringLiteral("xdotool"), arguments);
}

} // namespace e2e
