/*
 * Draws the charge of one multiplier's torpedoes as a dial of two halves, red and blue, of which
 * the player's charging state picks the one in use. New power raises a target, and a timer moves
 * the dial towards it in small steps while lightning plays on the needle. The stored power and
 * state belong to the player; the gauge reads them and keeps just the picture in step. It also
 * builds the launcher and the ring shown with an armed torpedo.
 */
#include "hud/TorpedoNode.h"

#include <algorithm>

#include "hud/HudTags.h"
#include "hud/Pieces.h"
#include "nodes/RadialTimer.h"
#include "render/SpriteFrame.h"

using namespace gauge_tag;

namespace {

constexpr double kDegreesPerPercent = 3.6;
/// The percentage of a full turn that one half of the dial covers.
constexpr double kHalfSpan = 63 * 100 / 360.0;
/// The needle stops short of the end by this much charge, and jumps there when the torpedo is ready.
constexpr double kSlack = 70;
constexpr double kFastestFill = 0.08;
constexpr float kTickSeconds = 0.1f;
constexpr float kNeedleStretch = 2.05f;

}  // namespace

double TorpedoNode::Half::getPercentage() const { return timer->getPercentage(); }

// The needle is a child of the timer, so its angle adds to the half's own rotation; a full span of
// 17.5 percent turns it by 63 degrees.
void TorpedoNode::Half::Show(double percentage) const {
    timer->setPercentage(static_cast<float>(percentage));
    needle->setRotation(static_cast<float>(percentage * kDegreesPerPercent));
}

TorpedoNode* TorpedoNode::New(ScoreTimes times) {
    auto* gauge = Create<TorpedoNode>(times);
    return gauge->Init() ? gauge : nullptr;
}

bool TorpedoNode::Init() {
    total_ = SceneData::getTotalPower(times_);
    // The slack is added to the total so that charging alone cannot fill the half. With a total of
    // 630, one percent is worth 700 / 17.5 = 40 power, and a full charge shows 15.75 of the 17.5
    // percent.
    powerPerPercent_ = (total_ + kSlack) / kHalfSpan;
    if (!AddHalf(red_, kRedHalf, -30) || !AddHalf(blue_, kBlueHalf, 150)) return false;
    // The size must be set before the mask is placed, as its height is taken from it.
    setContentSize(red_.timer->getContentSize());
    Put(this, Frame("hit_bar_mask.png"), {0, getHeight() / 2.22f}, kCentre, -2);

    const int ready = Player().getTorpedoExsit(times_);
    red_.timer->setVisible(isChargingRed());
    blue_.timer->setVisible(!isChargingRed());
    if (isChargingRed() && ready == kFirstReady) red_.Show(kHalfSpan);
    if (ready == kBothReady) blue_.Show(blue_.empty + kHalfSpan);
    // Starting the target at what is shown keeps the first gain from replaying charge that was
    // already there.
    target_ = getChargingHalf().getPercentage();
    return true;
}

bool TorpedoNode::AddHalf(Half& half, int tag, float rotation) {
    half.timer = Put(this, RadialTimer::New(FrameCache::Get().Find("hit_bar.png")), {0, 1}, kCentre, -1, tag);
    if (!half.timer) return false;

    half.timer->setRotation(rotation);
    half.needle = Put(half.timer, Piece("power_shine.png"), half.timer->getCentre(), kCentre, 1, kNeedle);
    half.needle->setScaleY(kNeedleStretch);
    // Both halves are given the stored power, though Init then leaves just the charging one
    // visible.
    half.Show(half.empty + Player().getCurPower(times_) / powerPerPercent_);
    return true;
}

bool TorpedoNode::isChargingRed() const { return Player().getPowState(times_) == kChargingRed; }

const TorpedoNode::Half& TorpedoNode::getChargingHalf() const { return isChargingRed() ? red_ : blue_; }

