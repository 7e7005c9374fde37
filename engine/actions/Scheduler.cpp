/*
 * Carries the enlisted nodes through a frame and lets go of those with nothing left to do. The
 * `listed` flag in a node's agenda mirrors its place in `nodes_`, so enlisting needs no search and
 * adds no duplicate; whatever takes a node off the list must clear it. Each step asks again
 * whether a node is running, because an earlier callback may have taken it out of the scene.
 */
#include "actions/Scheduler.h"

#include <algorithm>

#include "actions/Agenda.h"
#include "nodes/Node.h"

namespace engine {

Scheduler& Scheduler::Get() {
    static auto* scheduler = new Scheduler;
    return *scheduler;
}

void Scheduler::Enlist(Node& node) {
    if (!std::exchange(node.agenda_->listed, true)) nodes_.emplace_back(&node);
}

void Scheduler::Advance(float dt) {
    for (const auto& node : nodes_) node->agenda_->BeginFrame();

    // By index, because callbacks enlist more nodes.
    const std::size_t count = nodes_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Node& node = *nodes_[i];
        if (node.isRunning()) node.agenda_->AdvanceActions(node, dt);
    }
    RunUpdates(dt);
    for (std::size_t i = 0; i < count; ++i) {
        Node& node = *nodes_[i];
        if (node.isRunning()) node.agenda_->AdvanceTimers(node, dt);
    }
    DropIdleNodes();
}

void Scheduler::RunUpdates(float dt) {
    updates_.clear();
    for (const auto& node : nodes_) {
        const auto priority = node->agenda_->getUpdatePriority();
        if (!priority) continue;
        // Lower numbers come first, and equal ones keep the order of the list.
        const auto place = std::ranges::upper_bound(updates_, *priority, {}, &std::pair<int, Node*>::first);
        updates_.emplace(place, *priority, node);
    }
    for (const auto& [priority, node] : updates_) {
        // The priority is looked up again because an earlier update may have removed it.
        if (node->isRunning() && node->agenda_->getUpdatePriority()) node->update(dt);
    }
}

void Scheduler::StartNewActions() {
    for (const auto& node : nodes_) {
        if (node->isRunning()) node->agenda_->StartNewActions(*node);
    }
}

void Scheduler::DropIdleNodes() {
    std::erase_if(nodes_, [](const Retained<Node>& node) {
        if (node->isRunning() && !node->agenda_->isEmpty()) return false;
        node->agenda_->listed = false;
        node->KeepForThisFrame();  // no destructor runs while the list is half sorted
        return true;
    });
}

void Scheduler::Clear() {
    // The list is emptied before its references are dropped, so a destructor that runs here finds
    // it empty.
    for (const auto& node : std::exchange(nodes_, {})) node->agenda_->listed = false;
}

}  // namespace engine
