/*
 * Wraps a QPushButton as a windowed control. The caption and the default flag are kept in fields
 * and pushed to the widget once it exists. The widget's clicks come back as the control's Click.
 */
#include "gui/controls/button.h"

#include <QPushButton>

#include "gui/core/guardedcall.h"

TButton::TButton(TComponent* owner) : TWinControl(owner)
{
    SetBounds(0, 0, 75, 25);
    SetTabStop(true);
}

// This is null until the handle exists, which is why the setters check it.
QPushButton* TButton::Button() const { return static_cast<QPushButton*>(ExistingHandle()); }

QWidget* TButton::CreateWindowHandle(QWidget* parentWidget)
{
    auto* button = new QPushButton(QString::fromStdString(Caption()), parentWidget);
    button->setDefault(FDefault);
    // Qt's auto-default would make a push button default whenever it has the focus. With
    // auto-default off, only FDefault makes this button the default.
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, [this] { RunGuarded([this] { TWinControl::Click(); }); });
    return button;
}

void TButton::SetCaption(const std::string& value)
{
    TWinControl::SetCaption(value);
    if (auto* button = Button()) button->setText(QString::fromStdString(value));
}

void TButton::SetDefault(bool value)
{
    FDefault = value;
    if (auto* button = Button()) button->setDefault(value);
}

void TButton::Click() { TWinControl::Click(); }
