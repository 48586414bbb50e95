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

[[noreturn]] void fail(const QString& message) { throw std::runtime_error(message.toStdString()); }

QList<WindowId> parseWindowIds(const QByteArray& xdotoolOutput)
{
    QList<WindowId> ids;
    for (const QByteArray& line : xdotoolOutput.split('\n')) {
        bool ok = false;
        const WindowId id = line.trimmed().toULong(&ok);
        if (ok) ids.append(id);
    }
    return ids;
}

// The value after "Label:" in xwininfo's report, e.g. "  Width: 1280".
int xwininfoField(const QString& report, const QString& label)
{
    const QRegularExpression field(QStringLiteral("^\\s*%1:\\s*(-?\\d+)").arg(QRegularExpression::escape(label)),
                                   QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = field.match(report);
    if (!match.hasMatch()) fail(QStringLiteral("xwininfo printed no '%1' line:\n%2").arg(label, report));
    return match.captured(1).toInt();
}

// A "NAME=value" line of `xdotool ... --shell` output.
int shellVariable(const QString& report, const QString& name)
{
    const QRegularExpression line(QStringLiteral("^%1=(-?\\d+)$").arg(name), QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = line.match(report);
    if (!match.hasMatch()) fail(QStringLiteral("xdotool printed no %1= line:\n%2").arg(name, report));
    return match.captured(1).toInt();
}

} // namespace

ProgramDriver::ProgramDriver(const XServerSession& session, const QString& program, const QStringList& arguments,
                             const QProcessEnvironment& settings)
    : commands_(session.commands()), programPath_(program)
{
    if (!QFileInfo(program).isExecutable())
        fail(QStringLiteral("the program under test '%1' does not exist or is not executable").arg(program));

    QProcessEnvironment environment = session.environment();
    // Qt would pick Wayland on a developer's Wayland desktop; the test's
    // display is X.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(settings);
    program_ = std::make_unique<ChildProcess>(program, arguments, environment, QString(),
                                              outputDirectory_.filePath(QStringLiteral("stdout")));
}

ProgramDriver::~ProgramDriver() = default;

// The title is compared here rather than by `xdotool search --name`, which
// takes a regular expression and, next to --pid, matches any window of the
// process whatever its title.
WindowId ProgramDriver::waitForWindow(const QString& title, std::chrono::milliseconds timeout)
{
    auto titledWindow = [&]() -> std::optional<WindowId> {
        for (WindowId window : visibleWindowsOfProgram()) {
            if (windowTitle(window) == title) return window;
        }
        return std::nullopt;
    };
    std::optional<WindowId> window;
    waitFor([&] { return !program_->isRunning() || (window = titledWindow()).has_value(); }, timeout);
    failIfProgramEnded(QStringLiteral("waiting for its window titled \"%1\"").arg(title));
    if (!window)
        fail(QStringLiteral("%1 showed no window titled exactly \"%2\" within %3 ms; its visible windows: [%4]")
                 .arg(programPath_, title)
                 .arg(timeout.count())
                 .arg(visibleWindowTitles().join(QStringLiteral(", "))));
    return *window;
}

// Qt names the type of a menu's window only the first time: a menu opened
// again gets a new window typed as a normal one. Like every menu window,
// it is override-redirect, which no normal window of the program is (a
// combo box's list and a tooltip are, but they carry types of their own).
bool ProgramDriver::overridesRedirect(WindowId window) const
{
    const QString report = QString::fromLocal8Bit(
        commands_.run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(window)}).standardOutput);
    return report.contains(QStringLiteral("Override Redirect State: yes"));
}

std::optional<WindowId> ProgramDriver::popupMenu() const
{
    for (WindowId window : visibleWindowsOfProgram()) {
        const QStringList types = atomList(window, QStringLiteral("_NET_WM_WINDOW_TYPE"));
        const bool menuType = types.contains(QStringLiteral("_NET_WM_WINDOW_TYPE_POPUP_MENU")) ||
                              types.contains(QStringLiteral("_NET_WM_WINDOW_TYPE_DROPDOWN_MENU"));
        const bool untyped = types.isEmpty() || types == QStringList{QStringLiteral("_NET_WM_WINDOW_TYPE_NORMAL")};
        if (menuType || (untyped && overridesRedirect(window))) return window;
    }
    return std::nullopt;
}

bool ProgramDriver::showsPopupMenu() const { return popupMenu().has_value(); }

