// Actions that arrange other actions in time.
#include <algorithm>
#include <limits>

#include "actions/Actions.h"
#include "actions/CopyableStep.h"

namespace engine {
namespace {

/// Plays the actions in turn, `rounds` times over.
class Chain : public CopyableStep<Chain> {
public:
    Chain(std::vector<Action> actions, double roundSeconds, double rounds)
        : CopyableStep(roundSeconds * rounds), actions_(std::move(actions)), rounds_(rounds) {}

    void Start(Node& node) override {
        current_ = 0;
        roundsDone_ = 0;
        currentBegan_ = 0;
        actions_.front()->Start(node);
    }

    // `currentBegan_` is the time, counted from the chain's start, at which the current action
    // began. An action whose end has passed is finished before the next is started. With actions
    // of 1 and 2 seconds and 1.5 elapsed, the first is sent to 1, then the second is started and
    // sent to 0.5.
    void Seek(const ActionTarget& target, double elapsed) override {
        // At the end times are no longer compared, so rounding in `currentBegan_` cannot leave an
        // action unfinished.
        const bool atEnd = elapsed >= getDuration();
        while (roundsDone_ < rounds_) {
            const Action& action = actions_[current_];
            if (!atEnd && elapsed - currentBegan_ < action.getDuration()) {
                // An easing such as Bounce can ask for a time before this action began; the action
                // is then held at its start.
                action->Seek(target, std::max(0.0, elapsed - currentBegan_));
                return;
            }
            action->Seek(target, action.getDuration());
            currentBegan_ += action.getDuration();
            if (!StartNext(target)) return;
        }
    }

private:
    bool StartNext(const ActionTarget& target) {
        if (++current_ == actions_.size()) {
            current_ = 0;
            if (++roundsDone_ >= rounds_) return false;
        }
        // Once stopped, only the callbacks that were due at the same instant are still made.
        if (target.stopped && (current_ == 0 || actions_[current_].getDuration() > 0)) return false;
        actions_[current_]->Start(target.node);
        return true;
    }

    std::vector<Action> actions_;
    double rounds_;
    std::size_t current_ = 0;
    double roundsDone_ = 0;
    double currentBegan_ = 0;
};

class Group : public CopyableStep<Group> {
public:
    Group(std::vector<Action> actions, double seconds) : CopyableStep(seconds), actions_(std::move(actions)) {}

    void Start(Node& node) override {
        // Below zero, so that even an action of no length is sought once.
        reached_ = -1;
        for (const Action& action : actions_) action->Start(node);
    }

    void Seek(const ActionTarget& target, double elapsed) override {
        for (const Action& action : actions_) {
            // With durations 1 and 3, a step to 2 sends the first to 1 and the second to 2; at 2.5
            // the first is left alone, as `reached_` is past its end.
            if (reached_ < action.getDuration()) action->Seek(target, std::min(elapsed, action.getDuration()));
        }
        reached_ = elapsed;
    }

private:
    std::vector<Action> actions_;
    double reached_ = -1;
};

// Plays one action on bent time: the share of the duration that has passed goes through the curve
// and is scaled back to seconds. For EaseIn at rate 2 over 4 seconds, 2 seconds give a share of
// 0.5, the curve makes it 0.25, and the action is sought at 1.
class Eased : public CopyableStep<Eased> {
public:
    using Curve = float (*)(float share, float rate);

    Eased(Action action, Curve curve, float rate)
        : CopyableStep(action.getDuration()), action_(std::move(action)), curve_(curve), rate_(rate) {}

    void Start(Node& node) override { action_->Start(node); }

    void Seek(const ActionTarget& target, double elapsed) override {
        constexpr float kAlmost = 0.999999f;  // the end is reached only at the end
        const float share = ShareDone(elapsed);
        action_->Seek(target, getDuration() * (share == 1 ? 1 : std::min(kAlmost, curve_(share, rate_))));
    }

private:
    Action action_;
    Curve curve_;
    float rate_;
};

float Power(float share, float rate) { return std::pow(share, rate); }

/// A fall and three rebounds, each half as long and so a quarter as high as the one before.
float Bounce(float share, float /*rate*/) {
    constexpr float kLength = 2.75f;  // in units of the first fall
    float time = share * kLength - 1;
    if (time < 0) return (time + 1) * (time + 1);
    float flight = 1;
    // The fall of 1 and the rebounds of 1, 0.5 and 0.25 fill the 2.75; this finds the rebound that
    // `time` lies in.
    while (time > flight) {
        time -= flight;
        flight /= 2;
    }
    // The dip below 1 is a parabola, zero at both ends of the flight and a quarter of the flight
    // squared in the middle: 0.25, then 0.0625, then 0.015625.
    return 1 - time * (flight - time);
}

Action MakeChain(std::vector<Action> actions, double rounds) {
    // Chain reads its front action without a check, so an empty list must not get that far.
    if (actions.empty() || rounds < 1) return {};
    double seconds = 0;
    for (const Action& action : actions) seconds += action.getDuration();
    return Action(std::make_unique<Chain>(std::move(actions), seconds, rounds));
}

}  // namespace

Action Sequence(std::vector<Action> actions) { return MakeChain(std::move(actions), 1); }

Action Repeat(Action action, int times) { return MakeChain(ListOfActions(std::move(action)), times); }

// An action of no length is returned as it is: zero times infinity is not a number, which
// CopyableStep counts as no duration, and Chain's loop would then never leave.
Action Forever(Action action) {
    if (action.getDuration() == 0) return action;  // it could never get past its first instant
    return MakeChain(ListOfActions(std::move(action)), std::numeric_limits<double>::infinity());
}

Action Together(std::vector<Action> actions) {
    double seconds = 0;
    for (const Action& action : actions) seconds = std::max(seconds, action.getDuration());
    return Action(std::make_unique<Group>(std::move(actions), seconds));
}

Action EaseIn(Action action, float rate) { return Action(std::make_unique<Eased>(std::move(action), Power, rate)); }

// The inverse exponent makes the start fast instead: at rate 2, a quarter of the time already
// gives half of the way.
Action EaseOut(Action action, float rate) { return EaseIn(std::move(action), 1 / rate); }

Action EaseBounceOut(Action action) { return Action(std::make_unique<Eased>(std::move(action), Bounce, 0)); }

}  // namespace engine
