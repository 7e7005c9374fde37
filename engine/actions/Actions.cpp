// Actions that change one thing about a node. Composites.cpp has those that arrange other actions.
#include "actions/Actions.h"

#include <algorithm>

#include "actions/CopyableStep.h"
#include "nodes/Sprite.h"
#include "render/Animation.h"
#include "render/SpriteFrame.h"

namespace engine {
namespace {

/// Takes one property of a node in a straight line from where `read` finds it to where `aim` sends it.
template <class Value, class Aim>
class Tween : public CopyableStep<Tween<Value, Aim>> {
public:
    using Read = Value (*)(const Node&);
    using Write = void (*)(Node&, Value);

    Tween(float seconds, Read read, Write write, Aim aim)
        : CopyableStep<Tween>(seconds), read_(read), write_(write), aim_(aim) {}

    // The aim may change from_ as well as read it, as in RotateTo. Writing from_ back puts such a
    // start, or the fixed start of a fade, on the node at once.
    void Start(Node& node) override {
        from_ = read_(node);
        to_ = aim_(from_);
        write_(node, from_);
    }

    void Seek(const ActionTarget& target, double elapsed) override {
        const float share = this->ShareDone(elapsed);
        // The end is written as it is, because from_ + (to_ - from_) can miss it by a rounding
        // error.
        write_(target.node, share == 1 ? to_ : from_ + (to_ - from_) * share);
    }

private:
    Read read_;
    Write write_;
    Aim aim_;
    Value from_{};
    Value to_{};
};

// Value comes from the read and write functions, while Aim is whatever lambda type is passed, so
// each kind of aim makes its own Tween class.
template <class Value, class Aim>
Action MakeTween(float seconds, Value (*read)(const Node&), void (*write)(Node&, Value), Aim aim) {
    return Action(std::make_unique<Tween<Value, Aim>>(seconds, read, write, aim));
}

Point ReadPosition(const Node& node) { return node.getPosition(); }
void WritePosition(Node& node, Point position) { node.setPosition(position); }
// Both axes travel as one Point, so a single tween scales them together.
Point ReadScale(const Node& node) { return {node.getScaleX(), node.getScaleY()}; }
void WriteScale(Node& node, Point scale) { node.setScale(scale.x, scale.y); }
float ReadRotation(const Node& node) { return node.getRotation(); }
void WriteRotation(Node& node, float degrees) { node.setRotation(degrees); }
float ReadOpacity(const Node& node) { return node.getOpacity(); }
// Used in place of ReadOpacity, this and Opaque make a fade start from a fixed value whatever the
// node shows.
float Transparent(const Node& /*node*/) { return 0; }
float Opaque(const Node& /*node*/) { return 255; }
// The fraction is cut off, so 127.5 is set as 127. The value must lie from 0 to 255, since
// converting a float outside the range of the type is undefined.
void WriteOpacity(Node& node, float opacity) { node.setOpacity(static_cast<std::uint8_t>(opacity)); }

template <class Value>
auto To(Value end) {
    return [end](Value /*start*/) { return end; };
}

// The end is worked out at Start, not when the action is made: a change of 60 from 100 aims at
// 160, and started again from there it aims at 220.
template <class Value>
auto By(Value change) {
    return [change](Value start) { return start + change; };
}

// Changes nothing on the node; only its duration matters.
class Wait : public CopyableStep<Wait> {
public:
    using CopyableStep::CopyableStep;
    void Seek(const ActionTarget& /*target*/, double /*elapsed*/) override {}
};

// Calls the function on each Seek. With a duration of 0, which is reached exactly once, that makes
// one call per run.
class Callback : public CopyableStep<Callback> {
public:
    Callback(Object* owner, std::function<void(Node*)> function)
        : CopyableStep(0), owner_(owner), function_(std::move(function)) {}

