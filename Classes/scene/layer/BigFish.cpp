// The big fish, from its announcement to its prize. The swipes across it are in Swipes.cpp.
#include "data/GlobalData.h"
#include "data/ItemIds.h"
#include "data/PathBase.h"
#include "hud/GameUI.h"
#include "hud/PlayFlow.h"
#include "hud/gifts/UpdateBonus.h"
#include "mirel/MRDraw.h"
#include "scene/Effects.h"
#include "scene/GameLayer.h"
#include "scene/Rules.h"
#include "scene/fish/Fish.h"
#include "scene/fish/FishNode.h"
#include "scene/fish/Path.h"
#include "widgets/Shorthand.h"

using concern::BigFish;

namespace {

constexpr int kZoneTag = 4;
constexpr float kEventVolume = 10;

/// Like a school's speed, between 1.8 and 2.2 times the kind's, but with the draw and the 1.8 held in single precision.
float BigFishSpeed(const FishBase& kind) {
    // The draw lies between 0 and 1, so `share` runs from 0 to 40 and the factor from 1.8 to 2.2.
    // A draw of 0.5 gives a share of 20 and a factor of 2.0.
    const float share = static_cast<float>(lrand48() / 2147483648.0) * 40.0f;
    const double factor = static_cast<double>(1.8f) + static_cast<double>(share) / 100;
    return static_cast<float>(factor * kind.getMoveSpeed());
}

/// Two of its tracks run too low for so large a fish.
Point LiftFor(const PathBase* track) {
    // A null track gets no lift here, and `Path::New` then answers it with a null path.
    return track && (track->getId() == 0 || track->getId() == 25) ? Point{0, 100} : Point{};
}

// Hand and line are children of the fish's view, so they stay with it. The hand swings from
// `start` across its own width and back, one second each way. Without the hand's picture the line
// is left out too.
void AddGuideHand(FishNode* view) {
    Sprite* hand = Frame("ice_guide_hand.png");
    if (!hand) return;
    const Size size = hand->getContentSize();
    const Point start{-size.width / 2, -size.height};
    gAddChild(view, hand, start, kCentre, 10, kGuideHandTag);
    hand->setScale(0.7f);
    hand->Run(Forever(Sequence(MoveTo(1, start + Point{size.width, size.height * 1.1f}), MoveTo(1, start))));

    Sprite* line =
        Put(view, Frame("slide_guide_line.png"), {-size.width / 4, -size.height / 3}, kCentre, 5, kGuideLineTag);
    if (line) line->setScale(0.3f);
}

}  // namespace

// Each stage can be announced once, because the stage is raised at the end and no condition fits
// `kSecond`. The second fish also needs the mark and the score that `EndBigFish` leaves behind
// when the first is over.
void GameLayer::AnnounceBigFishIfEarned() {
    SceneData& player = Player();
    const int stage = player.getBigFishAppearTimes();
    const bool first = stage == BigFish::kNoneYet && today_.catchScore >= bigFish_.threshold;
    const bool second = stage == BigFish::kFirst && player.getBigFishOccued() == 1 &&
                        today_.catchScore >= player.getBigFishSecondScore();
    if (!first && !second) return;

    // Schools stop coming from here on. `EndBigFish` starts them again, or `ShowBigFish` when it
    // can't make a fish.
    Unschedule(&GameLayer::FishGroupCount);
    hud_->ShowBigFishComeMsg(Text("Big fish comes 1"), 30, 1, false, 0);
    player.setBigFishComeTime(0);
    Schedule(&GameLayer::BigFishComesCount, 1);
    player.setBigFishAppearTimes(stage + 1);
}

// Runs once a second. The count rises by one from 0, so the tests for exactly 60 and 120 each hit
// once.
void GameLayer::BigFishComesCount() {
    const int seconds = Player().getBigFishComeTime() + 1;
    Player().setBigFishComeTime(seconds);
    if (seconds == 60) hud_->ShowBigFishComeMsg(Text("Big fish comes 2"), 35, 2, false, 0);
    if (seconds == 120) hud_->ShowBigFishComeMsg(Text("Big fish comes 3"), 35, 3, false, 0);
    if (seconds < SceneData::kBigFishCountdown) return;

    Player().setBigFishComeTime(SceneData::kNotRunning);
    Unschedule(&GameLayer::BigFishComesCount);
    // A torpedo in use postpones the fish: only a flag is left, which `SummonDelayedBigFish` picks
    // up later.
    if (Player().getUsingTorpedo()) {
        Player().setBigFishComeDelay(1);
    } else {
        ToShowBigFish();
    }
}

// Does nothing unless the countdown ran out during a torpedo. The flag is cleared first, so one
// delay summons one fish.
void GameLayer::SummonDelayedBigFish() {
    if (Player().getBigFishComeDelay() != 1) return;
    Player().setBigFishComeDelay(0);
    ToShowBigFish();
}

// Only raises the flags; `ShowBigFish` makes the fish and takes `bigFish_.due` back.
void GameLayer::ToShowBigFish() { tide_.changeDue = bigFish_.due = true; }

