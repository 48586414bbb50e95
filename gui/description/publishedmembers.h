#pragma once
#include <functional>
#include <map>
#include <string>
#include <variant>

#include "gui/core/events.h"

class TComponent;

// A handler a window publishes for the description to bind by name.
using TPublishedHandler = std::variant<TNotifyEvent, TKeyPressEvent, TMouseEvent, TMouseMoveEvent, TCloseEvent,
                                       TCanResizeEvent, TConstrainedResizeEvent>;

// What a window publishes to its description: its handlers by name, and
// the fields that the description's components fill, by component name.
class TPublishedMembers {
public:
    using TFieldSetter = std::function<bool(TComponent*)>;

    void PublishHandler(const std::string& name, TPublishedHandler handler) { FHandlers[name] = std::move(handler); }
    template <class T> void PublishField(const std::string& name, T*& field)
    {
        FFields[name] = [&field](TComponent* component) {
            field = dynamic_cast<T*>(component);
            return field != nullptr;
        };
    }

    const TPublishedHandler* FindHandler(const std::string& name) const
    {
        const auto it = FHandlers.find(name);
        return it == FHandlers.end() ? nullptr : &it->second;
    }
    const std::map<std::string, TFieldSetter>& Fields() const { return FFields; }

private:
    std::map<std::string, TPublishedHandler> FHandlers;
    std::map<std::string, TFieldSetter> FFields;
};
