/*
 * Owns each started QTimer under an id counted up from 1, so 0 stays free for failure.
 */
#pragma once
#include <map>
#include <memory>

#include "gui/forms/timersource.h"

class QTimer;

// Timers of Qt's event loop.
class TQtTimerSource : public TTimerSource {
public:
    TQtTimerSource();
    ~TQtTimerSource() override;

    int Start(int interval, TTick tick) override;
    void Stop(int id) override;

private:
    std::map<int, std::unique_ptr<QTimer>> FTimers;
    int FLastId = 0;
};
