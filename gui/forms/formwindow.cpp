/*
 * Hosts a form in a top-level Qt widget whose client widget lies below an optional menu bar and is
 * laid out again on each resize. Show starts the paint wait and marks the first frame pending;
 * Hide drops any pending first frame or activation. When the native window is exposed, the form
 * paints its surfaces ahead and a held-back activation goes through. Every event goes to the
 * form's HandleWindowEvent under RunGuarded until DetachForm clears the form.
 */
#include "gui/forms/formwindow.h"

#include <QMenuBar>
#include <QResizeEvent>
#include <QWindow>

#include <utility>

#include "gui/controls/paintwidget.h"
#include "gui/core/guardedcall.h"
#include "gui/forms/form.h"

namespace {

// How long a shown window may stay unpainted before idle moments go on
// without it (one that lies wholly off the screen is never exposed).
constexpr int kPaintWait = 2000;

} // namespace

TFormWindow::TFormWindow(TForm* form, Qt::WindowFlags flags)
    : QWidget(nullptr, flags), FForm(form), FClient(new TPaintWidget(form, this))
{
    FClient->setFocusPolicy(Qt::NoFocus);
    FClient->installEventFilter(this);
    FPaintWait.setSingleShot(true);
    FPaintWait.setInterval(kPaintWait);
    // The timer ends the wait, so AwaitsPaint turns false after 2000 ms even if the window is
    // never exposed.
    connect(&FPaintWait, &QTimer::timeout, this, [this] { FAwaitsPaint = false; });
}

QMenuBar* TFormWindow::MenuBar()
{
    if (!FMenuBar) {
        FMenuBar = new QMenuBar(this);
        // Keeping the bar inside the window makes MenuBarHeight count it, so LayOut puts the
        // client below it.
        FMenuBar->setNativeMenuBar(false);
        FMenuBar->show();
        LayOut();
    }
    return FMenuBar;
}

void TFormWindow::RemoveMenuBar()
{
    delete FMenuBar;
    FMenuBar = nullptr;
    LayOut();
}

int TFormWindow::MenuBarHeight() const { return FMenuBar ? FMenuBar->sizeHint().height() : 0; }

void TFormWindow::ActivateWhenShown()
{
    QWindow* handle = windowHandle();
    // With no native window yet, or one already exposed, there is no mapping to wait for.
    if (!handle || handle->isExposed()) {
        activateWindow();
        return;
    }
    FActivationPending = true;
}

bool TFormWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FClient && event->type() == QEvent::Paint) FAwaitsPaint = false;
    // Seen before Qt composes the frame the window is exposed with.
    if (watched == windowHandle() && event->type() == QEvent::Expose && windowHandle()->isExposed()) Exposed();
    return QWidget::eventFilter(watched, event);
}

void TFormWindow::Exposed()
{
    // The exchange clears the flag, so surfaces are painted ahead at most once per show.
    if (std::exchange(FFirstFramePending, false) && FForm) RunGuarded([&] { FForm->PaintSurfacesAhead(); });
    if (std::exchange(FActivationPending, false)) activateWindow();
}

bool TFormWindow::event(QEvent* event)
{
    if (event->type() == QEvent::Show) {
        FAwaitsPaint = true;
        FPaintWait.start();
        FFirstFramePending = true;
        // A window given new flags has a new native window to watch.
        if (auto* handle = windowHandle()) handle->installEventFilter(this);
    }
    if (event->type() == QEvent::Hide) {
        FActivationPending = false;
        FFirstFramePending = false;
    }
    bool handled = false;
    if (FForm) RunGuarded([&] { handled = FForm->HandleWindowEvent(event); });
    // The form's answer wins; otherwise Qt's own handling decides.
    return handled || QWidget::event(event);
}

void TFormWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    LayOut();
}

void TFormWindow::LayOut()
{
    const int menu = MenuBarHeight();
    if (FMenuBar) FMenuBar->setGeometry(0, 0, width(), menu);
    // The clamp keeps the client height at zero or more: a window 20 high under a 25-high bar
    // gives 0, not -5.
    FClient->setGeometry(0, menu, width(), std::max(0, height() - menu));
}
