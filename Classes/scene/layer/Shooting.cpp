// Touches on the sea: shots, torpedo launches and pulls at the cannon.
#include "data/GlobalData.h"
#include "hud/GameUI.h"
#include "hud/PlayFlow.h"
#include "scene/BulletNode.h"
#include "scene/GameLayer.h"
#include "scene/GameState.h"
#include "scene/Rules.h"
#include "screens/shop/MessageBuyLayer.h"
#include "widgets/Shorthand.h"

namespace {

// Turns touches into shots, torpedo launches and changes of cannon. A touch away from the cannon
// goes at once to `TryShot`, which works out the angle and calls `FireBullet` or `LaunchTorpedo`.
// A touch on the cannon begins a pull, which `TouchMoved` follows and `TouchEnded` or
// `TouchCancelled` closes. What is fired joins `gun_.bullets`, from where `MoveBullets` takes it
// on. While a big fish is on, moves and lifts of the finger are also passed on as swipes.
constexpr float kCoolDownSeconds = 0.3f;
constexpr double kFireRatePerBonus = 0.005;
constexpr int kMsBetweenDrags = 250;
constexpr float kFlattestShot = 3;  // degrees
constexpr int kTouchesPerCrack = 3;

// Among the display's children.
constexpr int kBulletZ = 12;
constexpr int kTorpedoZ = 2;

// The bonus raises the rate of fire and so divides the wait: 0 gives about 300 ms, 100 gives 0.3 /
// 1.5 or about 200 ms, and 200 gives about 150 ms.
double CoolDownMs() {
    return double{kCoolDownSeconds} / (1 + Player().GetExtraValue("cannon_colddown_time") * kFireRatePerBonus) * 1000;
}

/// The rotation of something that points up along a slope of -90 to 90 degrees.
float RotationFor(float slope) { return (slope < 0 ? -90 : 90) - slope; }

/// No purse can pay for a level that has no hook.
float ShotCost(int cannonLevel) {
    const auto& hooks = Tables().getHookBaseMap();
    const auto hook = hooks.find(cannonLevel);
    // A hook of 10 gold at five times costs 50.
    return hook == hooks.end() ? INFINITY : static_cast<float>(hook->second.gold * Player().getScoreTimes());
}

}  // namespace

// Answers true even for a touch that `TouchBeganImpl` ignored.
bool GameLayer::TouchBegan(const Touch& touch) {
    TouchBeganImpl(touch);
    return true;
}

void GameLayer::TouchBeganImpl(const Touch& touch) {
    if (multiplier_.changing || bigFish_.on) return;

    // Without a cannon on the display there is nothing to pull, and `TryShot` fires nothing.
    if (!gun_.cannon || !gIsTouched(gun_.cannon, touch)) {
        TryShot(ToLocal(touch.location));
        return;
    }
    // A cannon that is making way for the launcher would come back to the wrong height.
    if (Player().getUsingTorpedo() || hud_->getMovingMenu() || !gPace(gun_.lastPullMs, kMsBetweenDrags)) return;
    gun_.pull.Begin(touch);
}

void GameLayer::TouchMoved(const Touch& touch) {
    if (bigFish_.on) FollowSwipe(touch);
    gun_.pull.Follow(touch, gun_.cannon, gun_.home);
}

void GameLayer::TouchEnded(const Touch& /*touch*/) {
    if (bigFish_.on) EndSwipe();
    if (!gun_.pull.isActive()) return;
    gun_.pull.End();

    if (CannonPull::IsFarEnough(gun_.cannon, gun_.home)) {
        gPlayEffect("push_button.mp3");
        hud_->changeToIceCannon();
        // The hud has just changed its cannon, so the pointer is fetched again before
        // `SendCannonHome` uses it.
        UpdateCannonNode();
    }
    SendCannonHome();
}

// A cancelled pull sends the cannon home without changing it, however far it was drawn.
void GameLayer::TouchCancelled(const Touch& /*touch*/) {
    if (bigFish_.on) EndSwipe();
    if (!gun_.pull.isActive()) return;
    gun_.pull.End();
    SendCannonHome();
}

void GameLayer::UpdateCannonNode() { gun_.cannon = hud_->GetCannon(); }

void GameLayer::SendCannonHome() {
    if (gun_.cannon) CannonPull::SendHome(gun_.cannon, gun_.home);
}

void GameLayer::TryShot(Point target) {
    // Counts touches made with no gold at all. The third cracks the screen and starts the count
    // again, and the shot is still tried below.
    if (Player().getGoldNum() == 0 && ++gun_.zeroGoldTouches == kTouchesPerCrack) {
        gun_.zeroGoldTouches = 0;
        CrackScreen(target);
    }

    const bool torpedo = Player().getUsingTorpedo();
    const Node* weapon = torpedo ? hud_->GetFireTorpedo() : gun_.cannon;
    if (!weapon || hud_->getMovingMenu()) return;

    const Point start = hud_->ToLocal(weapon->getParent()->ToWorld(weapon->getPosition()));
    const Point aim = target - start;
    // Refuses targets level with the weapon or below it, which also keeps `course` between 0 and
    // 180 degrees.
    if (aim.y <= 0) return;
    const float course = std::atan2(aim.y, aim.x);
    // An aim of (-1, 1) has a course of 135 degrees and so a slope of -45, which `RotationFor`
    // turns into -45. An aim of (1, 1) gives 45 for both.
    const float slope = ToDegrees(course) - (aim.x < 0 ? 180 : 0);
    // `gPace` comes last, so a shot refused for its angle does not reach it.
    if (std::abs(slope) < kFlattestShot || !gPace(gun_.lastShotMs, CoolDownMs())) return;

    if (torpedo) {
        LaunchTorpedo(start, slope, target);
    } else {
        // Starts the bullet half the cannon's scaled height along the course, away from the
        // cannon's own position.
        FireBullet(start + Direction(course) * (weapon->getHeight() / 2 * gSeaScale()), slope);
    }
}

