/*
 * Plays one node's actions and timers, frame by frame. Entries are appended idle; BeginFrame sets
 * them counting, and the two Advance passes skip those that are not. Both passes walk by index and
 * raise `inPass_`, so a callback may append or end entries while none is destroyed under it. Ended
 * entries can stay in the lists until Sweep runs, so FindTimer and the action count pass over
 * them.
 */
#include "actions/Agenda.h"

#include <algorithm>

#include "nodes/Node.h"

namespace engine {
namespace {

/// Sixty frames of 1/60 s must make a second, however they were rounded.
constexpr double kSlack = 1e-5;

}  // namespace

void Agenda::AddAction(Action action) {
    actions_.push_back(std::make_unique<RunningAction>(RunningAction{{}, std::move(action)}));
}

void Agenda::StopActions() {
    for (const auto& running : actions_) running->ended = true;
    Sweep();
}

int Agenda::getActionCount() const {
    return static_cast<int>(std::ranges::count_if(actions_, [](const auto& running) { return !running->ended; }));
}

Agenda::Timer* Agenda::FindTimer(TimerId id) const {
    const auto found =
        std::ranges::find_if(timers_, [&](const auto& timer) { return !timer->ended && timer->id == id; });
    return found == timers_.end() ? nullptr : found->get();
}

void Agenda::AddTimer(TimerId id, float interval, int times, std::function<void(float)> call) {
    // A pending timer with this id takes only the new interval; its elapsed time, remaining calls
    // and callback stay as they were.
    if (Timer* pending = FindTimer(id)) {
        pending->interval = interval;
    } else if (times != 0) {
        timers_.push_back(std::make_unique<Timer>(Timer{{}, id, interval, times, std::move(call)}));
    }
}

void Agenda::RemoveTimer(TimerId id) {
    if (Timer* timer = FindTimer(id)) timer->ended = true;
    Sweep();
}

void Agenda::RemoveTimers() {
    for (const auto& timer : timers_) timer->ended = true;
    Sweep();
}

void Agenda::StartNewActions(Node& node) {
    for (const auto& running : actions_) {
        // The flag is raised before Start runs, so an action starts once although both the
        // scheduler and AdvanceActions come through here.
        if (!running->ended && !std::exchange(running->started, true)) running->action->Start(node);
    }
}

void Agenda::BeginFrame() {
    for (const auto& running : actions_) running->counting = true;
    for (const auto& timer : timers_) timer->counting = true;
}

void Agenda::AdvanceActions(Node& node, float dt) {
    if (actions_.empty()) return;
    StartNewActions(node);
    inPass_ = true;
    for (std::size_t i = 0; i < actions_.size() && node.isRunning(); ++i) {
        RunningAction& running = *actions_[i];
        if (running.ended || !running.counting) continue;
        running.elapsed += dt;
        const double duration = running.action.getDuration();
        // With a duration of 1, an elapsed time of 0.999995 already counts as the end, and the
        // action is sent to exactly 1.
        const bool last = running.elapsed + kSlack >= duration;
        running.action->Seek({node, running.ended}, last ? duration : running.elapsed + kSlack);
        running.ended |= last;
    }
    inPass_ = false;
    Sweep();
}

void Agenda::AdvanceTimers(Node& node, float dt) {
    if (timers_.empty()) return;
    inPass_ = true;
    for (std::size_t i = 0; i < timers_.size() && node.isRunning(); ++i) {
        Timer& timer = *timers_[i];
        if (timer.ended || !timer.counting) continue;
        timer.elapsed += dt;
        timer.sinceLastCall += dt;
        // With an interval of 0.5 and a frame of 1.3, one call is made with 1.3 and 0.5 is
        // carried, so the next frame calls again.
        if (timer.elapsed + kSlack < timer.interval) continue;

        // The remainder is carried so that the timer keeps its pace, but calls that were missed are not made up.
        timer.elapsed = std::min<double>(timer.elapsed - timer.interval, timer.interval);
        // A negative count never reaches zero and so runs on. The last call is marked as ended
        // first, so the callback can add the same timer afresh.
        if (timer.timesLeft > 0 && --timer.timesLeft == 0) timer.ended = true;
        timer.call(std::exchange(timer.sinceLastCall, 0));
    }
    inPass_ = false;
    Sweep();
}

void Agenda::Sweep() {
    if (inPass_) return;
    const auto ended = [](const auto& entry) { return !entry || entry->ended; };
    std::erase_if(timers_, ended);

    // Destroying an action may destroy the target of its callback, and so anything: the list is put in order first.
    std::vector<std::unique_ptr<RunningAction>> doomed;
    for (auto& running : actions_) {
        if (running->ended) doomed.push_back(std::move(running));
    }
    // This also drops the null entries left by the moves. No member is touched after `doomed` is
    // destroyed on return.
    if (!doomed.empty()) std::erase_if(actions_, ended);
}

}  // namespace engine
