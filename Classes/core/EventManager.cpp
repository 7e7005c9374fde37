/*
 * Keeps one list of registrations for each event type and calls them directly from PostEvent, so a
 * post returns only after its listeners have run. A list is made by the first registration and
 * stays in the map once emptied.
 */
#include "core/EventManager.h"

void EventManager::Add(EventType type, Object* target, EventListener::Callback callback) {
    if (!listeners_.getObjectForKey(type)) listeners_.setObject(CreateRetained<Listeners>(), type);
    listeners_.getObjectForKey(type)->addObject(CreateRetained<EventListener>(target, std::move(callback)));
}

void EventManager::Unregister(EventType type, const Object* target) {
    Listeners* listeners = listeners_.getObjectForKey(type);
    if (!listeners) return;
    for (EventListener* listener : *listeners) {
        // Returning at once matters, since the removal changes the list being walked.
        if (listener->getTarget() == target) return listeners->removeObject(listener);
    }
}

void EventManager::UnregisterAll() {
    // Emptying the lists but keeping them lets a post under way read a count of 0 and stop.
    for (const auto& [type, listeners] : listeners_) listeners->removeAllObjects();
}

bool EventManager::HasListener(EventType type) const {
    const Listeners* listeners = listeners_.getObjectForKey(type);
    return listeners && !listeners->empty();
}

void EventManager::PostEvent(Event* event) {
    const Listeners* listeners = listeners_.getObjectForKey(event->getType());
    for (unsigned i = 0; listeners && i < listeners->count(); ++i) {
        const Retained<EventListener> listener = listeners->getObjectAtIndex(i);  // it may unregister itself
        listener->Hear(event);
    }
}

void EventManager::Post(EventType type, int intValue, Object* objValue) {
    PostEvent(Event::New(type, intValue, "", objValue));
}
