#pragma once

#include <string>

#include "mirel/Selector.h"
#include "widgets/WHLayer.h"

/// An area that calls back when a touch that began on it ends. It has no pressed look and no sound, lets the touch
/// through to others, and does not keep its target alive.
class WHTouchableSpriteSimple : public WHLayer {
public:
    using Callback = Selector<WHTouchableSpriteSimple>;

    static WHTouchableSpriteSimple* touchableLayerWithSize(Size size, int priority, Object* target, Callback selector);
    /// Shows the cached frame and has its size; null when there is none.
    static WHTouchableSpriteSimple* touchableLayerWithSpriteFrameName(const std::string& name, int priority,
                                                                      Object* target, Callback selector);
    bool initWithSize(Size size, int priority, Object* target, Callback selector);

    bool TouchBegan(const Touch& touch) override { return isTouchInside(touch); }
    void TouchEnded(const Touch& /*touch*/) override { selector_(target_, this); }

private:
    Weak<Object> target_;
    Callback selector_;
};

/// A touch area that shows one of two frames. It starts off, and its callback decides whether to switch.
class WHTouchableSpriteWithSwitch : public WHTouchableSpriteSimple {
public:
    /// A size without area stands for the on frame's. Null when either frame is not cached.
    static WHTouchableSpriteWithSwitch* switchSpriteWithFrameName(Size size, int priority, const std::string& onFrame,
                                                                  const std::string& offFrame, Object* target,
                                                                  Callback selector);
    bool initWithFrameName(Size size, int priority, const std::string& onFrame, const std::string& offFrame,
                           Object* target, Callback selector);

    bool isOn() const { return on_; }
    void switchTo(bool on);
    void switchOn() { switchTo(true); }
    void switchOff() { switchTo(false); }

private:
    Retained<SpriteFrame> onFrame_;
    Retained<SpriteFrame> offFrame_;
    Retained<Sprite> display_;
    bool on_ = false;
};
