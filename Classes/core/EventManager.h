#pragma once

#include <functional>
#include <utility>

#include "core/Event.h"
#include "mirel/ObjectArray.h"
#include "mirel/ObjectMap.h"

/// One registration on the event bus. It keeps its target alive.
class EventListener : public Object {
public:
    using Callback = std::function<void(Event*)>;

    EventListener(Object* target, Callback callback) : target_(target), callback_(std::move(callback)) {}

    Object* getTarget() const { return target_; }
    void Hear(Event* event) const { callback_(event); }

private:
    Retained<Object> target_;
    Callback callback_;
};

/// The event bus: a post calls the listeners of its type at once, in the order in which they registered. Drawing
/// thread only.
///
/// A post walks the live list by position. A listener that is added meanwhile hears the same post, and removing one
/// that has already heard it makes the next in line miss it.
class EventManager : public Object {
public:
    static EventManager* New() { return Create<EventManager>(); }

    /// `callback` is a member function of `target` that takes the `Event*`. The bus keeps `target` alive until it is
    /// unregistered, once for each registration.
    template <class Target, class Callback>
    void Register(EventType type, Target* target, Callback callback) {
        Add(type, target, [target, callback](Event* event) { std::invoke(callback, target, event); });
    }
    /// Removes the first registration of `target` for the type, if there is one.
    void Unregister(EventType type, const Object* target);
    /// Lets go of every target.
    void UnregisterAll();
    bool HasListener(EventType type) const;

    void PostEvent(Event* event);
    /// Makes the event and posts it.
    void Post(EventType type, int intValue = 0, Object* objValue = nullptr);

private:
    using Listeners = ObjectArray<EventListener*>;

    void Add(EventType type, Object* target, EventListener::Callback callback);

    ObjectMap<EventType, Listeners*> listeners_;
};
