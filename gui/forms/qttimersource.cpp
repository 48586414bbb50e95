#include "gui/forms/qttimersource.h"

#include <QTimer>

#include "gui/core/guardedcall.h"

TQtTimerSource::TQtTimerSource() = default;
TQtTimerSource::~TQtTimerSource() = default;

int TQtTimerSource::Start(int interval, TTick tick)
{
    auto timer = std::make_unique<QTimer>();
    QObject::connect(timer.get(), &QTimer::timeout, [tick = std::move(tick)] { RunGuarded(tick); });
    timer->start(interval);
    if (!timer->isActive()) return 0;
    const int id = ++FLastId;
    FTimers[id] = std::move(timer);
    return id;
}

void TQtTimerSource::Stop(int id)
{
    const auto it = FTimers.find(id);
    if (it == FTimers.end()) return;
    // The timer may be stopped from its own tick: let Qt finish with it first.
    it->second->stop();
    it->second.release()->deleteLater();
    FTimers.erase(it);
}
