/*
 * Gives a layer its own touch priority, a hit test that respects hidden and clipped ancestors, and
 * a shared one-second tick for its timers. `InitTouchArea` stores priority and swallowing before
 * it enables touches, because `RegisterForTouches` hands both to the dispatcher.
 */
#include "widgets/WHLayer.h"

#include "mirel/Check.h"
#include "render/SpriteFrame.h"
#include "render/Texture.h"
#include "widgets/ClippingNode.h"
#include "widgets/WHCountDownTimer.h"

namespace {

constexpr float kTickSeconds = 1;

}  // namespace

// Sweeps the whole texture cache, not just what this layer has loaded.
WHLayer::~WHLayer() { TextureCache::Get().DropUnused(); }

void WHLayer::InitTouchArea(Size size, int priority, bool swallows) {
    setContentSize(size);
    setTouchRect({{}, size});
    setIgnoreAnchor(false);
    touchPriority_ = priority;
    swallows_ = swallows;
    setTouchEnabled(true);
}

void WHLayer::RegisterForTouches() {
    mrAssert(touchPriority_ > 0);
    TouchDispatcher::Get().Add(this, touchPriority_, swallows_);
}

// Walks from the layer up to the root, and one hidden node or one window that the touch misses
// settles the answer. The windows get the touch's own location, the rectangle a point in the
// layer's space.
bool WHLayer::isTouchInside(const Touch& touch) const {
    for (const Node* node = this; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
        const auto* window = dynamic_cast<const ClippingNode*>(node);
        if (window && !window->IsTouchValidArea(touch.location)) return false;
    }
    const Rect area = touchRect_ == Rect{} ? Rect{{}, getContentSize()} : touchRect_;
    return area.Contains(ToLocal(touch.location));
}

void WHLayer::claimTouch(const Touch& touch) { TouchDispatcher::Get().Claim(this, touch); }

void WHLayer::unclaimTouch(const Touch& touch) { TouchDispatcher::Get().Unclaim(this, touch); }

void WHLayer::registerCountDownTimer(WHCountDownTimer* timer) {
    if (!countDownTimers_) countDownTimers_ = CreateRetained<ObjectArray<WHCountDownTimer*>>();
    // One schedule serves all timers. The test must come before the add, as it starts the schedule
    // for the first timer only.
    if (countDownTimers_->empty()) Schedule(&WHLayer::onCountDownTick, kTickSeconds);
    countDownTimers_->addObject(timer);
}

void WHLayer::unregisterCountDownTimer(WHCountDownTimer* timer) {
    if (!mrAssert(countDownTimers_ != nullptr)) return;
    countDownTimers_->removeObject(timer);
    if (countDownTimers_->empty()) Unschedule(&WHLayer::onCountDownTick);
}

void WHLayer::onCountDownTick(float /*dt*/) {
    // The snapshot lets a tick register or unregister timers without disturbing the loop.
    for (WHCountDownTimer* timer : countDownTimers_->Snapshot()) timer->tick();
}

void WHLayer::loadPlist(const std::string& name, bool keep) {
    FrameCache::Get().AddSheet(name);
    if (!keep) loadedSheets_.push_back(name);
}
