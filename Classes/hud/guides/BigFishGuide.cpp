#include "hud/guides/BigFishGuide.h"

#include "hud/GameUI.h"
#include "hud/Pieces.h"
#include "mirel/MRDraw.h"
#include "nodes/MotionStreak.h"
#include "scene/GameLayer.h"
#include "scene/fish/FishNode.h"

namespace {

constexpr int kSwipesNeeded = 3;
constexpr int kZ = 10;

void Light(PooledParticle& particle, const char* plist, Node* scene, int z) {
    if (particle) return;
    particle = PooledParticle(plist);
    scene->AddChild(Scaled(particle.get(), 1), z);
}

}  // namespace

BigFishGuide* BigFishGuide::New(GameUI* hud) { return Open(Create<BigFishGuide>(), kKeepPrevious, hud); }

bool BigFishGuide::Init(GameUI* hud) {
    scene_ = hud->getGameLayer();
    zone_ = scene_->getDraw();
    Node* fish = scene_->getBigFish();
    if (!fish || !zone_) return false;

    hud->HideBar();
    Player().setHaveBigFishGuide(1);
    BaseLayer::Init(true, true, true);
    scene_->StopBigFish();

    Node* hand = Scaled(Piece("ice_guide_hand.png"), 0.7f);
    const auto [w, h] = hand->getContentSize();
    handStart_ = {-w / 2, -h};
    hand_ = Put(fish, hand, handStart_, kCentre, kZ);
    hand->Run(Forever(Sequence(MoveTo(1, handStart_ + Point{w, h * 1.2f}), Call(this, &BigFishGuide::HandMoveOver))));

    Node* arrow = Put(this, Piece("bigfish_right.png"), fish->getPosition() + Point{fish->getWidth() / 2, 0}, kCentre, kZ);
    Put(arrow, Frame(Localized("bigfish_text")), {arrow->getWidth(), arrow->getHeight()}, kBottomLeft);
    return true;
}

void BigFishGuide::HandMoveOver(Node* hand) { hand->setPosition(handStart_); }

bool BigFishGuide::TouchBegan(const Touch& touch) {
    if (!trail_.streak) {
        trail_.streak = MotionStreak::New(0.2f, 8, 35, kWhite, "res/ui/strike.png");
        scene_->AddChild(trail_.streak, kZ);
    }
    Light(trail_.fire, "res/particle/fire_particle.plist", scene_, kZ + 1);
    Light(trail_.smoke, "res/particle/smoke_particle.plist", scene_, kZ - 1);
    MoveTrail(touch);
    return true;
}

void BigFishGuide::TouchMoved(const Touch& touch) {
    MoveTrail(touch);
    if (hand_) hand_->setVisible(false);
    CountSwipe(touch);
}

void BigFishGuide::TouchEnded(const Touch& /*touch*/) {
    if (hand_) hand_->setVisible(true);
    scene_->RemoveChild(trail_.streak);
    trail_ = {};
    leftZone_ = enteredZone_ = false;
    if (swipes_ < kSwipesNeeded) return;

    if (hand_) hand_->RemoveFromParent();
    scene_->BigFishGoOn();
    QuitCallback();
}

void BigFishGuide::MoveTrail(const Touch& touch) {
    Node* const parts[] = {trail_.streak.get(), trail_.fire.get(), trail_.smoke.get()};
    for (Node* part : parts) {
        if (part) part->setPosition(scene_->ToLocal(touch.location));
    }
}

/// A swipe comes from outside the zone, enters it and leaves it again.
void BigFishGuide::CountSwipe(const Touch& touch) {
    if (!zone_ || !zone_->getParent()) return;

    const bool inside = zone_->getBoundingBox().Contains(zone_->getParent()->ToLocal(touch.location));
    if (!inside && enteredZone_) ++swipes_;
    enteredZone_ = inside && (enteredZone_ || leftZone_);
    leftZone_ = !inside;
}
