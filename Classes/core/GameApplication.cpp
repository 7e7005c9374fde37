/*
 * Opens the start-up scene and, when the host hides the game, stops the frames and saves.
 */
#include "core/GameApplication.h"

#include "base/Log.h"
#include "core/EventManager.h"
#include "core/HSStatic.h"
#include "core/LogoLayer.h"
#include "mirel/Sound.h"
#include "widgets/WHStatistic.h"

bool GameApplication::Launch() {
    Director::Get().setFrameInterval(1.0 / 60);
    Director::Get().RunScene(LogoLayer::scene());
    WHStatistic::Get().logEvent("AppLaunched");
    LogDebug("GameApplication::Launch()");
    return true;
}

void GameApplication::EnterBackground() {
    Director::Get().StopFrames();
    Director::Get().setLoadingPicture(LogoLayer::kLoadingPicture);
    LogDebug("GameApplication::EnterBackground()");
    // Until the start-up scene has made the state, there is nothing to save.
    if (!gStatic) return;

    // Listeners run inside this call, so their changes are in the save.
    Events().Post(kEventEnterBackground);
    gStatic->SaveData();
    gStopMusic();
}

void GameApplication::EnterForeground() { Director::Get().StartFrames(); }
