/*
 * Makes areas that report a finished touch to a target: plain ones, ones with a picture and ones
 * with an on and an off picture. The factories all lead to `initWithSize`, which stores the target
 * and the selector before it switches touches on. The switch changes its picture only through
 * `switchTo`, which its owner has to call.
 */
#include "widgets/TouchArea.h"

#include "mirel/Placement.h"
#include "nodes/Sprite.h"
#include "render/SpriteFrame.h"

WHTouchableSpriteSimple* WHTouchableSpriteSimple::touchableLayerWithSize(Size size, int priority, Object* target,
                                                                         Callback selector) {
    auto* area = Create<WHTouchableSpriteSimple>();
    area->initWithSize(size, priority, target, std::move(selector));
    return area;
}

WHTouchableSpriteSimple* WHTouchableSpriteSimple::touchableLayerWithSpriteFrameName(const std::string& name,
                                                                                    int priority, Object* target,
                                                                                    Callback selector) {
    auto* sprite = Sprite::NewWithFrameName(name);
    if (!sprite) return nullptr;
    // The area takes its size from the sprite, and the sprite goes into the bottom left corner,
    // where the touch rectangle begins, so the two cover each other.
    auto* area = touchableLayerWithSize(sprite->getContentSize(), priority, target, std::move(selector));
    gAddChild(area, sprite, {}, kBottomLeft);
    return area;
}

bool WHTouchableSpriteSimple::initWithSize(Size size, int priority, Object* target, Callback selector) {
    target_ = target;
    selector_ = std::move(selector);
    InitTouchArea(size, priority, false);
    return true;
}

WHTouchableSpriteWithSwitch* WHTouchableSpriteWithSwitch::switchSpriteWithFrameName(Size size, int priority,
                                                                                    const std::string& onFrame,
                                                                                    const std::string& offFrame,
                                                                                    Object* target, Callback selector) {
    auto* area = Create<WHTouchableSpriteWithSwitch>();
    return area->initWithFrameName(size, priority, onFrame, offFrame, target, std::move(selector)) ? area : nullptr;
}

bool WHTouchableSpriteWithSwitch::initWithFrameName(Size size, int priority, const std::string& onFrame,
                                                    const std::string& offFrame, Object* target, Callback selector) {
    // Both frames are looked up before a child is made, so a failed init adds nothing and
    // `switchTo` has a frame for either state.
    onFrame_ = FrameCache::Get().Find(onFrame);
    offFrame_ = FrameCache::Get().Find(offFrame);
    if (!onFrame_ || !offFrame_) return false;

    // One zero side is enough to replace both: 0 x 40 becomes the full size of the on frame.
    if (size.width == 0 || size.height == 0) size = onFrame_->getSize();
    display_ = Put(this, Sprite::NewWithFrame(offFrame_), {}, kBottomLeft);
    return initWithSize(size, priority, target, std::move(selector));
}

// Changes the flag and the picture but not the touch rectangle, even if the frames differ in size.
// It does not call the selector, so a callback may use it without calling itself again.
void WHTouchableSpriteWithSwitch::switchTo(bool on) {
    on_ = on;
    display_->setFrame(on ? onFrame_ : offFrame_);
}
