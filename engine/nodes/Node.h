#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "actions/Action.h"
#include "actions/TimerId.h"
#include "base/Forward.h"
#include "base/Geometry.h"
#include "base/Object.h"

namespace engine {

class Agenda;

/// An element of the scene tree. A node owns its children, which are placed from the bottom-left corner of its content
/// box and drawn by z, then in order of adding; those with a negative z are drawn behind it.
///
/// Actions and timers run only while the node is in the running scene. Inside any of its callbacks a node may remove
/// itself or an ancestor, and start or stop actions and timers.
class Node : public Object {
public:
    static constexpr int kNoTag = -1;
    static constexpr int kEndless = -1;

    Node();
    ~Node() override;

    static Node* New(Size contentSize = {});

    // Placement.

    Point getPosition() const { return position_; }
    float getX() const { return position_.x; }
    float getY() const { return position_.y; }
    void setPosition(Point position) { Place(position_, position); }
    void setPosition(float x, float y) { setPosition({x, y}); }
    void setX(float x) { setPosition(x, position_.y); }
    void setY(float y) { setPosition(position_.x, y); }

    /// The point that stands at the position and about which the node turns and scales, as a share of its size.
    Point getAnchor() const { return anchor_; }
    void setAnchor(Point anchor) { Place(anchor_, anchor); }
    /// While set, the position is that of the unscaled bottom-left corner, wherever the anchor is.
    void setIgnoreAnchor(bool ignore) { Place(ignoreAnchor_, ignore); }

    Size getContentSize() const { return size_; }
    float getWidth() const { return size_.width; }
    float getHeight() const { return size_.height; }
    /// The middle of the content box, in the node's own space.
    Point getCentre() const { return size_.getCentre(); }
    void setContentSize(Size size) { Place(size_, size); }

    float getScale() const { return scale_.x; }
    float getScaleX() const { return scale_.x; }
    float getScaleY() const { return scale_.y; }
    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float x, float y) { Place(scale_, Point{x, y}); }
    void setScaleX(float x) { setScale(x, scale_.y); }
    void setScaleY(float y) { setScale(scale_.x, y); }

    /// Degrees, clockwise.
    float getRotation() const { return rotation_; }
    void setRotation(float degrees) { Place(rotation_, degrees); }

    const Transform& getTransformToParent() const {
        if (transformStale_) UpdateTransform();
        return toParent_;
    }
    Transform getTransformToWorld() const;
    Point ToWorld(Point local) const { return getTransformToWorld().Apply(local); }
    Point ToLocal(Point world) const { return getTransformToWorld().Inverse().Apply(world); }
    /// The upright rectangle around the content box, in the parent's space.
    Rect getBoundingBox() const { return getTransformToParent().Bound({{}, size_}); }

    // Looks. Colour and opacity do not pass down to children.

    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    Color getColor() const { return {color_.r, color_.g, color_.b}; }
    virtual void setColor(Color color);
    std::uint8_t getOpacity() const { return color_.a; }
    virtual void setOpacity(std::uint8_t opacity);

    // The tree.

    Node* getParent() const { return parent_; }
    /// In drawing order. Copy the list before removing children while walking it.
    const std::vector<Retained<Node>>& getChildren() const { return children_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    int getZ() const { return z_; }
    bool isRunning() const { return running_; }

    /// A null child is ignored; one that has a parent leaves it first, without clean-up.
    void AddChild(Node* child, int z, int tag);
    /// The child keeps its tag.
    void AddChild(Node* child, int z = 0);

    /// The first child with the tag; null when there is none.
    Node* getChildByTag(int tag) const;
    /// The same, and null when that child is not a `T`.
    template <class T>
    T* getChildByTag(int tag) const {
        return dynamic_cast<T*>(getChildByTag(tag));
    }

    /// With clean-up the actions and timers of the whole subtree end; without, they pause. What is removed stays alive
    /// until the end of the frame. Removing what is not there does nothing.
    void RemoveChild(Node* child, bool cleanup = true);
    void RemoveChildByTag(int tag, bool cleanup = true) { RemoveChild(getChildByTag(tag), cleanup); }
    void RemoveAllChildren(bool cleanup = true);
    void RemoveFromParent(bool cleanup = true);
    /// Ends the actions and timers of the whole subtree.
    void Cleanup();

    // Actions and timers.

    /// The action takes its start values just before the node is next drawn, so it may still be placed after this.
    void Run(Action action);
    void StopAllActions();
    int getActionCount() const;

    /// Calls `handler`, a member function of this node, every `interval` seconds, at most once a frame. It takes
    /// nothing or the seconds since its last call. Scheduling a timer that is pending keeps its elapsed time.
    template <class Class, class Signature>
    void Schedule(Signature Class::*handler, float interval, int times = kEndless) {
        AddTimer(handler, interval, times, [self = static_cast<Class*>(this), handler]([[maybe_unused]] float dt) {
            if constexpr (std::is_invocable_v<decltype(handler), Class*>) {
                (self->*handler)();
            } else {
                (self->*handler)(dt);
            }
        });
    }
    template <class Class, class Signature>
    void ScheduleOnce(Signature Class::*handler, float delay) {
        Schedule(handler, delay, 1);
    }
    void Unschedule(TimerId handler);
    bool isScheduled(TimerId handler) const;

    /// Calls `update` every frame, after the actions and before the timers; lower priorities go first.
    void ScheduleUpdate(int priority = 0);
    void UnscheduleUpdate();
    /// Ends every timer and the per-frame update.
    void UnscheduleAll();

    // Hooks. An override of `onEnter` or `onExit` must call its base.

    /// The node has become part of the running scene.
    virtual void onEnter();
    virtual void onExit();
    virtual void update(float /*dt*/) {}
    /// Draws the node and its children, if it is visible.
    virtual void visit();
    /// Draws the node alone; the renderer's transform is the node's.
    virtual void draw() {}

protected:
    /// The colour with the opacity multiplied in, as vertices take it.
    Color getPremultipliedColor() const { return premultiplied_; }

private:
    friend class Scheduler;

    template <class T>
    void Place(T& field, T value) {
        field = value;
        transformStale_ = true;
    }
    [[gnu::always_inline]] inline Transform ComputeTransform() const;
    void UpdateTransform() const;
    void Leave();
    void DrawWithChildren();
    void AddTimer(TimerId id, float interval, int times, std::function<void(float)> call);
    Agenda& getAgenda();

    Point position_;
    Point anchor_;
    Point scale_{1, 1};
    Size size_;
    float rotation_ = 0;
    Color color_;
    Color premultiplied_;  ///< follows `color_`
    mutable Transform toParent_;
    mutable bool transformStale_ = false;
    bool ignoreAnchor_ = false;
    bool visible_ = true;
    bool running_ = false;
    bool leaving_ = false;  ///< inside `onExit`
    int z_ = 0;
    int tag_ = kNoTag;
    std::uint64_t arrival_ = 0;  ///< orders siblings of equal z
    Node* parent_ = nullptr;
    std::vector<Retained<Node>> children_;
    std::unique_ptr<Agenda> agenda_;
};

}  // namespace engine
