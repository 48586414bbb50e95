#include "gui/forms/application.h"

#include <QAbstractEventDispatcher>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDirIterator>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QMessageBox>
#include <QPixmap>
#include <QShortcut>
#include <QTimer>
#include <algorithm>
#include <stdexcept>
#include <utility>

#include "gui/bridge/eventbridge.h"
#include "gui/core/guardedcall.h"
#include "gui/forms/accessiblefactory.h"
#include "gui/forms/form.h"
#include "gui/forms/platformchoice.h"
#include "gui/forms/screen.h"

TApplication* Application = nullptr;

namespace {

// Qt aborts when it finds no display; say why in one line instead.
std::unique_ptr<QApplication> StartQt(int& argc, char** argv, std::string& notice)
{
    notice = ChooseWindowPlatform();
    return std::make_unique<QApplication>(argc, argv);
}

} // namespace

TApplication::TApplication(int& argc, char** argv)
    : TComponent(nullptr), FQt(StartQt(argc, argv, FPlatformNotice)), FBridge(std::make_unique<TEventBridge>(*FQt))
{
    Application = this;
    QAccessible::installFactory(&LibraryAccessibleFactory);
    Screen = new TScreen(this);
    SetErrorDisplay([this](const std::exception& error) { HandleException(error); });
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                     [this] { RunGuarded([this] { Idle(); }); });
}

TApplication::~TApplication()
{
    MarkDestroying();
    // The forms' widgets must go while Qt still runs.
    DestroyComponents();
    SetErrorDisplay({});
    Screen = nullptr;
    Application = nullptr;
    QAccessible::removeFactory(&LibraryAccessibleFactory);
}

void TApplication::SetDesktopFileName(const std::string& name)
{
    QGuiApplication::setDesktopFileName(QString::fromStdString(name));
}

void TApplication::SetIcon(const std::string& resourceFolder)
{
    QStringList files;
    QDirIterator images(QStringLiteral(":/") + QString::fromStdString(resourceFolder), QDir::Files,
                        QDirIterator::Subdirectories);
    // Only the headers now, to know there is an icon to show.
    while (images.hasNext())
        if (const QString file = images.next(); QImageReader(file).canRead()) files << file;
    if (files.isEmpty()) throw std::runtime_error("the resource folder '" + resourceFolder + "' holds no icon image");
    // Reading them takes a few milliseconds of the start, on the other core.
    FIconImages = std::async(std::launch::async, [files] {
        std::vector<QImage> read;
        for (const QString& file : files)
            if (QImage image(file); !image.isNull()) read.push_back(std::move(image));
        return read;
    });
}

void TApplication::ApplyIcon()
{
    if (!FIconImages.valid()) return;
    QIcon icon;
    for (const QImage& image : FIconImages.get()) icon.addPixmap(QPixmap::fromImage(image));
    QApplication::setWindowIcon(icon);
}

int TApplication::Run()
{
    if (FMainForm) FMainForm->Show();
    if (FTerminated) return 0;
    return QApplication::exec();
}

void TApplication::Terminate()
{
    FTerminated = true;
    // Not quit(): that first asks every window to close, and a window that
    // hides instead of closing (a pinned popup, say) would keep the program
    // running with no main window.
    QApplication::exit(0);
}

void TApplication::ProcessMessages() { QApplication::processEvents(); }

void TApplication::RemoveForm(TForm* form)
{
    std::erase(FForms, form);
    if (form == FMainForm) FMainForm = nullptr;
}

void TApplication::Idle()
{
    if (FInIdle) return;
    // Idle means the screen is up to date too: a window that was shown and
    // not yet painted will bring more messages.
    for (const TForm* form : FForms)
        if (form->AwaitsPaint()) return;
    // The first idle moment belongs to what the program still builds; the
    // icon comes at the next one, after that is painted (SetIcon).
    if (std::exchange(FFirstIdlePassed, true)) ApplyIcon();
    if (OnIdle) RunIdleHandler();
}

void TApplication::RunIdleHandler()
{
    FInIdle = true;
    bool done = true;
    // A copy: the handler may replace itself.
    const auto handler = OnIdle;
    // An error leaving the handler must not stop every later idle moment.
    try {
        handler(this, done);
    } catch (...) {
        FInIdle = false;
        throw;
    }
    FInIdle = false;
}

void TApplication::HandleException(const std::exception& error)
{
    if (OnException) {
        OnException(this, error);
        return;
    }
    // The error may come from inside a paint: show it once that is over,
    // and only once while its box is up, so a failing paint cannot stack boxes.
    const std::string text = error.what();
    if (!FShownErrors.insert(text).second) return;
    QTimer::singleShot(0, FQt.get(), [this, text] {
        ShowErrorBox(QString::fromStdString(text));
        FShownErrors.erase(text);
    });
}

// Ctrl+C copies the message, so that a user can pass it on as written.
void TApplication::ShowErrorBox(const QString& text)
{
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Setup"), text, QMessageBox::Ok);
    QShortcut copy(QKeySequence::Copy, &box);
    QObject::connect(&copy, &QShortcut::activated, &box, [text] { QGuiApplication::clipboard()->setText(text); });
    box.exec();
}
