/*
 * Turns a press and release into one call of a target's selector. The init methods set up either
 * two child nodes, or frames or an animation on display_, and all end in Connect, which stores the
 * target and opens the touch area. TouchBegan records the press and its place; TouchEnded consumes
 * it, applies the guards if they are on, and then calls back at once or, with a touch animation,
 * after that has played. ShowLook serves nodes and frames alike.
 */
#include "widgets/Button.h"

#include <cmath>

#include "actions/Actions.h"
#include "base/Clock.h"
#include "base/Log.h"
#include "mirel/Placement.h"
#include "mirel/Sound.h"
#include "nodes/Sprite.h"
#include "render/Animation.h"
#include "render/SpriteFrame.h"
#include "render/Texture.h"

namespace {

constexpr float kDragDistance = 10;
constexpr std::int64_t kClickIntervalMs = 500;

SpriteFrame* CachedFrame(const std::string& name) { return name.empty() ? nullptr : FrameCache::Get().Find(name); }

SpriteFrame* FrameOfFile(const std::string& file, Size size) {
    Texture* texture = file.empty() ? nullptr : TextureCache::Get().Load(file);
    return texture ? SpriteFrame::New(texture, {{}, size}) : nullptr;
}

}  // namespace

WHTouchableSpriteWithAnimation::WHTouchableSpriteWithAnimation() : display_(Sprite::New()) {
    gAddChild(this, display_, Point{}, kBottomLeft, 0, kNoTag);
}

Button* Button::spriteWithNode(int priority, Node* normal, Node* pressed, Object* target, ButtonSelector selector,
                               bool checkMove) {
    auto* button = Create<Button>();
    return button->InitWithNodes(normal, pressed, priority, target, std::move(selector), checkMove) ? button : nullptr;
}

Button* Button::spriteWithFrameName(Size size, int priority, const std::string& normalFrame,
                                    const std::string& pressedFrame, Object* target, ButtonSelector selector) {
    auto* button = Create<Button>();
    button->initWithFrameName(size, priority, normalFrame, pressedFrame, target, std::move(selector));
    return button;
}

Button* Button::create(Size size, int priority, const std::string& normalFile, const std::string& pressedFile,
                       Object* target, ButtonSelector selector) {
    auto* button = Create<Button>();
    button->initWithFile(size, priority, normalFile, pressedFile, target, std::move(selector));
    return button;
}

Button* Button::spriteWithAnimation(Size size, int priority, Animation* normal, Animation* touched, Object* target,
                                    ButtonSelector selector) {
    auto* button = Create<Button>();
    button->initWithAnimation(size, priority, normal, touched, target, std::move(selector));
    return button;
}

bool Button::InitWithNodes(Node* normal, Node* pressed, int priority, Object* target, ButtonSelector selector,
                           bool checkMove) {
    if (!normal) {
        LogError("WHTouchableSpriteWithAnimation::InitWithNodes():normal is null");
        return false;
    }
    gAddChild(this, normal, Point{}, kBottomLeft, 0, kNormalTag);
    gAddChild(this, pressed, Point{}, kBottomLeft, 0, kPressedTag);
    ShowLook(false);
    // No other init method sets this, so buttons made from frames, files or animations stay
    // unguarded, and setCheckTime has no effect on them.
    checkMove_ = checkMove;
    Connect(normal->getContentSize(), priority, target, std::move(selector));
    return true;
}

bool Button::initWithFrameName(Size size, int priority, const std::string& normalFrame, const std::string& pressedFrame,
                               Object* target, ButtonSelector selector) {
    SetFrames(CachedFrame(normalFrame), CachedFrame(pressedFrame));
    const bool hasArea = size.width != 0 && size.height != 0;
    // SetFrames must come first, since display_ has the size of the normal frame only once it
    // shows that frame. A size of 100 x 0 counts as no area too.
    Connect(hasArea ? size : display_->getContentSize(), priority, target, std::move(selector));
    return true;
}

