#pragma once
#include <QEvent>

// Sent to a control's widget when the program gives the control the focus.
// Qt moves the focus at once only inside the active window; in any other
// window it only remembers the widget and says nothing until the window
// manager activates that window, later or never. The event bridge takes
// this event as the focus having arrived, so a control hears its entry
// when the program puts the focus there, whatever the window manager does.
class TFocusRequestEvent : public QEvent {
public:
    TFocusRequestEvent() : QEvent(Kind()) {}
    static QEvent::Type Kind()
    {
        static const auto kind = static_cast<QEvent::Type>(QEvent::registerEventType());
        return kind;
    }
};
