#pragma once

#include <type_traits>
#include <vector>

#include "base/Geometry.h"
#include "base/Object.h"

namespace engine {

/// One finger, or the mouse with its button down.
struct Touch {
    int id = 0;
    Point location;      ///< in the world: from the bottom-left corner, y up
    Point viewLocation;  ///< from the top-left corner, y down
};

class TouchDelegate {
public:
    virtual ~TouchDelegate() = default;

    /// True claims the touch: only then does the delegate hear the rest of it.
    virtual bool TouchBegan(const Touch& /*touch*/) { return false; }
    virtual void TouchMoved(const Touch& /*touch*/) {}
    virtual void TouchEnded(const Touch& /*touch*/) {}
    virtual void TouchCancelled(const Touch& /*touch*/) {}
};

/// Offers each touch to the delegates by ascending priority, then in order of registration, until one that swallows
/// claims it. A delegate added during a dispatch takes no part in it, and one that was removed hears no more.
class TouchDispatcher {
public:
    static TouchDispatcher& Get();

    /// Keeps `delegate`, an `Object` and a `TouchDelegate`, alive until it is removed. Adding it again moves it.
    template <class T>
    void Add(T* delegate, int priority, bool swallows) {
        Add(delegate, delegate, priority, swallows);
    }
    void Remove(const TouchDelegate* delegate);

    /// Gives a touch in progress to `delegate`; every other delegate that held it hears that it was cancelled.
    void Claim(const TouchDelegate* delegate, const Touch& touch);
    void Unclaim(const TouchDelegate* delegate, const Touch& touch);

    // For the host, with view locations. A touch that begins outside the picture, as on the bars beside it, is none.
    void Begin(int id, Point view);
    void Move(int id, Point view);
    void End(int id, Point view);
    void Cancel(int id);
    void CancelAll();

    void Clear();

private:
    struct Registration;
    using Hook = void (TouchDelegate::*)(const Touch&);

    void Add(Object* owner, TouchDelegate* delegate, int priority, bool swallows);
    Touch* Follow(int id, Point view);
    void Deliver(Touch touch, Hook hook);
    void Finish(Touch touch, Hook hook);

    std::vector<std::shared_ptr<Registration>> registrations_;
    std::vector<Touch> touches_;
};

}  // namespace engine
