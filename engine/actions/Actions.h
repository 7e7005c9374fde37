// The kinds of action. Durations are in seconds and angles in degrees, clockwise.
//
//     coin->Run(Sequence(EaseOut(MoveBy(0.3f, {0, 60}), 2), FadeOut(0.2f), Call(this, &Purse::Fill), RemoveSelf()));
#pragma once

#include <cstdint>
#include <functional>
#include <type_traits>
#include <vector>

#include "actions/Action.h"
#include "base/Geometry.h"
#include "base/Object.h"

namespace engine {

Action MoveTo(float seconds, Point position);
Action MoveBy(float seconds, Point offset);
Action ScaleTo(float seconds, float scale);
Action ScaleTo(float seconds, float scaleX, float scaleY);
/// Turns the shorter way round.
Action RotateTo(float seconds, float degrees);
Action RotateBy(float seconds, float degrees);
Action FadeTo(float seconds, std::uint8_t opacity);
/// From 0 to 255, whatever the opacity was.
Action FadeIn(float seconds);
/// From 255 to 0, whatever the opacity was.
Action FadeOut(float seconds);
Action Delay(float seconds);
/// Shows the frames once on a sprite, which keeps the last. Does nothing for a null or empty animation.
Action Animate(Animation* animation);

Action Show();
Action Hide();
/// Removes the node from its parent, with clean-up.
Action RemoveSelf();

/// Calls `function` with the node that runs the action, and keeps `owner` alive until the action is gone.
Action CallWithNode(Object* owner, std::function<void(Node*)> function);

/// Calls back and keeps `target` alive until the action is gone. `callback` is a member function of `target` or a
/// lambda, and takes either nothing or the node that runs the action.
template <class T, class Callback>
Action Call(T* target, Callback callback) {
    return CallWithNode(target, [=]([[maybe_unused]] Node* node) {
        if constexpr (!std::is_member_function_pointer_v<Callback>) {
            if constexpr (std::is_invocable_v<Callback>) {
                callback();
            } else {
                callback(node);
            }
        } else if constexpr (std::is_invocable_v<Callback, T*>) {
            (target->*callback)();
        } else {
            (target->*callback)(node);
        }
    });
}

/// One after the other.
Action Sequence(std::vector<Action> actions);
/// All at once, for as long as the longest takes.
Action Together(std::vector<Action> actions);
Action Repeat(Action action, int times);
Action Forever(Action action);

/// Starts slowly: the share done is t to the power of `rate`.
Action EaseIn(Action action, float rate);
/// Ends slowly: the share done is t to the power of 1 / `rate`.
Action EaseOut(Action action, float rate);
/// Arrives early and bounces three times.
Action EaseBounceOut(Action action);

template <class... More>
std::vector<Action> ListOfActions(More... more) {
    std::vector<Action> actions;
    actions.reserve(sizeof...(more));
    (actions.push_back(std::move(more)), ...);
    return actions;
}

template <class... More>
Action Sequence(Action first, More... more) {
    return Sequence(ListOfActions(std::move(first), std::move(more)...));
}

template <class... More>
Action Together(Action first, More... more) {
    return Together(ListOfActions(std::move(first), std::move(more)...));
}

}  // namespace engine