WindowId ProgramDriver::waitForPopupMenu(std::chrono::milliseconds timeout)
{
    const std::optional<WindowId> menu = waitForValue([this] { return popupMenu(); }, timeout);
    failIfProgramEnded(QStringLiteral("waiting for a pop-up menu"));
    if (!menu)
        fail(QStringLiteral("%1 opened no pop-up menu within %2 ms; its visible windows: [%3]")
                 .arg(programPath_)
                 .arg(timeout.count())
                 .arg(visibleWindowTitles().join(QStringLiteral(", "))));
    return *menu;
}

// xwininfo rather than `xdotool getwindowgeometry`: the latter counts the
// frame's title bar twice for a reparented window.
QRect ProgramDriver::geometry(WindowId window) const
{
    const QString report = QString::fromLocal8Bit(
        commands_.output(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(window)}));
    return {xwininfoField(report, QStringLiteral("Absolute upper-left X")),
            xwininfoField(report, QStringLiteral("Absolute upper-left Y")),
            xwininfoField(report, QStringLiteral("Width")), xwininfoField(report, QStringLiteral("Height"))};
}

// _NET_FRAME_EXTENTS: left, right, top, bottom.
QMargins ProgramDriver::frameExtents(WindowId window) const
{
    const QString report = QString::fromLocal8Bit(
        commands_.output(QStringLiteral("xprop"),
                         {QStringLiteral("-id"), QString::number(window), QStringLiteral("_NET_FRAME_EXTENTS")}));
    const QRegularExpression extents(QStringLiteral("=\\s*(\\d+),\\s*(\\d+),\\s*(\\d+),\\s*(\\d+)"));
    const QRegularExpressionMatch match = extents.match(report);
    if (!match.hasMatch()) fail(QStringLiteral("the window has no frame extents:\n%1").arg(report));
    return {match.captured(1).toInt(), match.captured(3).toInt(), match.captured(2).toInt(), match.captured(4).toInt()};
}

// The window manager frames a window a moment after it maps it, and the
// program may then correct its size once more: the geometry counts once
// the frame is there and three looks in a row agree.
QRect ProgramDriver::settledGeometry(WindowId window) const
{
    QRect last;
    int agreeing = 0;
    const auto framed = [&] {
        return commands_
            .output(QStringLiteral("xprop"),
                    {QStringLiteral("-id"), QString::number(window), QStringLiteral("_NET_FRAME_EXTENTS")})
            .contains('=');
    };
    const bool settled = waitFor(
        [&] {
            const QRect now = geometry(window);
            agreeing = now == last && framed() ? agreeing + 1 : 0;
            last = now;
            return agreeing >= 2;
        },
        10s, 100ms);
    if (!settled) fail(QStringLiteral("window %1 kept changing its geometry or was never framed").arg(window));
    return last;
}

QRect ProgramDriver::outerGeometry(WindowId window) const
{
    return geometry(window).marginsAdded(frameExtents(window));
}

// Both window managers draw it at the right end of the caption, about as
// wide as the caption is high.
QPoint ProgramDriver::closeButton(WindowId window) const
{
    const int half = frameExtents(window).top() / 2;
    const QRect outer = outerGeometry(window);
    return {outer.right() - half, outer.top() + half};
}

QStringList ProgramDriver::windowState(WindowId window) const
{
    return atomList(window, QStringLiteral("_NET_WM_STATE"));
}

// Active once the window manager says so and has given the window the
// keyboard: a key pressed between the two (Alt+F4, say) finds no window
// for the window manager to act on.
void ProgramDriver::waitUntilActive(WindowId window, std::chrono::milliseconds timeout)
{
    const auto answers = [&](const QString& question) {
        const CommandResult result = commands_.run(QStringLiteral("xdotool"), {question});
        return result.exitCode == 0 && parseWindowIds(result.standardOutput).value(0) == window;
    };
    const auto active = [&] {
        return answers(QStringLiteral("getactivewindow")) && answers(QStringLiteral("getwindowfocus"));
    };
    if (!waitFor(active, timeout))
        fail(
            QStringLiteral("window %1 did not become the active window within %2 ms").arg(window).arg(timeout.count()));
}

// Asked again until it holds: the program may bring a window of its own to
// the front (a popup it pinned, say) just after the request, and the window
// manager then serves the program's request last.
void ProgramDriver::activate(WindowId window)
{
    for (int attempt = 0; attempt < 5; ++attempt) {
        xdotool({QStringLiteral("windowactivate"), QString::number(window)});
        try {
            waitUntilActive(window, 2s);
            return;
        } catch (const std::runtime_error&) {
        }
    }
    waitUntilActive(window, 2s);
}

