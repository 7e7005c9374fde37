/*
 * Sets up a layer's size, scale and mask in Init, which must run before the layer enters the
 * scene, because onEnter and onExit read the touch flag that it stores. Closing runs from
 * ClickBack to QuitCallback, which takes the layer off the stack and then out of its parent.
 */
#include "core/BaseLayer.h"

#include "core/HSStatic.h"
#include "mirel/Placement.h"
#include "nodes/Sprite.h"
#include "platform/Director.h"
#include "widgets/ResManager.h"

namespace {

constexpr int kMaskZ = -100;
/// The mask's picture is a few pixels wide.
constexpr float kMaskScale = 100;

}  // namespace

BaseLayer::BaseLayer() : BaseLayer(gStatic->NewTouchProity()) {}

bool BaseLayer::Init(bool withMask, bool consumeTouch, bool needScale) {
    needScale_ = needScale;
    consumeTouch_ = consumeTouch;

    const Size window = Director::Get().getWindowSize();
    // A 1280 x 960 window gives scale 1.333 and size 960 x 720, which together cover the window.
    setContentSize(needScale ? gStatic->getDesignScreenSize() : window);
    if (needScale) setScale(gStatic->getDesignScale());
    setIgnoreAnchor(false);

    if (Sprite* mask = withMask ? ResManager::NewSprite("SharedResources/alpha.png") : nullptr) {
        Put(this, mask, getCentre(), kCentre, kMaskZ)->setScale(kMaskScale);
    }
    return true;
}

void BaseLayer::Push(BaseLayer* screen, bool hidePrevious) { gStatic->PushLayer(screen, hidePrevious); }

bool BaseLayer::ClickBack() {
    QuitCallback();
    return true;
}

void BaseLayer::QuitCallback(float /*dt*/) {
    // The stack and the parent may hold the last references, so this one keeps the layer alive
    // through both calls.
    const Retained<BaseLayer> self = this;
    gStatic->PopLayer(this);
    RemoveFromParent();
}

void BaseLayer::onEnter() {
    Layer::onEnter();
    if (consumeTouch_) TouchDispatcher::Get().Add(this, touchProity_, true);
}

void BaseLayer::onExit() {
    if (consumeTouch_) TouchDispatcher::Get().Remove(this);
    Layer::onExit();
}
