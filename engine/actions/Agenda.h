#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "actions/Action.h"
#include "actions/TimerId.h"

namespace engine {

/// What one node has going on: its actions, its timers and its per-frame update. Whatever is ended from inside one of
/// its callbacks is only marked, and swept away when the pass is over.
class Agenda {
public:
    void AddAction(Action action);
    void StopActions();
    int getActionCount() const;

    void AddTimer(TimerId id, float interval, int times, std::function<void(float)> call);
    void RemoveTimer(TimerId id);
    void RemoveTimers();
    bool hasTimer(TimerId id) const { return FindTimer(id) != nullptr; }

    /// Nothing while the node has no per-frame update.
    std::optional<int> getUpdatePriority() const { return updatePriority_; }
    void setUpdatePriority(std::optional<int> priority) { updatePriority_ = priority; }

    bool isEmpty() const { return actions_.empty() && timers_.empty() && !updatePriority_; }

    // For the scheduler, which holds a reference on the node.

    /// Lets the actions that have not begun take their start values.
    void StartNewActions(Node& node);
    /// Time counts from here for everything added so far, and not yet for what the coming passes add.
    void BeginFrame();
    void AdvanceActions(Node& node, float dt);
    void AdvanceTimers(Node& node, float dt);

    bool listed = false;  ///< the node is in the scheduler's list

private:
    struct Entry {
        bool ended = false;
        bool counting = false;
    };
    struct RunningAction : Entry {
        Action action;
        double elapsed = 0;
        bool started = false;
    };
    struct Timer : Entry {
        TimerId id;
        float interval;
        int timesLeft;
        std::function<void(float)> call;
        double elapsed = 0;
        float sinceLastCall = 0;
    };

    Timer* FindTimer(TimerId id) const;
    void Sweep();

    std::vector<std::unique_ptr<RunningAction>> actions_;
    std::vector<std::unique_ptr<Timer>> timers_;
    std::optional<int> updatePriority_;
    bool inPass_ = false;
};

}  // namespace engine
