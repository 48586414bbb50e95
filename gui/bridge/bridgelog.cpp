#include "gui/bridge/bridgelog.h"

// Debug messages are on by default in Qt; the bridge speaks only on request,
// so that neither tests nor users see a line they did not ask for.
Q_LOGGING_CATEGORY(lcBridge, "qk.bridge", QtWarningMsg)
