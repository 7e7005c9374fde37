/*
 * Tracks the touches in progress and carries each one from its beginning to its end or
 * cancellation. Begin offers a touch down the sorted registrations and notes its id in those that
 * accept it. Later events look the touch up by id and go through Deliver, which calls just the
 * registrations holding that id. End and Cancel share Finish, which forgets the touch before it
 * tells the holders.
 */
#include "input/Touch.h"

#include <algorithm>

#include "platform/Director.h"

namespace engine {
namespace {

// Flips the y axis: in a window 320 high, a view y of 20 becomes a world y of 300.
Point ToWorld(Point view) { return {view.x, Director::Get().getWindowSize().height - view.y}; }

}  // namespace

/// Every dispatch walks a copy of the list, which keeps the delegates alive and fixes who takes part.
struct TouchDispatcher::Registration {
    Retained<Object> owner;
    TouchDelegate* delegate;
    int priority;
    bool swallows;
    bool removed = false;
    std::vector<int> claimed;

    // The removed flag silences an entry that a running dispatch still sees in its copy, whatever
    // ids it has claimed.
    bool Holds(int id) const { return !removed && std::ranges::find(claimed, id) != claimed.end(); }
};

TouchDispatcher& TouchDispatcher::Get() {
    static auto* dispatcher = new TouchDispatcher;
    return *dispatcher;
}

void TouchDispatcher::Add(Object* owner, TouchDelegate* delegate, int priority, bool swallows) {
    // Made before Remove so that the owner is retained throughout. The new entry starts without
    // claims, so adding a delegate again drops the touches it held.
    auto added = std::make_shared<Registration>(Registration{owner, delegate, priority, swallows});
    Remove(delegate);
    registrations_.insert(std::ranges::upper_bound(registrations_, priority, {}, &Registration::priority),
                          std::move(added));
}

void TouchDispatcher::Remove(const TouchDelegate* delegate) {
    const auto found = std::ranges::find(registrations_, delegate, &Registration::delegate);
    if (found == registrations_.end()) return;
    (*found)->removed = true;
    (*found)->owner->KeepForThisFrame();
    registrations_.erase(found);
}

void TouchDispatcher::Claim(const TouchDelegate* delegate, const Touch& touch) {
    for (const auto& entry : std::vector(registrations_)) {
        if (entry->delegate == delegate) {
            if (!entry->Holds(touch.id)) entry->claimed.push_back(touch.id);
        } else if (entry->Holds(touch.id)) {
            // Let go before the call, so that the delegate no longer counts as a holder while its
            // handler runs.
            std::erase(entry->claimed, touch.id);
            entry->delegate->TouchCancelled(touch);
        }
    }
}

void TouchDispatcher::Unclaim(const TouchDelegate* delegate, const Touch& touch) {
    const auto found = std::ranges::find(registrations_, delegate, &Registration::delegate);
    if (found != registrations_.end()) std::erase((*found)->claimed, touch.id);
}

void TouchDispatcher::Begin(int id, Point view) {
    // A touch still in progress under this id is cancelled first, or its old claims would carry
    // over to the new one.
    Cancel(id);
    // Whatever has slid out of sight is still listening.
    if (!Rect{{}, Director::Get().getWindowSize()}.Contains(view)) return;
    const Touch touch{id, ToWorld(view), view};
    touches_.push_back(touch);
    for (const auto& entry : std::vector(registrations_)) {
        // An earlier delegate's handler may have removed this one since the copy was made.
        if (entry->removed || !entry->delegate->TouchBegan(touch)) continue;
        entry->claimed.push_back(id);
        if (entry->swallows) break;
    }
}

Touch* TouchDispatcher::Follow(int id, Point view) {
    const auto touch = std::ranges::find(touches_, id, &Touch::id);
    if (touch == touches_.end()) return nullptr;
    *touch = {id, ToWorld(view), view};
    return &*touch;
}

void TouchDispatcher::Move(int id, Point view) {
    if (const Touch* touch = Follow(id, view)) Deliver(*touch, &TouchDelegate::TouchMoved);
}

void TouchDispatcher::End(int id, Point view) {
    if (const Touch* touch = Follow(id, view)) Finish(*touch, &TouchDelegate::TouchEnded);
}

void TouchDispatcher::Cancel(int id) {
    const auto touch = std::ranges::find(touches_, id, &Touch::id);
    if (touch != touches_.end()) Finish(*touch, &TouchDelegate::TouchCancelled);
}

void TouchDispatcher::CancelAll() {
    while (!touches_.empty()) Cancel(touches_.back().id);
}

// Takes the touch by value: callers pass an element of touches_, which a handler may change or
// erase.
void TouchDispatcher::Deliver(Touch touch, Hook hook) {
    for (const auto& entry : std::vector(registrations_)) {
        if (entry->Holds(touch.id)) (entry->delegate->*hook)(touch);
    }
}

void TouchDispatcher::Finish(Touch touch, Hook hook) {
    // Erased before delivery, so a handler that cancels the same id finds nothing and does not
    // start a second round.
    std::erase_if(touches_, [&](const Touch& other) { return other.id == touch.id; });
    Deliver(touch, hook);
    for (const auto& entry : registrations_) std::erase(entry->claimed, touch.id);
}

void TouchDispatcher::Clear() {
    // With the touches dropped first, nobody is told of a cancellation here.
    touches_.clear();
    while (!registrations_.empty()) Remove(registrations_.back()->delegate);
}

}  // namespace engine
