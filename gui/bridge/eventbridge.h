#pragma once
#include <QObject>

#include "gui/bridge/focustracker.h"
#include "gui/bridge/keyrouter.h"
#include "gui/bridge/mouserouter.h"
#include "gui/bridge/pointertracker.h"

class QApplication;
class QEvent;
class QWidget;

// The one place where Qt's events become the library's messages. It watches
// every widget of the application and tells the controls what happened in
// their words: the pointer entering and leaving (CM_MOUSEENTER,
// CM_MOUSELEAVE), mouse buttons, the focus entering and leaving containers
// (CM_ENTER, CM_EXIT) and windowless controls (WM_SETFOCUS, WM_KILLFOCUS),
// a window's activation (WM_ACTIVATE) and its closing (WM_CLOSE), and keys:
// Tab moving the focus, Space for a windowless control (WM_KEYDOWN), typed
// characters. Nothing reaches a control that is being destroyed or has lost
// its window.
class TEventBridge : public QObject {
public:
    explicit TEventBridge(QApplication& application);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Translate(QWidget* widget, QEvent& event);
    bool TranslateWindowEvent(QWidget* window, QEvent& event);

    TPointerTracker FPointer;
    TMouseRouter FMouse{FPointer};
    TFocusTracker FFocus;
    TKeyRouter FKeys;
};