void GameLayer::ShowBigFish() {
    bigFish_.due = bigFish_.coming = tide_.changing = false;
    ChangeTimesText(kScoreTimesOne);
    // Must come before `MakeTreasureBox`, which shows just the chests won at the player's current
    // multiplier.
    Player().setScoreTimes(kScoreTimesOne);
    hud_->UpdateTorpedoNode();
    MakeTreasureBox();

    FishBase* kind = Tables().RandomFish(kBigFishId);
    PathBase* track = Tables().RandomBigFishPath();
    // Doubling makes the fish 3.6 to 4.4 times as fast as its kind: a kind of speed 50 swims at
    // 180 to 220. The local reference keeps the view alive, since `bigFish_.view` holds it only
    // weakly.
    const Retained<FishNode> view =
        kind ? GetFishNode(Path::New(track, LiftFor(track)), kind, false, false, 2 * BigFishSpeed(*kind)) : nullptr;
    Node* body = view ? view->getBody() : nullptr;
    // Without a fish there will be no `EndBigFish`, so the schools are restarted here, before the
    // bar is hidden or the volume changed.
    if (!body) {
        Schedule(&GameLayer::FishGroupCount, 1);
        return;
    }

    hud_->WithdrawIceGuide();
    hud_->HideBar();
    // Read before the event's volume is set, for `EndBigFish` to put back.
    bigFish_.savedVolume = gGetEffectVolum();
    gSetEffectVolum(kEventVolume);
    bigFish_.on = true;
    bigFish_.view = view.get();
    // `StopBigFish` sets the speed to 0, so `BigFishGoOn` needs this copy to restore it.
    bigFish_.speed = view->getFish()->getSpeed();
    bigFish_.zone = Put(body, MRDraw::NewRect({view->getWidth() * 0.8, view->getHeight() * 0.19}, kRed, false),
                        {body->getWidth() / 2.2, body->getHeight() / 2.1}, kCentre, 10, kZoneTag);
    bigFish_.zone->setVisible(false);
    LaunchFish(view, kBigFishZ);
}

/// Under an open screen the fish only waits; that screen shows the guide when it closes.
void GameLayer::HoldBigFishForGuide() {
    // Needs a live view.
    const FishNode& view = *bigFish_.view;
    // The guide is measured for a window of the measured width; a wider one draws the fish larger, and the guide
    // grows with it.
    const float half = view.getWidth() / 2 * gStatic->getWidening();
    // Waits until the whole fish is inside the window. With a width of 400, a widening of 1.5 and
    // a screen of 1000, `half` is 300 and x must lie between 300 and 700.
    if (view.getX() - half < 0 || view.getX() + half > gStatic->getScreenW()) return;
    if (Player().getInOtherLayer()) {
        StopBigFish();
    } else {
        ShowBigFishGuide();
    }
}

void GameLayer::StopBigFish() {
    if (!bigFish_.view) return;
    bigFish_.stopped = true;
    bigFish_.view->getFish()->setSpeed(0);
}

// The flag is cleared even when the fish is gone, so a stop doesn't outlast its fish.
void GameLayer::BigFishGoOn() {
    if (bigFish_.view) bigFish_.view->getFish()->setSpeed(bigFish_.speed);
    bigFish_.stopped = false;
}

void GameLayer::ShowBigFishGuide() {
    FishNode* view = bigFish_.view;
    if (!view) return;
    hud_->HideBar();
    Player().setHaveBigFishGuide(1);
    StopBigFish();

    if (Sprite* mask = Put(this, gNewShade(), {0, 0}, kBottomLeft, kGuideMaskZ, kGuideMaskTag)) mask->setScale(100);
    AddGuideHand(view);
    const float widening = gStatic->getWidening();
    const Point beside = view->getPosition() + Point{view->getWidth() / 2 * widening, 0};
    if (Sprite* arrow = Put(this, Frame("bigfish_right.png"), beside, kCentre, kEffectZ, kGuideArrowTag)) {
        arrow->setScale(widening);
        // The caption starts at the arrow's end, unless a narrow window would then cut it off.
        Sprite* caption = Frame(Localized("bigfish_text"));
        // The caption is a child of the scaled arrow, so the space to the window's edge is divided
        // by the widening. Window 1000, arrow from 800, widening 1.25 and caption 150 leave 160 -
        // 150 = 10, and the caption starts there if the arrow is wider than that.
        const float room =
            (getWidth() - arrow->getBoundingBox().origin.x) / widening - (caption ? caption->getWidth() : 0);
        gAddChild(arrow, caption, {std::min(arrow->getWidth(), room), arrow->getHeight()}, kBottomLeft);
    }
}

void GameLayer::EndBigFish() {
    gSetEffectVolum(bigFish_.savedVolume);
    EndSwipe();
    bigFish_.on = false;
    bigFish_.view = nullptr;
    bigFish_.zone = nullptr;
    // A count that has reached `kToCatch` is left standing; a lower one starts again from 0.
    if (swipe_.count != concern::Swipe::kToCatch) swipe_.count = 0;

    SceneData& player = Player();
    // Opens the way for the second fish and counts its goal from today's score. A second score of
    // 500 and a catch score of 300 make 800, so 500 more must be caught.
    if (player.getBigFishAppearTimes() == BigFish::kFirst) {
        player.setBigFishOccued(1);
        player.setBigFishSecondScore(player.getBigFishSecondScore() + today_.catchScore);
    }
    Schedule(&GameLayer::FishGroupCount, 1);
    gOpenScreen(this, UpdateBonus::New(hud_, player.getInOtherLayer(), kBonusBigFish));

    // A postponed change of day waits until the stage and score of this fish are settled above.
    if (player.getDelayResetBigFIshDate()) player.StartBigFishDay();
}
