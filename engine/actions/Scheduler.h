#pragma once

#include <vector>

#include "base/Forward.h"
#include "base/Object.h"

namespace engine {

/// Lets time pass for the nodes of the running scene that have something going on.
class Scheduler {
public:
    static Scheduler& Get();

    /// `node` is running and has an agenda. It is let go again when it has left the scene or has nothing left to do.
    void Enlist(Node& node);

    /// All actions, then the per-frame updates by priority, then all timers.
    void Advance(float dt);
    void StartNewActions();
    void Clear();

private:
    void RunUpdates(float dt);
    void DropIdleNodes();

    std::vector<Retained<Node>> nodes_;
    std::vector<std::pair<int, Node*>> updates_;
};

}  // namespace engine
