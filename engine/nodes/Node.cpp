/*
 * Keeps the tree of nodes: who owns whom, who is running, where each node stands and in what order
 * it is drawn. A parent retains its children in a list sorted by z and then arrival, and a child
 * points back without owning. Entering and leaving travel down through onEnter and onExit, and
 * visit carries the combined transform down while drawing. Hooks may change the tree during a
 * walk, so walks use a copy of the list or find their place again. Actions and timers live in an
 * agenda that is made on first use.
 */
#include "nodes/Node.h"

#include <algorithm>
#include <cmath>

#include "actions/Agenda.h"
#include "actions/Scheduler.h"
#include "render/Renderer.h"

namespace engine {
namespace {

/// The unit vector `degrees` clockwise from the +x axis, sine and cosine in one call where the C library has it.
Point Clockwise(float degrees) {
    if (degrees == 0) return {1, 0};
    // Negated because angles here grow clockwise while y points up: 90 degrees gives (0, -1).
    const float radians = -ToRadians(degrees);
#if defined(__GLIBC__) || defined(__BIONIC__)
    float sine = 0;
    float cosine = 0;
    ::sincosf(radians, &sine, &cosine);
    return {cosine, sine};
#else
    return Direction(radians);
#endif
}

}  // namespace

Node::Node() = default;

Node::~Node() {
    // A child that is retained elsewhere outlives this node and must not keep a dangling parent.
    for (const auto& child : children_) child->parent_ = nullptr;
}

Node* Node::New(Size contentSize) {
    auto* node = Create<Node>();
    node->setContentSize(contentSize);
    return node;
}

Transform Node::ComputeTransform() const {
    const Point turn = Clockwise(rotation_);
    const Point pivot{anchor_.x * size_.width, anchor_.y * size_.height};
    // The second axis is the first turned a quarter to the left, and each has its own scale.
    Transform transform{turn * scale_.x, Point{-turn.y, turn.x} * scale_.y, {}};
    // Chosen so that the turned and scaled pivot lands on the position, or on the position plus
    // the pivot when the anchor is ignored. For a size of 100 by 50, an anchor of 0.5 and position
    // (200, 100), unturned and unscaled, the origin is (150, 75), or (200, 100) with the anchor
    // ignored.
    transform.origin = (ignoreAnchor_ ? position_ + pivot : position_) - transform.Turn(pivot);
    return transform;
}

void Node::UpdateTransform() const {
    toParent_ = ComputeTransform();
    transformStale_ = false;
}

void Node::setColor(Color color) {
    // Alpha belongs to setOpacity, so the one passed in is dropped. Both setters must refresh the
    // premultiplied copy.
    color_ = {color.r, color.g, color.b, color_.a};
    premultiplied_ = Premultiply(color_, color_.a);
}

void Node::setOpacity(std::uint8_t opacity) {
    color_.a = opacity;
    premultiplied_ = Premultiply(color_, color_.a);
}

Transform Node::getTransformToWorld() const {
    Transform transform = getTransformToParent();
    // Each ancestor is multiplied on from the left, so that its transform applies after those
    // below it.
    for (const Node* node = parent_; node; node = node->parent_) transform = node->getTransformToParent() * transform;
    return transform;
}

void Node::AddChild(Node* child, int z) {
    if (child) AddChild(child, z, child->tag_);
}

void Node::AddChild(Node* child, int z, int tag) {
    if (!child) return;
    // Leaves any old parent without cleanup, so the child's actions and timers survive the move.
    child->RemoveFromParent(false);
    child->parent_ = this;
    child->z_ = z;
    child->tag_ = tag;
    static std::uint64_t arrivals = 0;
    // The growing number breaks ties in z. As upper_bound inserts behind equals, the list stays
    // sorted by z and arrival, which DrawWithChildren relies on.
    child->arrival_ = ++arrivals;
    children_.emplace(std::ranges::upper_bound(children_, z, {}, &Node::z_), child);
    if (running_) child->onEnter();
}

Node* Node::getChildByTag(int tag) const {
    const auto found = std::ranges::find(children_, tag, &Node::tag_);
    return found == children_.end() ? nullptr : found->get();
}

void Node::RemoveChild(Node* child, bool cleanup) {
    if (!child || child->parent_ != this) return;
    // The list may hold the last reference, and callers may still be using the child after it is
    // erased.
    child->KeepForThisFrame();
    // A child removed again from within its own exit hook is already leaving and must not exit
    // twice.
    if (child->running_ && !child->leaving_) child->Leave();
    if (cleanup) child->Cleanup();
    if (child->parent_ != this) return;  // its exit hook has moved it
    child->parent_ = nullptr;
    // Searched for only now, because the hooks above may have changed the list.
    children_.erase(std::ranges::find(children_, child, &Retained<Node>::get));
}

void Node::RemoveAllChildren(bool cleanup) {
    for (const auto& child : std::vector(children_)) RemoveChild(child, cleanup);
}

void Node::RemoveFromParent(bool cleanup) {
    if (parent_) parent_->RemoveChild(this, cleanup);
}

void Node::Cleanup() {
    const Retained<Node> self = this;
    StopAllActions();
    UnscheduleAll();
    for (const auto& child : std::vector(children_)) child->Cleanup();
}

void Node::onEnter() {
    running_ = true;
    // An agenda filled before the node was running is enlisted here.
    if (agenda_) Scheduler::Get().Enlist(*this);
    for (const auto& child : std::vector(children_)) {
        // A hook of an earlier child may have stopped this node, moved this child away or already
        // entered it.
        if (running_ && child->parent_ == this && !child->running_) child->onEnter();
    }
}

void Node::onExit() {
    running_ = false;
    for (const auto& child : std::vector(children_)) {
        if (child->parent_ == this && child->running_ && !child->leaving_) child->Leave();
    }
}

void Node::Leave() {
    // Tells RemoveChild and the parent's onExit that an exit is under way, so neither starts
    // another.
    leaving_ = true;
    onExit();
    leaving_ = false;
}

void Node::visit() {
    if (!visible_) return;
    if (transformStale_) {
        // Formed here rather than through the call, so that the product below starts from registers.
        toParent_ = ComputeTransform();
        transformStale_ = false;
    }
    Renderer& renderer = Renderer::Get();
    const Transform toTarget = renderer.getTransform() * toParent_;
    // The renderer is handed the address of a local, so the outer transform must be put back
    // before this returns.
    const Transform* outer = renderer.ExchangeTransform(&toTarget);
    if (children_.empty()) {
        draw();
    } else {
        DrawWithChildren();
    }
    renderer.ExchangeTransform(outer);
}

void Node::DrawWithChildren() {
    // A child that is removed meanwhile lives to the end of the frame, but the list may change under the walk.
    const auto rankOf = [](const Node* node) { return std::pair(node->z_, node->arrival_); };
    bool drawn = false;
    for (std::size_t i = 0; i < children_.size();) {
        Node* child = children_[i];
        if (!drawn && child->z_ >= 0) {
            drawn = true;
            draw();
            // Looks the place up again, since draw may have changed the list. With children at z
            // -1, 0 and 2, the node draws itself after the first and goes on with the second.
            i = std::ranges::lower_bound(children_, 0, {}, &Node::z_) - children_.begin();
            continue;
        }
        // Noted before the visit, which may give the child a new z or arrival.
        const auto rank = rankOf(child);
        child->visit();
        const bool undisturbed = i < children_.size() && children_[i] == child;
        // If the list has shifted, the walk resumes behind the place the child had.
        i = undisturbed ? i + 1 : std::ranges::upper_bound(children_, rank, {}, rankOf) - children_.begin();
    }
    if (!drawn) draw();
}

Agenda& Node::getAgenda() {
    if (!agenda_) agenda_ = std::make_unique<Agenda>();
    // While the node is not running its agenda waits, and onEnter enlists it.
    if (running_) Scheduler::Get().Enlist(*this);
    return *agenda_;
}

void Node::Run(Action action) { getAgenda().AddAction(std::move(action)); }

void Node::StopAllActions() {
    const Retained<Node> self = this;  // one of the actions may hold the last reference
    if (agenda_) agenda_->StopActions();
}

int Node::getActionCount() const { return agenda_ ? agenda_->getActionCount() : 0; }

void Node::AddTimer(TimerId id, float interval, int times, std::function<void(float)> call) {
    getAgenda().AddTimer(id, interval, times, std::move(call));
}

void Node::Unschedule(TimerId handler) {
    if (agenda_) agenda_->RemoveTimer(handler);
}

bool Node::isScheduled(TimerId handler) const { return agenda_ && agenda_->hasTimer(handler); }

void Node::ScheduleUpdate(int priority) { getAgenda().setUpdatePriority(priority); }

void Node::UnscheduleUpdate() {
    // An empty priority takes the update off; without an agenda there is nothing to take off, and
    // none is made.
    if (agenda_) agenda_->setUpdatePriority(std::nullopt);
}

void Node::UnscheduleAll() {
    // Actions go on running; Cleanup stops them separately.
    UnscheduleUpdate();
    if (agenda_) agenda_->RemoveTimers();
}

}  // namespace engine
