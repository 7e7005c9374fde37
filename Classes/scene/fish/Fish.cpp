/*
 * Models a fish as a position on a path plus a small state machine, with timers for its defence
 * and for ice. A net's roll only requests the next state; the view adopts it, and the logic then
 * moves the fish or ends its defence by the clock. Each move also updates the fish's box in the
 * shared scene data, so the fish must be registered there before it swims.
 */
#include "scene/fish/Fish.h"

#include "base/Clock.h"
#include "data/FishBase.h"
#include "data/SceneData.h"
#include "mirel/Check.h"
#include "mirel/Strings.h"
#include "scene/GameLayer.h"
#include "scene/GameState.h"
#include "scene/Rules.h"
#include "scene/fish/Path.h"

namespace {

constexpr std::int64_t kIceMs = 3000;
constexpr float kJellyfishHeading = 14;
constexpr int kDefencePercent = 26;
constexpr int kDefenceMs = 1000;
constexpr int kDodgeMs = 2000;
constexpr int kHideMs = 3000;

/// A higher stake makes a catch a little less likely.
double OddsAt(int multiplier) {
    switch (multiplier) {
        case kScoreTimesTwo: return 0.97;
        case kScoreTimesFive: return 0.95;
        case kScoreTimesTen: return 0.93;
        default: return 1;
    }
}

}  // namespace

Fish* Fish::New(FishBase* base, Path* path, bool inGroup, bool special, float speed) {
    auto* fish = Create<Fish>();
    return fish->Init(base, path, inGroup, special, speed) ? fish : nullptr;
}

bool Fish::Init(FishBase* base, Path* path, bool inGroup, bool special, float speed) {
    if (!MR_CHECK(base)) return false;
    base_ = base;
    inGroup_ = inGroup;
    special_ = special;
    // The last id is the gold look. Look and outline both derive from the chosen id, so picture,
    // rules and collision shape agree.
    fishId_ = special && !inGroup ? base->getFishIds().back() : base->getFishIds().front();
    look_ = mrToInt(fishId_);
    HSStatic::SetPolyShape(&shape_, "fish_" + fishId_);
    return Init(path, speed);
}

bool Fish::Init(Path* path, float speed) {
    state_ = nextState_ = kFishSwimming;
    defence_ = {};
    ice_ = {};
    // A fish still marked as grouped drops the path and counts as having left until MakeIntoGroup
    // supplies a track.
    path_ = inGroup_ ? nullptr : path;
    if (path_) path_->Reset();
    InitPath(speed);
    return true;
}

void Fish::MakeIntoGroup(Point offset, PathBase* track, float speed) {
    path_ = Path::New(track, offset);
    InitPath(speed);
}

void Fish::InitPath(float speed) {
    byTorpedo_ = false;
    // Converts points per fifth of a second into points per tenth: 30 becomes 15.
    speed_ = speed * 0.5f;
    if (!path_) return;
    curPos_ = path_->getCurPos();
    rotate_ = path_->getRotate();
}

bool Fish::HasLeft() const { return !path_ || path_->IsFinsh(); }

void Fish::RunLogic(float dt, bool fast) {
    if (state_ == kFishCaught) return;
    if (defence_.canMove && path_) Swim(dt, fast);

    if (state_ == kFishDefending && NowMs() - defence_.startMs > defence_.lengthMs) {
        // The view must adopt a pending state before this runs, or the end of a defence would
        // overwrite a catch.
        nextState_ = kFishSwimming;
        defence_ = {};
    }
    if (ice_.iced && NowMs() - ice_.startMs > kIceMs) ice_ = {};
}

void Fish::Swim(float dt, bool fast) {
    float distance = gDistanceAt(speed_, dt);
    if (ice_.iced) distance /= 2;
    // Ice and haste combine to 1.5 times the normal distance. Grouped fish never hurry, which
    // keeps the formation together.
    if ((defence_.moveFast || fast) && !inGroup_) distance *= 3;

    path_->RunLogic(distance);
    curPos_ = path_->getCurPos();
    Player().MoveFish(this);
    rotate_ = look_ == kJellyfish ? kJellyfishHeading : path_->getRotate();
}

// Ice takes hold even if the roll then misses or the fish is defending. A blast skips the roll,
// except that it cannot take the lady fish.
bool Fish::JudgeCapture(int power, StateBase* state) {
    if (look_ == kBigFish) return false;
    if (gIsUsingIce()) {
        ice_.iced = true;
        ice_.startMs = NowMs();
    }
    if (!defence_.canCapture) return false;

    const bool blast = power == GameLayer::kBlast;
    if (blast && look_ == kLadyFish) return false;
    byTorpedo_ = blast;
    if (!blast) {
        float rate = state->GetCaptureRate(power, base_);
        // A rate of 0.5 at times two becomes 0.485, so a draw of 48 catches and 49 misses. Rates
        // of 1 or more are left alone, so a stake cannot spoil a certain catch.
        if (rate < 1) rate = static_cast<float>(rate * OddsAt(Player().getScoreTimes()));
        if (static_cast<float>(gDrawBelow(100)) > rate * 100) {
            if (!inGroup_ && gDrawBelow(100) < kDefencePercent) PerformDefence();
            return false;
        }
    }
    nextState_ = kFishCaught;
    return true;
}

void Fish::PerformDefence() {
    nextState_ = kFishDefending;
    defence_.startMs = NowMs();
    defence_.lengthMs = kDefenceMs;
    switch (base_->getDefenceType()) {
        case kDefenceFlee: defence_.moveFast = true; break;
        case kDefenceDodge:
            defence_.canCapture = false;
            defence_.moveFast = true;
            if (look_ != kLadyFish) defence_.lengthMs = kDodgeMs;
            break;
        case kDefenceHide:
            defence_.canCapture = false;
            defence_.canMove = false;
            defence_.lengthMs = kHideMs;
            break;
        default: break;
    }
    if (look_ == kPufferfish) defence_.moveFast = false;
}

float Fish::GetGold() const {
    // The bonus is shared by a whole kind: 10901 looks up gold_add_10900.
    const int kind = mrToInt(base_->getFishIds().front());
    const int extra = Player().GetExtraValue(mrFormat("gold_add_%d", kind - kind % 10));
    return static_cast<float>(base_->getGold()) * (1 + static_cast<float>(extra) / SceneData::kWholeBonus);
}
