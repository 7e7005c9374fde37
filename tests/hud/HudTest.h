/*
 * Brings the game to a known state of ordinary play, from which the tests drive it by script or by
 * its objects.
 */
#pragma once

#include "hud/GameUI.h"
#include "hud/PlayFlow.h"
#include "mirel/Dates.h"
#include "scene/GameLayer.h"
#include "support/GameTest.h"

/// Normal play on a day whose gifts have been taken, with no screen open.
class HudTest : public GameTest {
protected:
    explicit HudTest(const playtest::StageOptions& options = {}) : GameTest(options) {}

    void SetUp() override {
        ASSERT_TRUE(Play("wait 1"));
        gStatic->setFirstGame(false);
        TakeGifts();
        Player().setGoldNum(300);
        Restart();
    }

    // Builds the scene anew, so pointers from Sea() or Hud() taken earlier must be fetched again.
    void Restart() {
        ASSERT_TRUE(Play("restart \n wait 2 \n press start_game_btn_en.png \n until 5 top GameLayer \n wait 1"));
    }

    static GameLayer* Sea() { return playtest::FishingScene(); }
    static GameUI* Hud() { return Sea()->getGameUI(); }
    // Hiding moves the bottom bar away from height 0.
    static bool BarsAreShown() { return Hud()->getBottomBar()->getY() == 0; }
};