// Not `mousemove --sync`: that waits for the pointer to move and so hangs
// when it is already where it is sent.
void ProgramDriver::movePointer(QPoint screenPosition)
{
    xdotool({QStringLiteral("mousemove"), QString::number(screenPosition.x()), QString::number(screenPosition.y())});
    if (!waitFor([&] { return pointerPosition() == screenPosition; }, 5s))
        fail(QStringLiteral("the pointer did not reach (%1, %2); it is at (%3, %4)")
                 .arg(screenPosition.x())
                 .arg(screenPosition.y())
                 .arg(pointerPosition().x())
                 .arg(pointerPosition().y()));
}

// One xdotool process for the whole way, with a short pause at each step:
// the X server reports every step, as it would a hand's motion.
void ProgramDriver::glidePointer(QPoint screenPosition, int step)
{
    const QPoint from = pointerPosition();
    const QPoint way = screenPosition - from;
    const int steps = std::max(1, std::max(std::abs(way.x()), std::abs(way.y())) / std::max(1, step));
    QStringList arguments;
    for (int i = 1; i <= steps; ++i) {
        const QPoint at = from + way * i / steps;
        arguments << QStringLiteral("mousemove") << QString::number(at.x()) << QString::number(at.y())
                  << QStringLiteral("sleep") << QStringLiteral("0.004");
    }
    xdotool(arguments);
    movePointer(screenPosition);
}

// xdotool also names the window under the pointer, and fails when that
// window goes away as it asks (a popup closing under the pointer): it is
// asked again.
QPoint ProgramDriver::pointerPosition() const
{
    const QStringList arguments{QStringLiteral("getmouselocation"), QStringLiteral("--shell")};
    CommandResult result;
    waitFor([&] { return (result = commands_.run(QStringLiteral("xdotool"), arguments)).exitCode == 0; }, 5s);
    if (result.exitCode != 0)
        fail(QStringLiteral("`xdotool getmouselocation` kept failing: %1")
                 .arg(QString::fromLocal8Bit(result.standardError)));
    const QString report = QString::fromLocal8Bit(result.standardOutput);
    return {shellVariable(report, QStringLiteral("X")), shellVariable(report, QStringLiteral("Y"))};
}

void ProgramDriver::click(QPoint screenPosition)
{
    movePointer(screenPosition);
    xdotool({QStringLiteral("click"), QStringLiteral("1")});
}

void ProgramDriver::doubleClick(QPoint screenPosition) { clickRepeatedly(screenPosition, 2); }

void ProgramDriver::tripleClick(QPoint screenPosition) { clickRepeatedly(screenPosition, 3); }

void ProgramDriver::clickRepeatedly(QPoint screenPosition, int times)
{
    movePointer(screenPosition);
    xdotool({QStringLiteral("click"), QStringLiteral("--repeat"), QString::number(times), QStringLiteral("--delay"),
             QStringLiteral("80"), QStringLiteral("1")});
}

void ProgramDriver::middleClick(QPoint screenPosition)
{
    movePointer(screenPosition);
    xdotool({QStringLiteral("click"), QStringLiteral("2")});
}

void ProgramDriver::drag(QPoint from, QPoint to)
{
    movePointer(from);
    xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
    // In steps, as a hand moves: a window manager follows motion, not jumps.
    const int steps = 8;
    for (int i = 1; i <= steps; ++i) movePointer(from + (to - from) * i / steps);
    xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
}

void ProgramDriver::drag(QPoint from, QPoint to, int step, std::chrono::milliseconds interval)
{
    movePointer(from);
    const QPoint way = to - from;
    const int steps = std::max(1, std::max(std::abs(way.x()), std::abs(way.y())) / std::max(1, step));
    QStringList arguments{QStringLiteral("mousedown"), QStringLiteral("1")};
    for (int i = 1; i <= steps; ++i) {
        const QPoint at = from + way * i / steps;
        arguments << QStringLiteral("sleep") << QString::number(interval.count() / 1000.0)
                  << QStringLiteral("mousemove") << QString::number(at.x()) << QString::number(at.y());
    }
    arguments << QStringLiteral("mouseup") << QStringLiteral("1");
    xdotool(arguments);
}

void ProgramDriver::pressKeys(const QString& keys)
{
    xdotool(QStringList{QStringLiteral("key")} + keys.split(u' ', Qt::SkipEmptyParts));
}

QImage ProgramDriver::screenshot() const
{
    const QByteArray png = commands_.output(
        QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("png:-")});
    QImage image = QImage::fromData(png, "PNG");
    if (image.isNull())
        fail(QStringLiteral("`import -window root png:-` gave no readable PNG image (%1 bytes)").arg(png.size()));
    return image;
}

