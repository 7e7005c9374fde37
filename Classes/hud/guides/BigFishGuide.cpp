/*
 * Teaches the player to swipe across the big fish. Init stops the fish and lets a hand show the
 * movement; the touches then draw a trail and feed the detector, which reports the swipes. Once
 * enough are counted and the finger is lifted, the fish goes on and the guide closes.
 */
#include "hud/guides/BigFishGuide.h"

#include "hud/GameUI.h"
#include "hud/Pieces.h"
#include "mirel/MRDraw.h"
#include "scene/GameLayer.h"
#include "scene/fish/FishNode.h"

namespace {

constexpr int kSwipesNeeded = 3;
constexpr int kZ = 10;

}  // namespace

BigFishGuide* BigFishGuide::New(GameUI* hud) { return Open(Create<BigFishGuide>(), kKeepPrevious, hud); }

bool BigFishGuide::Init(GameUI* hud) {
    scene_ = hud->getGameLayer();
    zone_ = scene_->getDraw();
    Node* fish = scene_->getBigFish();
    // This comes before the bars are hidden and the guide is marked as seen, so a failed opening
    // changes neither.
    if (!fish || !zone_) return false;

    hud->HideBar();
    Player().setHaveBigFishGuide(1);
    BaseLayer::Init(kMask, kSwallowTouches, kDesignSized);
    scene_->StopBigFish();

    Node* hand = Scaled(Piece("ice_guide_hand.png"), 0.7f);
    const auto [w, h] = hand->getContentSize();
    handStart_ = {-w / 2, -h};
    hand_ = Put(fish, hand, handStart_, kCentre, kZ);
    // MoveTo has a fixed goal, so without the jump back in HandMoveOver the hand would stand still
    // from the second round on.
    hand->Run(Forever(Sequence(MoveTo(1, handStart_ + Point{w, h * 1.2f}), Call(this, &BigFishGuide::HandMoveOver))));

    Node* arrow =
        Put(this, Piece("bigfish_right.png"), fish->getPosition() + Point{fish->getWidth() / 2, 0}, kCentre, kZ);
    Put(arrow, Frame(Localized("bigfish_text")), {arrow->getWidth(), arrow->getHeight()}, kBottomLeft);
    return true;
}

void BigFishGuide::HandMoveOver(Node* hand) { hand->setPosition(handStart_); }

bool BigFishGuide::TouchBegan(const Touch& touch) {
    trail_.Follow(scene_, touch);
    return true;
}

void BigFishGuide::TouchMoved(const Touch& touch) {
    trail_.Follow(scene_, touch);
    if (hand_) hand_->setVisible(false);
    if (detector_.Follow(zone_, touch)) ++swipes_;
}

void BigFishGuide::TouchEnded(const Touch& /*touch*/) {
    if (hand_) hand_->setVisible(true);
    trail_.Remove();
    detector_.Reset();
    // The count is kept between touches, so three separate swipes do as well as three in one
    // touch.
    if (swipes_ < kSwipesNeeded) return;

    // The hand is a child of the fish and would stay on it after the guide has closed.
    if (hand_) hand_->RemoveFromParent();
    scene_->BigFishGoOn();
    QuitCallback();
}
