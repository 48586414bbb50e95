/*
 * Prints benchmark marks on standard output, only when QK_STARTUP_MARKS is exactly "1". A mark is
 * printed either at once, or through the event dispatcher's aboutToBlock signal the first time the
 * loop is about to wait with no form still awaiting paint.
 */
#include "gui/forms/startupmarks.h"

#include <QAbstractEventDispatcher>
#include <QObject>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "gui/forms/application.h"
#include "gui/forms/form.h"

namespace {

bool MarksWanted()
{
    // The variable is read on every call. Only "1" counts, so values such as "yes" or "true" print
    // nothing.
    const char* value = std::getenv("QK_STARTUP_MARKS");
    return value && std::strcmp(value, "1") == 0;
}

bool EveryFormPainted()
{
    // With no application there is no form to wait for.
    if (!Application) return true;
    for (int i = 0; i < Application->FormCount(); ++i)
        if (Application->Forms(i)->AwaitsPaint()) return false;
    return true;
}

} // namespace

void ReportStartupMark(const std::string& name)
{
    if (!MarksWanted()) return;
    std::printf("startup-mark %s\n", name.c_str());
    std::fflush(stdout);
}

void ReportStartupMarkOncePainted(const std::string& name)
{
    auto* dispatcher = QAbstractEventDispatcher::instance();
    // Before Qt's event dispatcher exists, the painted mark is never printed, even when marks are
    // wanted.
    if (!MarksWanted() || !dispatcher) return;
    // The connection sits in a shared_ptr captured by the lambda, so the handler can disconnect
    // itself after printing once.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, [name, connection] {
        if (!EveryFormPainted()) return;
        QObject::disconnect(*connection);
        ReportStartupMark(name);
    });
}
