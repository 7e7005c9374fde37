// The score multiplier: its button, the gold that unlocks it, and a change of it behind the bubble curtain.
#include "hud/GameUI.h"
#include "scene/GameLayer.h"
#include "scene/Rules.h"
#include "widgets/Shorthand.h"

namespace {

// Lets the player step through the multipliers that gold has unlocked, with bubbles over the
// change. A press runs from `ButtonCallback` through `TryChangeTimesActions` to
// `ChangeTimesActios`, which changes `multiplier_.shown` at once and restarts a timer; the curtain
// is released when the presses have stopped for long enough. The player's stored multiplier is
// read here but not written. `BackFadeOver` looks at that stored value to reward a first visit.
constexpr int kButtonLead = 15;
constexpr int kHandTag = 12;
/// How long after the last press the curtain falls.
constexpr float kCurtainSeconds = 1.5f;
constexpr float kCurtainTick = 0.5f;

struct Unlock {
    int gold;
    int times;
    const char* message;
};

// Highest first, because the search stops at the first step that the gold reaches: 2500 gold fails
// 5000 and takes the step for five times.
constexpr Unlock kUnlocks[] = {{5000, kScoreTimesTen, "change to ten times"},
                               {2000, kScoreTimesFive, "change to five times"},
                               {1000, kScoreTimesTwo, "change to two times"}};

// With five times as the highest, one goes to two, two to five, and five back to one, since ten is
// over the limit.
int TimesAfter(int times, int highest) {
    for (const int next : {kScoreTimesTwo, kScoreTimesFive, kScoreTimesTen}) {
        if (next > times && next <= highest) return next;
    }
    return kScoreTimesOne;
}

}  // namespace

void GameLayer::MakeTimesButton() {
    Node* bar = hud_->getBottomBar();
    Button* button = FrameButton("change_times_normal.png", "change_times_down.png", getTouchProity() - kButtonLead,
                                 this, &GameLayer::ButtonCallback);
    if (button) button->setCheckTime(false);
    multiplier_.button =
        Put(bar, button, {bar->getWidth() / 3, bar->getHeight() / 2}, kCentre, 2, bottom_bar_tag::kMultiplier);
    ChangeTimesText(Player().getScoreTimes());
}

void GameLayer::ChangeTimesText(int times) {
    // Recorded before the button is checked, so the next step starts from the right value even
    // when there is no button to label.
    multiplier_.shown = times;
    Node* button = multiplier_.button;
    if (!button) return;
    button->RemoveChild(multiplier_.label);
    multiplier_.label =
        Put(button, Frame(mrFormat("times_%d.png", times)), {button->getWidth() / 2.4, button->getHeight() / 2});
}

void GameLayer::UnlockTimesByGold() {
    const auto* unlock = std::find_if(std::begin(kUnlocks), std::end(kUnlocks),
                                      [](const Unlock& step) { return gWholeGold() >= step.gold; });
    // Unlocks go upwards here: if gold falls from 2500 to 1200, the search finds the step for two
    // times, which is below the stored state, and nothing changes.
    if (unlock == std::end(kUnlocks) || Player().getLockTimesState() >= unlock->times) return;
    Player().setLockTimesState(unlock->times);
    hud_->ShowBigFishComeMsg(Text(unlock->message), 26, 0, true, unlock->times);

    Node* button = multiplier_.button;
    // The hand from an earlier unlock stays until the button is pressed, so a second one is not
    // added.
    if (!button || button->getChildByTag(kHandTag)) return;
    Node* hand =
        Put(button, NewTapHand(true), {button->getWidth() / 2.4, button->getHeight() / 1.9}, kCentre, 10, kHandTag);
    if (hand) hand->setScale(0.6f);
}

void GameLayer::ButtonCallback() {
    if (levelUp_.running || multiplier_.forced || multiplier_.topReached || bigFish_.coming ||
        Player().getUsingTorpedo()) {
        return;
    }
    hud_->RemoveChildByTag(hud_tag::kTorpedoTip);
    hud_->getBottomBar()->RemoveChildByTag(bottom_bar_tag::kTorpedoHand);
    hud_->RemoveChildByTag(hud_tag::kMultiplierTip);
    multiplier_.button->RemoveChildByTag(kHandTag);
    TryChangeTimesActions();
}

void GameLayer::TryChangeTimesActions() {
    // A state of one means that nothing is unlocked yet, so there is nothing to step to.
    if (Player().getLockTimesState() != kScoreTimesOne) ChangeTimesActios();
}

void GameLayer::ChangeTimesActios() {
    const int highest = Player().getLockTimesState();
    ChangeTimesText(TimesAfter(multiplier_.shown, highest));
    if (multiplier_.shown == highest) TurnOnStop();

    multiplier_.sincePress = 0;
    // Scheduling afresh and zeroing the count give each press the full 1.5 seconds, which is three
    // ticks.
    Unschedule(&GameLayer::UpdateChangeTimesInterval);
    Schedule(&GameLayer::UpdateChangeTimesInterval, kCurtainTick);
    // The first press brings the curtain; further presses while it is up make no second one.
    if (!std::exchange(multiplier_.coverShown, true)) MakePaoPao();
    gPlayEffect("fishgroup_sound.mp3");
}

/// A short rest at the top keeps a quick finger from running past it.
void GameLayer::TurnOnStop() {
    multiplier_.topReached = true;
    ScheduleOnce(&GameLayer::TurnOffStop, 1);
}

void GameLayer::TurnOffStop() { multiplier_.topReached = false; }

void GameLayer::UpdateChangeTimesInterval() {
    multiplier_.sincePress += kCurtainTick;
    if (multiplier_.sincePress < kCurtainSeconds) return;
    Unschedule(&GameLayer::UpdateChangeTimesInterval);
    multiplier_.coverShown = false;
    ReleasePaopao();
}

void GameLayer::DropToSingleTimes() {
    // Makes `ButtonCallback` ignore presses. The unlocked state is left alone, so the higher
    // multipliers are not lost.
    multiplier_.forced = true;
    MakePaoPao();
    ChangeTimesText(kScoreTimesOne);
    ScheduleOnce(&GameLayer::ReleasePaopao, kCurtainSeconds);
    gPlayEffect("fishgroup_sound.mp3");
}

/// The first visit to each higher multiplier starts with a run of luck.
void GameLayer::BackFadeOver(Node* cover) {
    cover->RemoveFromParent();
    SceneData& player = Player();
    const int times = player.getScoreTimes();
    if (times == kScoreTimesTwo && !player.getTimeTwoBuffed()) {
        player.setTimeTwoBuffed(1);
    } else if (times == kScoreTimesFive && !player.getTimeFiveBuffed()) {
        player.setTimeFiveBuffed(1);
    } else if (times == kScoreTimesTen && !player.getTimeTenBuffed()) {
        player.setTimeTenBuffed(1);
    } else {
        return;
    }
    // A first visit to two times sets 0, and to five or ten times -2. A repeat visit has already
    // returned above.
    player.setBuffOccurtimes(times == kScoreTimesTwo ? 0 : -2);
    BeginBuffRighNow();
}
