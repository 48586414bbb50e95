/*
 * Notes, through guarded pointers, the top-level windows present as each test starts. At the end
 * it flags any other top-level window that is still shown or still has no parent widget. Both
 * steps first flush deferred deletes, so windows released with deleteLater are gone before the
 * check.
 */
#include "support/leftwindowscheck.h"

#include <QApplication>
#include <sstream>

namespace {

// Sending DeferredDelete with a null receiver delivers it for every object, running pending
// deleteLater calls now.
void DeletePendingWindows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// A window as a reader of the failure finds it in the test: its class,
// its name and its title.
std::string Describe(const QWidget& window)
{
    std::ostringstream text;
    text << window.metaObject()->className() << " \"" << window.objectName().toStdString() << "\"";
    if (!window.windowTitle().isEmpty()) text << " titled \"" << window.windowTitle().toStdString() << "\"";
    text << (window.isVisible() ? ", shown" : ", hidden");
    return text.str();
}

} // namespace

void TLeftWindowsCheck::OnTestStart(const ::testing::TestInfo&)
{
    DeletePendingWindows();
    FThereBefore.clear();
    for (QWidget* window : QApplication::topLevelWidgets()) FThereBefore.append(window);
}

void TLeftWindowsCheck::OnTestEnd(const ::testing::TestInfo&)
{
    DeletePendingWindows();
    std::ostringstream left;
    for (const QWidget* window : QApplication::topLevelWidgets())
        if (IsLeftBehind(window)) left << "\n  " << Describe(*window);
    if (!left.str().empty())
        ADD_FAILURE() << "The test left windows behind; it should free what it shows:" << left.str();
}

bool TLeftWindowsCheck::WasThere(const QWidget* window) const
{
    // A QPointer to a freed window compares as null, so a new window at the same address is not
    // taken for one that was there.
    for (const QPointer<QWidget>& before : FThereBefore)
        if (before == window) return true;
    return false;
}

bool TLeftWindowsCheck::IsLeftBehind(const QWidget* window) const
{
    if (WasThere(window)) return false;
    // A hidden window with a parent widget is skipped, since that parent frees it.
    return window->isVisible() || !window->parentWidget();
}
