#pragma once

#include <memory>

#include "base/Forward.h"

namespace engine {

/// What an action acts on.
struct ActionTarget {
    Node& node;
    const bool& stopped;  ///< set when a callback stops the action that it is part of
};

/// The inside of an action: something that can be put at any moment of its duration, going forwards.
class ActionStep {
public:
    explicit ActionStep(double seconds) : duration_(seconds) {}
    virtual ~ActionStep() = default;

    virtual std::unique_ptr<ActionStep> Clone() const = 0;
    /// Takes the start values. Never calls back into the game.
    virtual void Start(Node& /*node*/) {}
    /// `elapsed` runs from 0 to the duration, which it reaches exactly once.
    virtual void Seek(const ActionTarget& target, double elapsed) = 0;

    double getDuration() const { return duration_; }

private:
    double duration_;
};

/// Something that a node does over time; see "actions/Actions.h" for the kinds. It is a value: every node that runs
/// it gets a copy of its own. One made by default does nothing.
class Action {
public:
    Action();
    explicit Action(std::unique_ptr<ActionStep> step) : step_(std::move(step)) {}
    Action(const Action& other) : step_(other.step_->Clone()) {}
    Action(Action&&) noexcept = default;
    Action& operator=(Action other) noexcept {
        step_ = std::move(other.step_);
        return *this;
    }

    /// In seconds; infinite for an action that repeats for ever.
    double getDuration() const { return step_->getDuration(); }
    ActionStep* operator->() const { return step_.get(); }

private:
    std::unique_ptr<ActionStep> step_;
};

}  // namespace engine
