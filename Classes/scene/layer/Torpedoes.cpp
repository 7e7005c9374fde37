// The charge that catches earn, and the stock of torpedoes that it turns into.
#include "data/ItemIds.h"
#include "hud/GameUI.h"
#include "hud/TorpedoNode.h"
#include "scene/GameLayer.h"
#include "scene/Rules.h"

namespace {

/// Which torpedoes are ready: the values of `SceneData::getTorpedoExsit`.
enum Stock { kNone = 1, kFirst = 2, kSecond = 3, kBoth = 4 };
/// Which half of the gauge is charging: the values of `SceneData::getPowState`.
enum Half { kRedHalf = 1, kBlueHalf = 2 };

bool IsGaugeFull() { return Player().getCurPower(Player().getScoreTimes()) == Player().getTotalPower(); }

}  // namespace

void GameLayer::SetCurPower(int power) {
    SceneData& player = Player();
    player.setCurPower(std::min(player.getCurPower(player.getScoreTimes()) + power, player.getTotalPower()));
    if (TorpedoNode* gauge = hud_->getTorpedoNode()) gauge->UpdateProgress(power);
    if (IsGaugeFull()) StoreTorpedo();
}

void GameLayer::StoreTorpedo() {
    SceneData& player = Player();
    const int stock = player.getTorpedoExsit(player.getScoreTimes());
    const bool red = player.getPowState(player.getScoreTimes()) == kRedHalf;

    if (red || stock == kSecond) {
        hud_->TorpedoNum1Ready();
        player.setTorpedoExsit(red ? kFirst : kBoth);
    } else if (stock == kFirst) {
        hud_->TorpedoNum2Ready();
        player.setTorpedoExsit(kBoth);
    }

    if (red && player.GetCollectedToolNum(kTorpedoItem) > 0) {
        player.setPowState(kBlueHalf);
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
    if (stock == kFirst || stock == kSecond) {
        if (player.getPowState(player.getScoreTimes()) == kBlueHalf) {
            player.setPowState(kRedHalf);
            if (gauge) gauge->SetPowRed();
        }
        player.setTorpedoExsit(kNone);
    } else if (stock == kBoth && player.getTorpedoNum1Using()) {
        player.setTorpedoExsit(kSecond);
    } else if (stock == kBoth && player.getTorpedoNum2Using()) {
        player.setTorpedoExsit(kFirst);
    }
}

/// The blast gives the cannon back, and lets in a big fish that had to wait.
void GameLayer::EndTorpedo() {
    ShakingScreen();
    RemoveChildByTag(kAimMarkerTag);
    gun_.aimMarkerShown = false;
    Player().setUsingTorpedo(false);
    Player().setTorpedoNum1Using(false);
    Player().setTorpedoNum2Using(false);
    SummonDelayedBigFish();
}
