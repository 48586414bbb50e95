#pragma once
#include <QWidget>

class TWinControl;

// The widget of a control that paints itself: its paints go to the control.
// Its input reaches the control through the application's event bridge.
class TPaintWidget : public QWidget {
    // Its class name chooses its interface for screen readers.
    Q_OBJECT

public:
    TPaintWidget(TWinControl* control, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TWinControl* FControl;
};