    void Seek(const ActionTarget& target, double /*elapsed*/) override { function_(&target.node); }

private:
    // The function may hold only a plain pointer to the owner, so every copy of the step retains
    // it. It may be null.
    Retained<Object> owner_;
    std::function<void(Node*)> function_;
};

class Flipbook : public CopyableStep<Flipbook> {
public:
    // Needs an animation that is not null and has frames, which Animate checks. Four frames with a
    // delay of 0.1 last 0.4 s.
    explicit Flipbook(Animation* animation)
        : CopyableStep(animation->getDelay() * static_cast<double>(animation->getFrames().size())),
          animation_(animation) {}

    void Start(Node& node) override {
        // On a node that is not a sprite this is null, and the action then just takes its time
        // without showing anything.
        sprite_ = dynamic_cast<Sprite*>(&node);
        ShowFrame(0);
    }

    void Seek(const ActionTarget& /*target*/, double elapsed) override {
        const std::size_t count = animation_->getFrames().size();
        // With 4 frames, a share of 0.625 gives 2.5 and so index 2. At the end the share of 1
        // gives 4, which is held to the last index, 3.
        const auto index = std::min(count - 1, static_cast<std::size_t>(ShareDone(elapsed) * count));
        if (index != shown_) ShowFrame(index);
    }

private:
    void ShowFrame(std::size_t index) {
        shown_ = index;
        if (sprite_) sprite_->setFrame(animation_->getFrames()[index]);
    }

    Retained<Animation> animation_;
    Sprite* sprite_ = nullptr;
    std::size_t shown_ = 0;
};

}  // namespace

// An action made by default still has a step, so copying it or asking its duration needs no test
// for null.
Action::Action() : step_(std::make_unique<Wait>(0)) {}

Action MoveTo(float seconds, Point position) { return MakeTween(seconds, ReadPosition, WritePosition, To(position)); }

Action MoveBy(float seconds, Point offset) { return MakeTween(seconds, ReadPosition, WritePosition, By(offset)); }

Action ScaleTo(float seconds, float scale) { return ScaleTo(seconds, scale, scale); }

Action ScaleTo(float seconds, float scaleX, float scaleY) {
    return MakeTween(seconds, ReadScale, WriteScale, To(Point{scaleX, scaleY}));
}

Action RotateTo(float seconds, float degrees) {
    // The start is renamed by whole turns to lie within half a turn of the end, so that the end is met exactly.
    return MakeTween(seconds, ReadRotation, WriteRotation, [degrees](float& start) {
        // Going from 350 to 10, the difference of 340 becomes -20, so the start is renamed -10 and
        // the node turns 20 degrees forwards instead of 340 back.
        start = degrees + std::remainder(start - degrees, 360.f);
        return degrees;
    });
}

Action RotateBy(float seconds, float degrees) { return MakeTween(seconds, ReadRotation, WriteRotation, By(degrees)); }

Action FadeTo(float seconds, std::uint8_t opacity) {
    return MakeTween(seconds, ReadOpacity, WriteOpacity, To<float>(opacity));
}

Action FadeIn(float seconds) { return MakeTween(seconds, Transparent, WriteOpacity, To(255.f)); }

Action FadeOut(float seconds) { return MakeTween(seconds, Opaque, WriteOpacity, To(0.f)); }

Action Delay(float seconds) { return Action(std::make_unique<Wait>(seconds)); }

Action Animate(Animation* animation) {
    // The null test must come first, as the second one uses the animation. An empty one would
    // leave Flipbook without a last frame to hold.
    return animation && !animation->getFrames().empty() ? Action(std::make_unique<Flipbook>(animation)) : Action();
}

Action CallWithNode(Object* owner, std::function<void(Node*)> function) {
    return Action(std::make_unique<Callback>(owner, std::move(function)));
}

Action Show() {
    // No owner is needed, because the lambda captures nothing and works on the node it is given.
    return CallWithNode(nullptr, [](Node* node) { node->setVisible(true); });
}

Action Hide() {
    return CallWithNode(nullptr, [](Node* node) { node->setVisible(false); });
}

Action RemoveSelf() {
    return CallWithNode(nullptr, [](Node* node) { node->RemoveFromParent(); });
}

}  // namespace engine
