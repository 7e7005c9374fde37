/*
 * Passes control between the fishing scene and the screens that cover it. Covering slides the bars
 * away and sets a mark on the player; returning clears the mark, brings the bars back and then
 * offers the guides still owed. The openers of the version gift and the daily bonus first test
 * whether one is due and report the answer.
 */
#include "hud/PlayFlow.h"

#include "base/Clock.h"
#include "core/HSStatic.h"
#include "data/SceneData.h"
#include "hud/GameUI.h"
#include "hud/gifts/DailyBonus.h"
#include "hud/gifts/UpdateBonus.h"
#include "mirel/Dates.h"
#include "mirel/Placement.h"
#include "scene/GameLayer.h"

bool gOpenScreen(Node* parent, Node* screen) {
    return parent && gAddChild(parent, screen, parent->getCentre(), kCentre, kOverlayZ);
}

void gCoverScene(GameUI* hud) {
    hud->HideBar();
    Player().setInOtherLayer(true);
}

void gReturnToPlay(GameUI* hud) {
    Player().setInOtherLayer(false);
    gResumePlay(hud);
}

void gResumePlay(GameUI* hud) {
    hud->ShowBar();
    gShowOwedIceGuide(hud);
    gShowOwedBigFishGuide(hud);
}

void gShowOwedIceGuide(GameUI* hud) {
    if (Player().getHaveIceGuide() != 0) return;
    // The guide takes every touch until the cannon is pushed, so the cannon must be within reach.
    const GameLayer* scene = hud->getGameLayer();
    // Leaving here changes nothing, so the guide stays owed and a later call can try again.
    if (scene->HasOpenScreen() || scene->getBigFishAppear() || Player().getUsingTorpedo()) return;

    Player().setCanUseIce(1);
    hud->ShowIceGuide();
}

bool gShowOwedBigFishGuide(GameUI* hud) {
    GameLayer* scene = hud->getGameLayer();
    if (!scene->getBigFIshStop() || Player().getHaveBigFishGuide() != 0) return false;

    scene->ShowBigFishGuide();
    return true;
}

bool gOpenVersionGift(GameUI* hud, bool overOtherScreen) {
    if (Player().getLastVersion() >= Player().getCurrentVersion()) return false;

    gOpenScreen(hud->getGameLayer(), UpdateBonus::New(hud, overOtherScreen, kBonusIceTrial));
    Player().setIsFirstExchangeIceCannon(1);
    return true;
}

bool gOpenDailyBonus(GameUI* hud, bool barsHidden) {
    // This check is no mere query: on a later day it also updates the streak and stores today as
    // last played.
    if (!Player().checkIsLaterDay(gGetWHTime(NowMs()))) return false;

    Player().setIsGetBonus(0);
    gOpenScreen(hud->getGameLayer(), DailyBonus::New(hud, barsHidden));
    return true;
}

void gDailyCheck(GameUI* hud) {
    // An opened bonus ends the check, so the guide does not come up together with it.
    if (gOpenDailyBonus(hud, false)) return;
    if (!Player().getInOtherLayer()) gShowOwedIceGuide(hud);
}