void TorpedoNode::UpdateProgress(double power) {
    const Half& half = getChargingHalf();
    // A half that already shows its full span takes no more, so the needle cannot be driven past
    // the end by further gains.
    if (power == 0 || half.getPercentage() - half.empty >= kHalfSpan) return;

    const double step = power / powerPerPercent_;
    target_ += step;
    // A tenth of the step per tick spreads a gain over about a second: a step of 0.5 moves 0.05
    // per tick. The cap makes a step of 2 take about 25 ticks, and the inner maximum keeps a small
    // gain from slowing a fill under way.
    fillSpeed_ = std::min(kFastestFill, std::max(fillSpeed_, step / 10));
    // A running timer picks up the raised target by itself.
    if (isScheduled(&TorpedoNode::ProgressEffectTimer)) return;

    Schedule(&TorpedoNode::ProgressEffectTimer, kTickSeconds);
    if (!lightning_) {
        lightning_ = NewLightning();
        // The needle is stretched vertically and passes that on to its children, so the inverse
        // scale gives the lightning its natural height.
        lightning_->setScale(0.8f, 1 / kNeedleStretch);
    }
    gAddChild(half.needle, lightning_, {half.needle->getWidth() / 2, half.needle->getHeight() / 1.03f});
}

void TorpedoNode::ProgressEffectTimer() {
    const Half& half = getChargingHalf();
    half.Show(half.getPercentage() + fillSpeed_);
    if (half.getPercentage() < target_) return;

    // Back to the slowest pace, or the maximum in UpdateProgress would carry this fill's speed
    // into the next one.
    fillSpeed_ = kSlowestFill;
    Unschedule(&TorpedoNode::ProgressEffectTimer);
    TakeLightningOff();
}

void TorpedoNode::TakeLightningOff() {
    if (lightning_) lightning_->RemoveFromParent(false);
}

void TorpedoNode::EventCallback(Object* /*event*/) {
    const Half& half = getChargingHalf();
    // Closes the gap left by the slack once the stored power equals the total.
    if (Player().getCurPower(times_) == total_) half.Show(half.empty + kHalfSpan);
}

void TorpedoNode::SetPowerBlue() {
    red_.timer->setVisible(false);
    blue_.timer->setVisible(true);
    target_ = blue_.empty;
    blue_.Show(target_);
}

void TorpedoNode::SetPowRed() {
    blue_.timer->setVisible(false);
    red_.timer->setVisible(true);
    // Red takes over the progress that blue had made: blue at 6 percent above its empty mark puts
    // red at 6.
    target_ = blue_.getPercentage() - blue_.empty;
    red_.Show(target_);
}

void TorpedoNode::Reset() {
    const Half& half = getChargingHalf();
    // The target drops together with the picture; otherwise the next gain would be added to the
    // old target and the dial would climb back.
    target_ = half.empty;
    half.Show(target_);
    TakeLightningOff();
    RemoveParticle();
}

Point TorpedoNode::getReadyPlace(int tag) const {
    return {getWidth() / (tag == kFirstTorpedo ? 2.35f : 1.6f), getHeight() / 2.58f};
}

Node* TorpedoNode::NewTorpedoPicture(int tag) {
    return Piece(tag == kFirstTorpedo ? "tin_fish.png" : "drop_tin_fish2.png");
}

Node* TorpedoNode::CreateTorpedoFire(int tag) {
    Node* torpedo = NewTorpedoPicture(tag);
    Node* launcher = Node::New(torpedo->getContentSize());
    const Point foot{launcher->getWidth() / 2, 0};
    // The order of adding puts the torpedo between the two frames, in front of the first and
    // behind the last.
    Put(launcher, Frame("tin_fish_3.png"), foot, kBottomCentre);
    Put(launcher, torpedo, foot, kBottomCentre);
    Put(launcher, Frame("tin_fish_1.png"), foot, kBottomCentre);

    // The previous effect is let go first, so particle_ belongs to the newest launcher alone.
    NewParticle();
    gAddChild(torpedo, particle_, foot, kBottomCentre, -1);
    return launcher;
}

Node* TorpedoNode::CreateTorpedoBack() {
    Node* ring = Piece("guanghuan_z1.png");
    Put(ring, Frame("guanghuan_3.png"), ring->getCentre());
    ring->Run(Forever(RotateBy(0.1f, 20)));
    return ring;
}

void TorpedoNode::NewParticle() {
    RemoveParticle();
    particle_ = PooledParticle("res/particle/torpedo_particle.plist");
}

void TorpedoNode::RemoveParticle() { particle_.Reset(); }

Sprite* TorpedoNode::NewLightning() {
    Sprite* lightning = Piece("powerlight_1.png");
    lightning->Run(Forever(Animate(NumberedFrames("powerlight_", 1, 5, 0.1f))));
    return lightning;
}
