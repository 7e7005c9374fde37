/*
 * Plays through the rules on gold, buffs, shot prices, the ice trial and adverts. Each test sets
 * the player's state directly, then lets scripted time pass and compares the result.
 */
#include "data/ItemIds.h"
#include "scene/SeaTest.h"

namespace {

using EconomyTest = SeaTest;

TEST_F(EconomyTest, GoldComesByTheMinuteUpTo200) {
    Player().setGoldNum(150);
    // Playing earns 5 a minute, being away 1 a minute: 1800 s add 30 and 780 s add 13. The last 5
    // would make 203, so it stops at 200.
    EXPECT_TRUE(Play("wait 60.5 \n expect gold 150 \n wait 1 \n expect gold 155"));
    EXPECT_TRUE(Play("background \n skip 1800 \n foreground \n expect gold 185"));
    EXPECT_TRUE(Play("restart 780 \n expect gold 198 \n wait 62 \n expect gold 200"));
    EXPECT_FALSE(sea().getAutoGold());
}

TEST_F(EconomyTest, ABuffRunsFivePhasesAndComesBackLaterForTheRich) {
    Player().setGoldNum(999);
    Player().setBuffOccurtimes(0);
    sea().DelayBeginBuff();
    // The buff begins after 5 s and each phase lasts 4 s, so 2 s more puts the checks in the
    // middle of a phase.
    stage.Wait(5 + 2);
    for (const int phase : {2, 3, 4, 5, 6, 1}) {
        EXPECT_EQ(Player().getRateBuff(), phase);
        stage.Wait(4);
    }
    // Phase 1 returned at 25 s and the clock is now at 31 s. This wait ends at 52.5 s, just before
    // the pause is over at 53 s.
    stage.Wait(21.5);  // the pause is 28 s
    EXPECT_EQ(Player().getRateBuff(), 1);
    stage.Wait(1);
    EXPECT_EQ(Player().getRateBuff(), 2);
}

TEST_F(EconomyTest, APlayerWhoCannotPayGetsASmallerCannonAndThenTheSingleMultiplier) {
    Player().setGoldNum(1000);
    ASSERT_TRUE(Play("press change_times_normal.png \n wait 3 \n expect multiplier 2"));
    // At the double multiplier cannon 3 costs 6, which leaves 1. That pays for no cannon at
    // double, so the multiplier has to fall.
    Player().setGoldNum(7);
    EXPECT_TRUE(Play("tap 300 400 \n expect cannon 3 \n wait 1 \n tap 300 400 \n expect gold 1"));
    EXPECT_TRUE(Play("wait 1 \n tap 300 400 \n wait 2 \n expect multiplier 1 \n expect shots 1"));
}

TEST_F(EconomyTest, TheEndOfATrialLeavesTheIceCannonToItsOwner) {
    Player().AddTool(kIceCannonItem, 1);
    // The player owns the cannon as well as trying it, so the end of the trial must clear only the
    // trial time.
    Player().setCanUseIce(1);
    Player().setTryingIceTime(900);
    sea().StartIceTrialTimer();
    EXPECT_TRUE(Play("wait 3 \n expect top GameLayer"));
    EXPECT_EQ(Player().getTryingIceTime(), -1);
    EXPECT_EQ(Player().getCanUseIce(), 1);
}

TEST_F(EconomyTest, AdvertsBeginAtLevelFiveAndComeInTurns) {
    ASSERT_TRUE(Play("wait 100 \n expect not sent ShowAds"));
    while (Player().getLevel() < 5) Player().SetExp(Player().getTotalExp());
    // The advert stays for about 20 s after the host confirms it: still there at 19 s, gone at 21
    // s.
    ASSERT_TRUE(Play("wait 91 \n expect sent ShowAds [1] \n host ShowAdsOk \n wait 19 \n expect not sent HideAds"));
    ASSERT_TRUE(Play("wait 2 \n expect sent HideAds [1] \n wait 90"));
    EXPECT_EQ(stage.host.ArgumentsOf("ShowAds").size(), 2U);
}

}  // namespace
