// Things that happen at the same time, and used to leave the game unplayable.
#include "hud/PlayFlow.h"
#include "scene/GameLayer.h"
#include "scene/ManyGoldLayer.h"
#include "screens/menu/AboutMe.h"
#include "support/GameTest.h"

namespace {

// Starts the game from a save written by the script, so that each test can choose what is owed or
// owned before anything loads. Start stops at the menu; StartPlaying goes on into the sea.
class OverlapTest : public GameTest {
protected:
    /// At the start menu, with today's bonus taken and `more` members in the save.
    void Start(const std::string& more) {
        // `more` lands between a comma and the closing brace, so it must hold at least one member
        // and end without a comma.
        ASSERT_TRUE(Play(R"(save hsstatic.dat {"first_game":1})"
                         "\n"
                         R"(save sd.sd {"cannon_level":7,"cur_exp":0,"level":3,"cur_power":-1,"gold_num":900,)"
                         R"("cash_num":0,"yesterday_date_year":2023,"yesterday_date_month":11,"yesterday_date_day":15,)"
                         R"("is_get_bonus":1,"last_version":99999,)" +
                         more + "}\n wait 1"));
    }

    void StartPlaying(const std::string& more) {
        Start(more);
        ASSERT_TRUE(Play("press start_game_btn_en.png \n wait 1"));
    }
};

TEST_F(OverlapTest, BarsComeBackWhenAJumpClosesTheMenuAndOpensNothing) {
    Start(R"("can_use_ice":0)");
    // The jump closes the menu, but no shop opens whose closing would bring the bars back.
    EXPECT_TRUE(Play("host JumpPage [\"shop\"] \n settle 3"));
}

TEST_F(OverlapTest, BarsComeBackWhenAPopupOutlivesTheScreenThatItOpenedOver) {
    Start(R"("can_use_ice":0)");
    // The popup opens over the menu, and the jump then closes the menu beneath it, leaving the
    // popup alone on the scene.
    EXPECT_TRUE(Play(R"(host SMSAddCash [150]
                        host JumpPage ["shop"]
                        wait 1
                        expect layers ["GameLayer","UpdateBonus"]
                        settle 3)"));
}

TEST_F(OverlapTest, IceGuideGivesWayToTheFirstBigFishAndComesBackAfterIt) {
    // The ice guide is owed from the start and opens first. The fish's arrival must close it
    // without marking it as seen, so that it returns once the shooting has dealt with the fish.
    StartPlaying(R"("have_ice_guide":0,"big_fish_Come_time":175,"big_fish_appear_times":2)");
    EXPECT_TRUE(Play(R"(expect top IceCannonGuiderLayer
                        until 60 picture bigfish_right.png
                        expect top GameLayer
                        expect not picture ice_guide_arrows.png
                        shoot 60 until top IceCannonGuiderLayer
                        settle 5
                        expect ice 1)"));
}

TEST_F(OverlapTest, IceGuideWaitsForTheLastScreenToClose) {
    Start(R"("have_ice_guide":0)");
    // The collection opens over the diary, so the first back only uncovers the diary. The guide
    // may come after the second.
    EXPECT_TRUE(Play(R"(host JumpPage ["diary"]
                        host JumpPage ["collect"]
                        wait 1
                        back
                        expect layers ["GameLayer","DiaryLayer"]
                        back
                        expect layers ["GameLayer","IceCannonGuiderLayer"])"));
}

TEST_F(OverlapTest, IceGuideWaitsWhileATorpedoHasTheCannonsPlace) {
    StartPlaying(R"("torpedo_data":[[1,0,1,2]])");
    ASSERT_TRUE(Play("press tin_fish.png \n wait 2"));
    ASSERT_TRUE(Player().getUsingTorpedo());
    // Set only now, since a guide owed from the start would have opened before the torpedo could
    // be armed.
    Player().setHaveIceGuide(0);
    EXPECT_TRUE(Play("host JumpPage [\"diary\"] \n back \n settle 10"));
}

TEST_F(OverlapTest, CelebrationThatEndedHiddenUnderAScreenIsSeenAgain) {
    StartPlaying(R"("can_use_ice":0)");
    GameLayer* sea = playtest::FishingScene();
    // Retained, so that it can be used again after it has left the scene.
    const Retained<ManyGoldLayer> celebration = ManyGoldLayer::New(0);
    celebration->Reset(500);
    gOpenScreen(sea, celebration);
    gOpenScreen(sea, AboutMe::New());
    // Ten seconds let the celebration run out while the other screen hides it.
    ASSERT_TRUE(Play("wait 10 \n back \n settle 2"));

    // A second run must undo the hiding, or the celebration would play unseen.
    celebration->Reset(500);
    EXPECT_TRUE(celebration->isVisible());
}

TEST_F(OverlapTest, TipOnTheBarsLeavesWithThemEvenWhenItWasStillDue) {
    StartPlaying(R"("can_use_ice":0)");
    // A full charge with the tip not yet given makes it due, and half a second later it has still
    // not appeared. The diary then takes the bars away, so the tip must hold off until they are
    // back.
    Player().setTinfishGuide(0);
    playtest::FishingScene()->SetCurPower(static_cast<int>(Player().getTotalPower()));
    ASSERT_TRUE(Play("wait 0.5 \n expect not text Catches charge"));
    EXPECT_TRUE(Play(R"(host JumpPage ["diary"]
                        wait 3
                        expect not text Catches charge
                        back
                        wait 2
                        expect text Catches charge)"));
}

TEST_F(OverlapTest, CannonComesHomeFromAnInterruptedPull) {
    StartPlaying(R"("can_use_ice":1)");
    // The pull is only 15 long, and the tap comes while the cannon is still moving back.
    EXPECT_TRUE(Play("drag 650 50 650 65 0.1 \n tap 300 400 \n settle 2")) << "a shot on its way back";

    // The finger goes down and moves but never lifts; sending the game to the background ends the
    // touch instead.
    stage.TouchDown({650, 50});
    stage.TouchMove({650, 90});
    EXPECT_TRUE(Play("background \n foreground \n settle 2 \n expect ice 0")) << "a cancelled touch";
}

}  // namespace
