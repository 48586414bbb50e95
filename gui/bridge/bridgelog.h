#pragma once
#include <QLoggingCategory>

// The bridge's log: every message it delivers, named, with the control that
// receives it, and every one it drops because the control cannot be reached. Silent unless asked for, with QT_LOGGING_RULES="qk.bridge.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcBridge)
