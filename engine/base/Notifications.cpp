/*
 * Keeps one flat list of observers with the names they listen for, and posts to a copy of it, so
 * that a call may add or remove observers meanwhile.
 */
#include "base/Notifications.h"

namespace engine {

Notifications& Notifications::Get() {
    static auto* notifications = new Notifications;
    return *notifications;
}

void Notifications::Add(Object* observer, const std::string& name, std::function<void(Object*)> call) {
    // Adding the same pair again replaces its call and moves it to the end of the order.
    RemoveObserver(observer, name);
    entries_.push_back({observer, name, std::move(call)});
}

void Notifications::RemoveObserver(const Object* observer, const std::string& name) {
    std::erase_if(entries_, [&](const Entry& entry) {
        // Entries whose observer is gone are cleared on the way, whatever their name.
        return !entry.observer || (entry.observer == observer && entry.name == name);
    });
}

void Notifications::Post(const std::string& name, Object* payload) {
    // An observer removed during the post is still called if it is alive; one added hears only
    // later posts.
    const std::vector<Entry> audience = entries_;
    for (const Entry& entry : audience) {
        // Holds the observer through its own call, even if that call drops the last other
        // reference.
        const Retained<Object> observer = entry.observer.get();
        if (observer && entry.name == name) entry.call(payload);
    }
}

}  // namespace engine