bool Button::initWithFile(Size size, int priority, const std::string& normalFile, const std::string& pressedFile,
                          Object* target, ButtonSelector selector) {
    SetFrames(FrameOfFile(normalFile, size), FrameOfFile(pressedFile, size));
    Connect(size, priority, target, std::move(selector));
    return true;
}

bool Button::initWithAnimation(Size size, int priority, Animation* normal, Animation* touched, Object* target,
                               ButtonSelector selector) {
    normalAnimation_ = normal;
    touchAnimation_ = touched;
    playNormalAnim();
    Connect(size, priority, target, std::move(selector));
    return true;
}

void Button::Connect(Size size, int priority, Object* target, ButtonSelector selector) {
    target_ = target;
    selector_ = std::move(selector);
    InitTouchArea(size, priority, true);
}

void Button::SetFrames(SpriteFrame* normal, SpriteFrame* pressed) {
    normalFrame_ = normal;
    pressedFrame_ = pressed;
    ShowLook(false);
}

void Button::ShowLook(bool pressed) {
    display_->setFrame(pressed ? pressedFrame_ : normalFrame_);

    Node* normalNode = getNormalNode();
    Node* pressedNode = getChildByTag(kPressedTag);
    if (!normalNode || !pressedNode) return;
    normalNode->setVisible(!pressed);
    pressedNode->setVisible(pressed);
}

// Lasts until a touch reaches ShowLook, which shows the normal node again on release. If there is
// no pressed node, ShowLook returns early and the normal one stays hidden.
void Button::hideNormalBtn() {
    if (Node* normal = getNormalNode()) normal->setVisible(false);
    if (Node* pressed = getChildByTag(kPressedTag)) pressed->setVisible(true);
}

void Button::playTouchAnim() {
    // Stops the idle loop, and also a click animation still under way together with its pending
    // callback: a second click during the animation starts it over, and the target is called once
    // for both.
    display_->StopAllActions();
    display_->Run(
        Sequence(Animate(touchAnimation_), Call(this, &Button::CallBack), Call(this, &Button::playNormalAnim)));
}

void Button::playNormalAnim() {
    display_->StopAllActions();
    if (normalAnimation_) display_->Run(Forever(Animate(normalAnimation_)));
}

void Button::onExit() {
    setTouchEnabled(false);
    WHLayer::onExit();
}

bool Button::TouchBegan(const Touch& touch) {
    if (!enable_) return false;
    const bool inside = isTouchInside(touch);
    ShowLook(inside);
    if (!inside) return false;

    pressed_ = true;
    pressPoint_ = ToWorld(touch.viewLocation);
    return true;
}

void Button::TouchEnded(const Touch& touch) {
    if (!enable_) return;
    // The callback may drop the last other reference to this button while selector_ is still
    // running, so the button is held until the method returns.
    const Retained<Button> self = this;
    ShowLook(false);
    // Cleared before the callback runs, so that each press yields at most one click.
    if (!std::exchange(pressed_, false)) return;
    if (checkMove_ && !PassesGuards(touch)) return;

    if (playMusic_) gPlayEffect("push_button.mp3");
    if (touchAnimation_) {
        playTouchAnim();
    } else {
        CallBack();
    }
}

bool Button::PassesGuards(const Touch& touch) {
    const Point moved = ToWorld(touch.viewLocation) - pressPoint_;
    // Each axis is judged by itself: a move of (9, 9) still clicks, one of (10, 0) does not. A
    // drag leaves before lastClickMs_ is written, so it does not delay the next click.
    if (std::abs(moved.x) >= kDragDistance || std::abs(moved.y) >= kDragDistance) return false;

    const std::int64_t now = NowMs();
    // A refused click does not restart the wait: after a click at 1000 ms, one at 1300 is refused
    // and one at 1550 accepted, being 550 ms after the first.
    if (checkTime_ && now - lastClickMs_ < kClickIntervalMs) return false;
    lastClickMs_ = now;
    return true;
}

void Button::CallBack() { selector_(target_, this); }
