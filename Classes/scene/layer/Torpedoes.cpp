// The charge that catches earn, and the stock of torpedoes that it turns into.
#include "data/ItemIds.h"
#include "hud/GameUI.h"
#include "hud/TorpedoNode.h"
#include "scene/GameLayer.h"
#include "scene/Rules.h"

using enum TorpedoNode::Ready;
using enum TorpedoNode::Charging;

namespace {

// Equality works because SetCurPower caps the charge at the total.
bool IsGaugeFull() { return Player().getCurPower(Player().getScoreTimes()) == Player().getTotalPower(); }

}  // namespace

void GameLayer::SetCurPower(int power) {
    SceneData& player = Player();
    // With 95 of 100 stored, a gain of 10 leaves 100 and the surplus is lost. The gauge below is
    // given the uncapped gain.
    player.setCurPower(std::min(player.getCurPower(player.getScoreTimes()) + power, player.getTotalPower()));
    if (TorpedoNode* gauge = hud_->getTorpedoNode()) gauge->UpdateProgress(power);
    if (IsGaugeFull()) StoreTorpedo();
}

void GameLayer::StoreTorpedo() {
    SceneData& player = Player();
    const int stock = player.getTorpedoExsit(player.getScoreTimes());
    const bool red = player.getPowState(player.getScoreTimes()) == kChargingRed;

    // A full red charge always yields the first torpedo. Otherwise the stock is topped up to both
    // from whichever one is there, and an empty or complete stock stays as it is.
    if (red || stock == kSecondReady) {
        hud_->TorpedoNum1Ready();
        player.setTorpedoExsit(red ? kFirstReady : kBothReady);
    } else if (stock == kFirstReady) {
        hud_->TorpedoNum2Ready();
        player.setTorpedoExsit(kBothReady);
    }

    // With a torpedo item in hand the gauge starts again from zero in blue. Without one it stays
    // full, and SpendTorpedo empties it.
    if (red && player.GetCollectedToolNum(kTorpedoItem) > 0) {
        player.setPowState(kChargingBlue);
        player.setCurPower(0);
        if (TorpedoNode* gauge = hud_->getTorpedoNode()) gauge->SetPowerBlue();
    }
    if (!player.getTinfishGuide()) {
        hud_->ShowTorpedoTutorial();
        player.setTinfishGuide(1);
    }
}

void GameLayer::SpendTorpedo() {
    SceneData& player = Player();
    TorpedoNode* gauge = hud_->getTorpedoNode();
    if (IsGaugeFull()) {
        player.setCurPower(0);
        if (gauge) gauge->Reset();
    }

    const int stock = player.getTorpedoExsit(player.getScoreTimes());
    // Spending the only torpedo leaves none and turns a blue gauge back to red.
    if (stock == kFirstReady || stock == kSecondReady) {
        if (player.getPowState(player.getScoreTimes()) == kChargingBlue) {
            player.setPowState(kChargingRed);
            if (gauge) gauge->SetPowRed();
        }
        player.setTorpedoExsit(kNoneReady);
    } else if (stock == kBothReady && player.getTorpedoNum1Using()) {
        player.setTorpedoExsit(kSecondReady);
    } else if (stock == kBothReady && player.getTorpedoNum2Using()) {
        player.setTorpedoExsit(kFirstReady);
    }
}

/// The blast gives the cannon back, and lets in a big fish that had to wait.
void GameLayer::EndTorpedo() {
    ShakingScreen();
    RemoveChildByTag(kAimMarkerTag);
    gun_.aimMarkerShown = false;
    Player().DisarmTorpedo();
    SummonDelayedBigFish();
}
