/*
 * Builds a coin and flies it as one sequence of actions. `New` sets up the parts once and `Reset`
 * starts a flight, which can be repeated on a coin that has flown before. The sequence ends in
 * `AnimationCallback`, which gives the coin to the layer's cache and takes it off the scene.
 */
#include "scene/CoinNode.h"

#include "render/Animation.h"
#include "render/SpriteFrame.h"
#include "scene/GameLayer.h"
#include "scene/Rules.h"
#include "widgets/Shorthand.h"

namespace {

constexpr Point kCounter{30, 10};
constexpr float kDiveSpeed = 1600;  // points a second

}  // namespace

CoinNode* CoinNode::New(int type, Point position, float delay, GameLayer* layer) {
    auto* coin = Create<CoinNode>();
    if (!coin->Init(type, layer)) return nullptr;
    coin->Reset(position, delay);
    return coin;
}

bool CoinNode::Init(int type, GameLayer* layer) {
    type_ = type;
    layer_ = layer;
    Size size;
    spin_ = GetCoinAnimation(type, size);
    // Checked before `front()` below; `size` is also only filled in when there are frames.
    if (spin_->getFrames().empty()) return false;

    setContentSize(size);
    setScale(gSeaScale() * 0.8f);
    coin_ = Put(this, Sprite::NewWithFrame(spin_->getFrames().front()), {0, 0}, kBottomLeft);
    trail_ = PooledParticle(type == kOneGoldCoin ? "res/particle/coin_particle_1.plist"
                                                 : "res/particle/coin_particle.plist");
    gAddChild(this, trail_, {size.width, size.height / 2}, kMiddleLeft);
    return true;
}

Animation* CoinNode::GetCoinAnimation(int type, Size& frameSize) {
    auto* animation = Animation::New(0.05f);
    // Frames 2, 4, 6, 8 and 10, so a full turn of five pictures takes 0.25 seconds.
    for (int frame = 2; frame <= 10; frame += 2) {
        animation->AddFrame(
            ResManager::NewSpriteFrame(mrFormat("get_coin_%d_%d.png", type == kOneGoldCoin ? 1 : 10, frame)));
    }
    if (!animation->getFrames().empty()) frameSize = animation->getFrames().back()->getSize();
    return animation;
}

void CoinNode::Reset(Point position, float delay) {
    // A reused coin may still carry actions and a trail from its last flight.
    Cleanup();
    if (trail_) trail_->Stop();
    setVisible(false);
    Run(GetCoinFlyAction(position, delay));
    coin_->Run(Forever(Animate(spin_)));
}

Action CoinNode::GetCoinFlyAction(Point position, float delay) {
    // The trail starts just before the coin shows, after the delay. The dive is timed from the
    // starting point, not from the top of the hop: 800 points take 0.5 seconds.
    return Sequence(Delay(delay), Call(this, &CoinNode::StartEmitter), Show(),
                    EaseOut(MoveTo(0.3f, position + Point{0, 60}), 2), Delay(0.4f),
                    EaseIn(MoveTo(Distance(position, kCounter) / kDiveSpeed, kCounter), 2),
                    Call(this, &CoinNode::AnimationCallback));
}

void CoinNode::StartEmitter() {
    if (!trail_) return;
    trail_->Reset();
    trail_->ScheduleUpdate(ParticleSystem::kUpdatePriority);
}

void CoinNode::AnimationCallback() {
    // The cache comes first, since leaving the parent could otherwise drop the last reference to
    // the coin.
    layer_->AddCoinCache(this);
    RemoveFromParent();
}
