// The timed rules: runs of luck, gold for a poor player, and the trial of the ice cannon.
#include <cmath>

#include "data/ItemIds.h"
#include "hud/GameUI.h"
#include "hud/PlayFlow.h"
#include "hud/guides/IceCannonTryOverLayer.h"
#include "scene/GameLayer.h"
#include "scene/GameState.h"
#include "scene/Rules.h"
#include "widgets/Shorthand.h"

namespace {

constexpr int kFirstBuffPhase = 2;
constexpr int kBuffPhases = 5;
constexpr int kSecondsPerPhase = 4;
constexpr float kSecondsToFirstBuff = 15;
constexpr float kSecondsToBoughtBuff = 5;

constexpr int kSecondsPerGrant = 60;
constexpr int kGrantGold = 5;
constexpr double kMsAwayPerGold = 60'000;

/// Luck comes more rarely the more often it has come, and the richer the player is.
float SecondsUntilNextBuff() {
    const double forCycles = std::min(25.0 * Player().getBuffOccurtimes() - 25, 240.0);
    const double forGold = std::min(2.5 * std::pow(std::max(Player().getGoldNum(), 0.0f), 0.35), 150.0);
    return static_cast<float>(std::clamp(forCycles + std::floor(forGold), 10.0, 360.0));
}

}  // namespace

void GameLayer::PrepareFirstBuff() {
    if (buff_.seconds != concern::Buff::kNotStarted) return;
    buff_.seconds = 0;
    ScheduleOnce(&GameLayer::BeginBuff, kSecondsToFirstBuff);
}

void GameLayer::BeginBuff() {
    Player().setRateBuff(kFirstBuffPhase);
    Player().setBuffOccurtimes(Player().getBuffOccurtimes() + 1);
    Schedule(&GameLayer::BuffCount, 1);
}

void GameLayer::BuffCount() {
    const int phasesOver = ++buff_.seconds / kSecondsPerPhase;
    if (phasesOver < kBuffPhases) {
        Player().setRateBuff(kFirstBuffPhase + phasesOver);
        return;
    }
    Player().setRateBuff(SceneData::kNoBuff);
    buff_.seconds = 0;
    Unschedule(&GameLayer::BuffCount);
    ScheduleOnce(&GameLayer::BeginBuff, SecondsUntilNextBuff());
}

void GameLayer::BeginBuffRighNow() {
    Unschedule(&GameLayer::BuffCount);
    Unschedule(&GameLayer::BeginBuff);
    buff_.seconds = 0;
    BeginBuff();
}

void GameLayer::DelayBeginBuff() { ScheduleOnce(&GameLayer::BeginBuffRighNow, kSecondsToBoughtBuff); }

void GameLayer::CheckNeedAutoAddMoney() {
    if (Player().getGoldNum() >= kAutoGoldLimit) {
        autoGold_.running = false;
        Unschedule(&GameLayer::AutoAddGoldUpdate);
    } else if (!autoGold_.running && !state_->isTutorial()) {
        autoGold_ = {.running = true, .countdown = kSecondsPerGrant, .lastGrantMs = NowMs()};
        Schedule(&GameLayer::AutoAddGoldUpdate, 1);
    }
    if (DigitLabel* label = hud_->getAutoGoldCountdown()) label->setVisible(autoGold_.running);
}

/// The grant that fills the purse stops this timer, as any change of gold would.
void GameLayer::AutoAddGoldUpdate() {
    if (--autoGold_.countdown < 0) {
        autoGold_.countdown = kSecondsPerGrant - 1;
        autoGold_.lastGrantMs = NowMs();
        const float grant = kGrantGold + static_cast<float>(Player().GetExtraValue("refundValue"));
        Player().setGoldNum(std::min(Player().getGoldNum() + grant, kAutoGoldLimit));
    }
    if (DigitLabel* label = hud_->getAutoGoldCountdown()) label->setText(mrFormat("%02d", autoGold_.countdown));
}

void GameLayer::CheckBackgroundGold(std::int64_t sinceMs) {
    // The last login comes from a file and may lie at any distance, so the time away is taken in double precision.
    const double awayMs = static_cast<double>(NowMs()) - static_cast<double>(sinceMs);
    if (awayMs <= 0 || Player().getGoldNum() >= kAutoGoldLimit) return;
    const double earned = std::floor(awayMs / kMsAwayPerGold);
    Player().setGoldNum(std::min(Player().getGoldNum() + static_cast<float>(earned), kAutoGoldLimit));
}

void GameLayer::StartIceTrialTimer() { Schedule(&GameLayer::TryingIceTimeUpdate, 1); }

void GameLayer::StopIceTrialTimer() { Unschedule(&GameLayer::TryingIceTimeUpdate); }

void GameLayer::TryingIceTimeUpdate() {
    SceneData& player = Player();
    if (player.getTryingIceTime() <= kIceTrialSeconds) {
        player.setTryingIceTime(player.getTryingIceTime() + 1);
        if (player.getTryingIceTime() % 60 == 0) hud_->UpdateTryingIceTimeConut(player.getTryingIceTime());
        return;
    }

    player.setTryingIceTime(SceneData::kNotRunning);
    StopIceTrialTimer();
    hud_->DeleteTyringIceTimeCount();
    // Every new version brings a trial, also to a player who owns the cannon.
    if (player.GetCollectedToolNum(kIceCannonItem) > 0) return;

    if (gIsUsingIce()) {
        player.setIsUsingIce(0);
        UpdateCannonNode();
        SendCannonHome();
    }
    player.setCanUseIce(0);
    gOpenScreen(this, IceCannonTryOverLayer::New(hud_, player.getInOtherLayer()));
}
