#pragma once

#include "actions/Action.h"

namespace engine {

/// The base of every kind of step: clones by copying.
template <class Derived>
class CopyableStep : public ActionStep {
public:
    /// A duration that is negative or not a number counts as none.
    explicit CopyableStep(double seconds) : ActionStep(seconds > 0 ? seconds : 0) {}

    std::unique_ptr<ActionStep> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }

protected:
    /// From 0 to exactly 1.
    float ShareDone(double elapsed) const {
        return elapsed >= getDuration() ? 1 : static_cast<float>(elapsed / getDuration());
    }
};

}  // namespace engine
