#pragma once
// Records whole accessibility events as a screen reader would get them:
// the kind, the interface it is about (by id), that interface's name and
// role as they stood, and for a state change the state bits it names.
#include <QAccessible>
#include <string>
#include <vector>

namespace uitest {

struct TAccessibleRecord {
    QAccessible::Event type;
    QAccessible::Id id; // of the interface the event is about
    bool objectless;    // that interface has no Qt object behind it: a windowless part or a notice
    std::string name;   // that interface's name as the event was sent
    QAccessible::Role role;
    QAccessible::State changed; // for a state change: what it says changed
};

// Keeps every event sent while it lives, and passes each on to the update
// handler it replaced, so a test's other listener hears them too.
class TAccessibleRecorder {
public:
    TAccessibleRecorder()
    {
        Records().clear();
        Previous() = QAccessible::installUpdateHandler(&Record);
    }
    ~TAccessibleRecorder() { QAccessible::installUpdateHandler(Previous()); }
    TAccessibleRecorder(const TAccessibleRecorder&) = delete;
    TAccessibleRecorder& operator=(const TAccessibleRecorder&) = delete;

    const std::vector<TAccessibleRecord>& Events() const { return Records(); }
    void Clear() { Records().clear(); }

    // What windowless parts were told to come and go, as "Show A5",
    // "Hide A5" and "Destroyed A5", in the order sent.
    std::vector<std::string> PartComings() const
    {
        std::vector<std::string> told;
        for (const auto& record : Records()) {
            const char* word = ComingWord(record.type);
            if (word && record.objectless && record.role != QAccessible::Notification)
                told.push_back(std::string(word) + " " + record.name);
        }
        return told;
    }

private:
    static const char* ComingWord(QAccessible::Event type)
    {
        switch (type) {
        case QAccessible::ObjectCreated: return "Created";
        case QAccessible::ObjectShow: return "Show";
        case QAccessible::ObjectHide: return "Hide";
        case QAccessible::ObjectDestroyed: return "Destroyed";
        default: return nullptr;
        }
    }

    static std::vector<TAccessibleRecord>& Records()
    {
        static std::vector<TAccessibleRecord> records;
        return records;
    }
    static QAccessible::UpdateHandler& Previous()
    {
        static QAccessible::UpdateHandler previous = nullptr;
        return previous;
    }
    static void Record(QAccessibleEvent* event)
    {
        auto* iface = event->accessibleInterface();
        TAccessibleRecord record{event->type(), 0, false, "?", QAccessible::NoRole, {}};
        if (iface) {
            record.id = QAccessible::uniqueId(iface);
            record.objectless = !iface->object();
            record.name = iface->text(QAccessible::Name).toStdString();
            record.role = iface->role();
        }
        if (event->type() == QAccessible::StateChanged)
            record.changed = static_cast<QAccessibleStateChangeEvent*>(event)->changedStates();
        Records().push_back(record);
        if (Previous()) Previous()(event);
    }
};

} // namespace uitest
