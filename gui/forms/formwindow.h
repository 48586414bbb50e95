#pragma once
#include <QTimer>
#include <QWidget>

class QMenuBar;
class TForm;

// The top-level window of a form: the menu bar on top, the client area
// (where the form paints and its controls live) below it.
class TFormWindow : public QWidget {
    // Its class name chooses its interface for screen readers.
    Q_OBJECT

public:
    TFormWindow(TForm* form, Qt::WindowFlags flags);

    QWidget* Client() const { return FClient; }
    // The form is going: whatever Qt sends while the window goes with it
    // stays with Qt.
    void DetachForm() { FForm = nullptr; }
    // Creates the menu bar on first use.
    QMenuBar* MenuBar();
    void RemoveMenuBar();
    int MenuBarHeight() const;
    // Shown and not painted since. A window that stays unexposed for a
    // while stops counting as waiting, so it cannot hold idle moments back.
    bool AwaitsPaint() const { return FAwaitsPaint; }
    // Makes the window the active one once it is on the screen: asked for
    // while the window manager is still mapping it, the activation could
    // leave the window one pixel small.
    void ActivateWhenShown();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void LayOut();
    // The window is on the screen: its first frame is about to be composed.
    void Exposed();

    TForm* FForm;
    QWidget* FClient;
    QMenuBar* FMenuBar = nullptr;
    bool FAwaitsPaint = false;
    bool FActivationPending = false;
    bool FFirstFramePending = false; // shown, and not yet exposed since
    QTimer FPaintWait;
};
