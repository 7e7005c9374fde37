// The finger that swipes across the big fish: its trail, the count and what each swipe earns.
#include "mirel/MRDraw.h"
#include "scene/Effects.h"
#include "scene/GameLayer.h"
#include "scene/Rules.h"
#include "scene/fish/Fish.h"
#include "scene/fish/FishNode.h"
#include "widgets/Shorthand.h"

using concern::BigFish;
using concern::Swipe;

namespace {

constexpr int kGuideSwipes = 3;
/// On the day's second big fish the swipes after these earn cash.
constexpr int kGoldSwipes = 50;

}  // namespace

void GameLayer::FollowSwipe(const Touch& touch) {
    MakeSliderEffect(touch);
    // The trail follows every touch, but only movement that the detector accepts as a swipe goes
    // on to be counted.
    if (!swipe_.detector.Follow(bigFish_.zone, touch)) return;
    // While the fish is stopped, swipes count towards the guide alone and earn nothing.
    if (bigFish_.stopped) {
        CountGuideSwipe();
    } else if (swipe_.count < Swipe::kToCatch) {
        CountSwipe();
    }
}

void GameLayer::CountGuideSwipe() {
    FishNode* view = bigFish_.view;
    if (Node* hand = view->getChildByTag(kGuideHandTag)) hand->setVisible(false);
    // Incremented first, so the third swipe is the one that gets past this line, clears the guide
    // and lets the fish go on.
    if (++swipe_.guideCount < kGuideSwipes) return;

    swipe_.guideCount = 0;
    view->RemoveChildByTag(kGuideHandTag);
    view->RemoveChildByTag(kGuideLineTag);
    RemoveChildByTag(kGuideMaskTag);
    RemoveChildByTag(kGuideArrowTag);
    BigFishGoOn();
}

void GameLayer::CountSwipe() {
    ++swipe_.count;
    const int stage = Player().getBigFishAppearTimes();
    // Swipe 51 is the first to earn cash, 1 or 2 a time. Before it the second fish gives 5 to 8
    // gold a swipe; the first fish gives 3 to 6 throughout. At other stages swipes count but earn
    // nothing.
    if (stage == BigFish::kSecond && swipe_.count > kGoldSwipes) {
        bigFish_.prize.cash += 1 + gDrawBelow(2);
        ShowSwipeAward("slide_cash", 0.5f, "move_cash.mp3");
    } else if (stage == BigFish::kFirst || stage == BigFish::kSecond) {
        bigFish_.prize.gold += (stage == BigFish::kFirst ? 3 : 5) + gDrawBelow(4);
        ShowSwipeAward("slide_gold", 0.3f, "move_coin.mp3");
    }
    // Equality is enough, as FollowSwipe stops counting at kToCatch and the count rises by one.
    if (swipe_.count == Swipe::kToCatch) bigFish_.view->getFish()->setNextState(kFishCaught);
}

bool GameLayer::TakeBigFishChest() {
    if (swipe_.count != Swipe::kToCatch) return false;
    // Clearing the count makes the chest a single claim: a second call returns false.
    swipe_.count = 0;
    return true;
}

void GameLayer::ShowSwipeAward(const char* particles, float scale, const char* sound) {
    for (Node* burst :
         {gAddParticles(bigFish_.view, particles, {}, 10, scale), gAddParticles(bigFish_.view, "extra", {}, 9)}) {
        if (burst) burst->Run(Sequence(Delay(2), Call(this, &GameLayer::DelayReleasePartical)));
    }
    gPlayEffect(sound);
}

void GameLayer::DelayReleasePartical(Node* particles) { particles->RemoveFromParent(); }

void GameLayer::EndSwipe() {
    // The hand exists only during the guide. CountGuideSwipe hides it for the swipe, and it comes
    // back here when the finger has not yet finished the guide.
    if (Node* hand = bigFish_.view ? bigFish_.view->getChildByTag(kGuideHandTag) : nullptr) hand->setVisible(true);
    ReleaseParticle();
    swipe_.detector.Reset();
}

void GameLayer::MakeSliderEffect(const Touch& touch) { swipe_.trail.Follow(this, touch); }

void GameLayer::ReleaseParticle() { swipe_.trail.Remove(); }