QColor ProgramDriver::pixel(QPoint screenPosition) const
{
    const QImage screen = screenshot();
    if (!screen.rect().contains(screenPosition))
        fail(QStringLiteral("pixel (%1, %2) lies outside the %3x%4 screen")
                 .arg(screenPosition.x())
                 .arg(screenPosition.y())
                 .arg(screen.width())
                 .arg(screen.height()));
    return screen.pixelColor(screenPosition);
}

bool ProgramDriver::waitForPixelChange(QPoint screenPosition, QColor before, std::chrono::milliseconds timeout) const
{
    return waitFor([&] { return pixel(screenPosition) != before; }, timeout, 100ms);
}

ProcessExit ProgramDriver::waitForExit(std::chrono::milliseconds timeout) { return program_->waitForExit(timeout); }

bool ProgramDriver::showsWindow(const QString& title) const
{
    const QList<WindowId> windows = visibleWindowsOfProgram();
    return std::any_of(windows.begin(), windows.end(), [&](WindowId window) { return windowTitle(window) == title; });
}

void ProgramDriver::typeText(const QString& text) { xdotool({QStringLiteral("type"), text}); }

QStringList ProgramDriver::outputLines() const
{
    QFile output(outputDirectory_.filePath(QStringLiteral("stdout")));
    if (!output.open(QIODevice::ReadOnly)) return {};
    QStringList lines = QString::fromUtf8(output.readAll()).split(u'\n');
    lines.removeLast(); // a line still being written, or the empty rest after the last newline
    return lines;
}

int ProgramDriver::waitForLine(const QString& line, int from, std::chrono::milliseconds timeout)
{
    int found = -1;
    waitFor(
        [&] {
            found = int(outputLines().indexOf(line, from));
            return found >= 0 || !program_->isRunning();
        },
        timeout);
    if (found >= 0) return found;
    failIfProgramEnded(QStringLiteral("waiting for it to print \"%1\"").arg(line));
    fail(QStringLiteral("%1 did not print \"%2\" (from line %3 on) within %4 ms; it printed:\n%5")
             .arg(programPath_, line)
             .arg(from)
             .arg(timeout.count())
             .arg(outputLines().join(u'\n')));
}

// The UTF-8 _NET_WM_NAME that Qt sets, as the window manager shows it.
// Empty for a window without one, or one that vanished meanwhile.
QString ProgramDriver::windowTitle(WindowId window) const
{
    const CommandResult result = commands_.run(
        QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window), QStringLiteral("_NET_WM_NAME")});
    // _NET_WM_NAME(UTF8_STRING) = "Setup", with " and \ escaped by a backslash.
    const QString text = QString::fromUtf8(result.standardOutput).trimmed();
    const qsizetype open = text.indexOf(QStringLiteral("= \""));
    if (result.exitCode != 0 || open < 0 || !text.endsWith(u'"')) return {};
    QString title = text.mid(open + 3, text.size() - open - 4);
    static const QRegularExpression escaped(QStringLiteral("\\\\(.)"));
    return title.replace(escaped, QStringLiteral("\\1"));
}

QStringList ProgramDriver::visibleWindowTitles() const
{
    QStringList titles;
    for (WindowId window : visibleWindowsOfProgram())
        titles.append(
            QStringLiteral("\"%1\" (%2)")
                .arg(windowTitle(window), atomList(window, QStringLiteral("_NET_WM_WINDOW_TYPE")).join(u' ')));
    return titles;
}

// A missing property, or a window that vanished meanwhile, reads as empty.
QStringList ProgramDriver::atomList(WindowId window, const QString& property) const
{
    const CommandResult result =
        commands_.run(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window), property});
    const QString text = QString::fromLocal8Bit(result.standardOutput);
    const qsizetype equals = text.indexOf(u'=');
    if (result.exitCode != 0 || equals < 0) return {};
    QStringList atoms = text.mid(equals + 1).split(u',', Qt::SkipEmptyParts);
    for (QString& atom : atoms) atom = atom.trimmed();
    return atoms;
}

QList<WindowId> ProgramDriver::visibleWindowsOfProgram() const
{
    const CommandResult result =
        commands_.run(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                  QStringLiteral("--pid"), QString::number(program_->pid())});
    return result.exitCode == 0 ? parseWindowIds(result.standardOutput) : QList<WindowId>{};
}

void ProgramDriver::failIfProgramEnded(const QString& whileDoing)
{
    if (!program_->isRunning())
        fail(QStringLiteral("%1 %2 while %3")
                 .arg(programPath_, QString::fromStdString(program_->waitForExit(0ms).toString()), whileDoing));
}

void ProgramDriver::xdotool(const QStringList& arguments) const
{
    commands_.output(QStringLiteral("xdotool"), arguments);
}

} // namespace e2e