void GameLayer::FireBullet(Point muzzle, float degrees) {
    // Turned before the price is checked, so the cannon points at the touch even when no shot
    // follows.
    gun_.cannon->setRotation(RotationFor(degrees));
    const int level = Player().getCannonLevel();
    const float cost = ShotCost(level);
    if (Player().getGoldNum() < cost) {
        HandleMissingGold();
        return;
    }
    BulletNode* bullet = BulletNode::New(muzzle, ToRadians(degrees), level);
    // The gold and the counters change after this, so a bullet that could not be made costs
    // nothing.
    if (!bullet) return;

    gPlayEffect("gun-send.mp3");
    hud_->PlayCannonAni(level, "fire", this, [this](Node* cannon) { CannonPlayCallBack(cannon); });
    gun_.bullets.emplace_back(bullet);
    ++gun_.shots;
    gun_.goldSpent += cost;
    bullet->setScale(gSeaScale());
    hud_->AddChild(bullet, kBulletZ);
    // The trail is added to the hud and not to the bullet, so it does not take on the bullet's
    // scale.
    gAddChild(hud_, bullet->getTrail(), muzzle, kCentre, kBulletZ);

    hud_->PlayGoldAction();
    Player().setGoldNum(Player().getGoldNum() - cost);
    hud_->UpdateValue(gWholeGold());
}

void GameLayer::HandleMissingGold() {
    if (state_->isTutorial()) {
        Player().setGoldNum(kLessonGold);
        hud_->UpdateValue(kLessonGold);
    } else if (gWholeGold() >= Player().getScoreTimes()) {
        // Steps down to the highest lower level that the gold can pay for. Below 1 there is none,
        // and the cannon keeps its level. The present touch fires nothing in either case.
        int level = Player().getCannonLevel() - 1;
        while (level >= 1 && Player().getGoldNum() < ShotCost(level)) --level;
        if (level >= 1) hud_->SetCannonLevel(level);
        gPlayEffect("push_button.mp3");
    } else {
        if (Player().getScoreTimes() == kScoreTimesOne) {
            gOpenScreen(this, MessageBuyLayer::New());
        } else {
            DropToSingleTimes();
        }
        gPlayEffect("coinshort.mp3");
    }
}

void GameLayer::CrackScreen(Point point) {
    gPlayEffect("crack_snd.mp3");
    if (Sprite* crack = Put(this, Frame("cracks.png"), point, kCentre, kOverlayZ)) {
        crack->Run(Sequence(Delay(2), FadeOut(1), Call(this, &GameLayer::RemoveCrack)));
    }
}

void GameLayer::RemoveCrack(Node* crack) { crack->RemoveFromParent(); }

void GameLayer::LaunchTorpedo(Point start, float degrees, Point target) {
    // Kept out of `gun_.bullets` for now, so `MoveBullets` leaves it alone while the launcher
    // turns.
    gun_.pendingTorpedo = BulletNode::NewTorpedo(start, ToRadians(degrees), target);
    if (!gun_.aimMarkerShown) AimCircle(target);
    hud_->RotateTorpedo(RotationFor(degrees), this, [this] { TorpedoRotateCallback(); });
    gPlayEffect("torpedo-send.mp3");
}

void GameLayer::AimCircle(Point point) {
    Sprite* ring = Frame("outside_part.png");
    // The marker flag stays false here, so the next launch tries again.
    if (!ring) return;
    Node* marker = Put(this, Node::New(ring->getContentSize()), point, kCentre, kOverlayZ, kAimMarkerTag);
    marker->setScale(gSeaScale());
    gAddChild(marker, ring, marker->getCentre());

    for (const float rotation : {0.0f, 120.0f, 240.0f}) {
        Sprite* arrow = Frame("red_part.png");
        if (!arrow) break;
        // Rotation 0 puts the arrow straight above the centre, 120 at -30 degrees to the lower
        // right, and 240 at -150 degrees to the lower left.
        const Point spoke = Direction(ToRadians(90 - rotation)) * (arrow->getHeight() / 1.2f);
        gAddChild(marker, arrow, marker->getCentre() + spoke);
        arrow->setRotation(rotation);
        // Half a spoke out and back in 0.4 seconds; the two moves cancel out, so the arrows do not
        // drift.
        arrow->Run(Forever(Sequence(MoveBy(0.2f, spoke / 2), MoveBy(0.2f, -spoke / 2))));
    }
    gun_.aimMarkerShown = true;
}

void GameLayer::TorpedoRotateCallback() {
    // Empties the slot, so a second callback finds null and neither adds nor spends another
    // torpedo.
    const Retained<BulletNode> torpedo = std::exchange(gun_.pendingTorpedo, nullptr);
    if (!torpedo) return;
    torpedo->setScale(hud_->getBottomBar()->getScale());
    gun_.bullets.push_back(torpedo);
    hud_->AddChild(torpedo, kTorpedoZ);
    SpendTorpedo();
}
