// One frame of the scene, its back key, and the timers for saving and adverts.
#include "hud/GameUI.h"
#include "hud/PlayFlow.h"
#include "mirel/JavaBridge.h"
#include "mirel/Placement.h"
#include "mirel/http/AsyncHttpClient.h"
#include "scene/GameLayer.h"
#include "scene/GameState.h"
#include "scene/ManyGoldLayer.h"
#include "scene/Rules.h"
#include "scene/fish/FishNode.h"
#include "screens/menu/MainMenu.h"

// Drives the scene frame by frame. `update` first lets `WatchScreens` notice that the last screen
// has closed. Then, while `performLogic_` is set, it moves bullets before fishes and looks for an
// empty sea after both, so a sea that empties in this frame is handled in this frame. `visit`
// serves the HTTP client and the Java commands along with the drawing, so halted logic does not
// hold them up. `HideAds` schedules the next `ShowAds`, which keeps the adverts coming round.
void GameLayer::update(float dt) {
    WatchScreens();
    if (!performLogic_) return;

    if (!tide_.changing) JudgeShowFish();
    if (!payout_.showers.empty()) ShowNextCoinGroup();
    MoveBullets(dt);
    shoal_.clock += dt;
    MoveFishes(dt);
    if (shoal_.views.empty()) HandleEmptySea();
    if (!payout_.gold.empty()) PerformGoldAni();
}

// The scene itself and the celebration do not count as open screens, even when they are on the
// stack.
bool GameLayer::HasOpenScreen() const {
    const auto& screens = gStatic->getLayerStack();
    return std::any_of(screens.begin(), screens.end(),
                       [this](const BaseLayer* screen) { return screen != this && screen != celebration_.get(); });
}

/// Screens open over one another and close in any order, so none of them can be sure that it is the last. What they
/// have left undone is done here once all have gone.
void GameLayer::WatchScreens() {
    const bool wasOpen = std::exchange(screenOpen_, HasOpenScreen());
    // Goes on only in the frame where the answer changes from open to closed.
    if (!wasOpen || screenOpen_) return;

    Player().setInOtherLayer(false);
    if (hud_->areBarsAway() && !bigFish_.on) hud_->ShowBar();
    gShowOwedIceGuide(hud_);
    gShowOwedBigFishGuide(hud_);
}

void GameLayer::MoveFishes(float dt) {
    for (std::size_t i = 0; i < shoal_.views.size();) {
        FishNode* view = shoal_.views[i];
        view->RunLogic(dt, tide_.changeDue);

        const bool isBigFish = bigFish_.on && view == bigFish_.view;
        if (isBigFish && !Player().getHaveBigFishGuide()) HoldBigFishForGuide();
        if (!view->IsNeedDelete()) {
            ++i;
            continue;
        }
        if (isBigFish) EndBigFish();
        // `i` stays as it is, because the next view moves into this place. The loop relies on
        // `RemoveFish` taking the view out of `shoal_.views`.
        RemoveFish(view);
    }
}

void GameLayer::HandleEmptySea() {
    tide_.formationActive = false;
    if (state_->IsOver()) {
        // `JudgeCatch` sets this when the state is over. Clearing it first moves on to the next
        // state without the scene change below.
        tide_.changeDue = false;
        state_ = state_->NextState();
        RemoveTapHands();
    }
    if (tide_.changeDue) {
        PerformChangeScene();
        tide_.changeDue = false;
    }
}

void GameLayer::visit() {
    BaseLayer::visit();
    gStatic->getDefaultClient()->Update();
    gStatic->PerformJavaCommand();
}

bool GameLayer::ClickBack() {
    // The key counts as handled even when the menu is held back.
    if (!bigFish_.stopped) gAddChild(this, MainMenu::New(kMainMenuContinue, hud_), getCentre(), kCentre, kPauseMenuZ);
    return true;
}

void GameLayer::DelaySaveGame() { Player().Encode(); }

bool GameLayer::HasLevelForAds() {
    constexpr int kFirstLevelWithAds = 5;
    return Player().getLevel() >= kFirstLevelWithAds;
}

void GameLayer::ShowAds() {
    // Leaving here schedules nothing, so the round of adverts rests until another level-up starts
    // it.
    if (!HasLevelForAds() || !gStatic->getShowAds() || adsShown_) return;
    mrCallJavaSimple("ShowAds", "[1]");
    adsShown_ = true;
}

void GameLayer::HideAds() {
    if (!HasLevelForAds() || !adsShown_) return;
    mrCallJavaSimple("HideAds", "[1]");
    ScheduleOnce(&GameLayer::ShowAds, kSecondsBetweenAds);
    adsShown_ = false;
}
