#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <type_traits>

#include "Prelude.h"

namespace mirel {

/// What to call on a target: the second half of `(this, &Screen::ButtonCallback)`. It is a member function of the
/// target or a lambda, and takes either nothing or the sender (as a `Sender*` or a pointer to one of its bases).
template <class Sender>
class Selector {
public:
    Selector() = default;
    Selector(std::nullptr_t) {}

    template <class Class, class Signature>
    Selector(Signature Class::*member)
        : call_([member](Object* target, [[maybe_unused]] Sender* sender) {
              auto* receiver = dynamic_cast<Class*>(target);
              if (!receiver) return;
              if constexpr (std::is_invocable_v<decltype(member), Class*>) {
                  (receiver->*member)();
              } else {
                  (receiver->*member)(sender);
              }
          }) {}

    template <class Lambda>
    requires std::is_class_v<Lambda> &&
        (std::invocable<Lambda> || std::invocable<Lambda, Sender*>)Selector(Lambda lambda)
        : call_([lambda](Object* /*target*/, [[maybe_unused]] Sender* sender) {
              if constexpr (std::invocable<Lambda>) {
                  lambda();
              } else {
                  lambda(sender);
              }
          }) {}

    /// Keeps the target alive during the call. Does nothing without a target or without anything to call.
    void operator()(Object* target, Sender* sender) const {
        if (!target || !call_) return;
        const Retained<Object> held = target;
        call_(target, sender);
    }

private:
    std::function<void(Object*, Sender*)> call_;
};

}  // namespace mirel
