/*
 * Tests that gifts and prizes are paid exactly once and that their popups leave the scene as they
 * found it. Amounts are measured from a `note` in the script, and a restart stands for the game
 * ending at an awkward moment.
 */
#include <algorithm>

#include "hud/HudTest.h"
#include "hud/gifts/UpdateBonus.h"
#include "nodes/Sprite.h"

namespace {

using GiftTest = HudTest;

TEST_F(GiftTest, BoughtCashIsCreditedOnceWheneverTheGameEnds) {
    // The game ends with the popup still open, after the confirm but before the cash arrives, and
    // after it has arrived. The total must be 37 each time.
    for (const char* before : {"expect top UpdateBonus", "press confirm_btn.png \n wait 0.5 \n expect cash gained 0",
                               "background \n foreground \n back \n wait 1.1 \n expect cash gained 37"}) {
        SCOPED_TRACE(before);
        ASSERT_TRUE(Play("note \n host SMSAddCash [37] \n wait 1"));
        ASSERT_TRUE(Play(before));
        Restart();
        EXPECT_TRUE(Play("expect cash gained 37"));
    }
}

TEST_F(GiftTest, BigFishPrizeIsPaidOnceAndTheSceneHandedBack) {
    Sea()->getBigFishPrize() = {.gold = 120, .cash = 3};
    gOpenScreen(Sea(), UpdateBonus::New(Hud(), false, kBonusBigFish));

    EXPECT_TRUE(Play("note \n wait 1 \n back \n wait 2 \n expect gold gained 120 \n expect cash gained 3"));
    // The scene's prize is emptied once it is paid, so nothing is left to pay again.
    EXPECT_EQ(Sea()->getBigFishPrize().gold + Sea()->getBigFishPrize().cash, 0);
    EXPECT_TRUE(BarsAreShown());
    EXPECT_FALSE(Player().getInOtherLayer());
}

TEST_F(GiftTest, BigFishPrizeSurvivesTheGameEndingUnderItsPopup) {
    ASSERT_TRUE(Play("note"));
    Sea()->getBigFishPrize() = {.gold = 120, .cash = 3};
    gOpenScreen(Sea(), UpdateBonus::New(Hud(), false, kBonusBigFish));
    ASSERT_TRUE(Play("wait 1 \n expect top UpdateBonus"));
    Restart();
    EXPECT_TRUE(Play("expect gold gained 120 \n expect cash gained 3"));
}

TEST_F(GiftTest, PopupOverAnotherScreenLeavesTheSceneCovered) {
    ASSERT_TRUE(Play("press diary_normal.png \n host AddFreeCash [5] \n wait 1 \n press confirm_btn.png \n wait 1"));
    EXPECT_TRUE(Play("expect top DiaryLayer"));
    // The diary is still open below, so closing the popup must not bring the bars back.
    EXPECT_FALSE(BarsAreShown());
    EXPECT_TRUE(Player().getInOtherLayer());
}

TEST_F(GiftTest, AwardShowsItsIconInFrontOfThePlate) {
    ASSERT_TRUE(Play(R"(host AddAward ["coins",250,"Well done"]
                        expect text 250)"));
    // Listed from the front, so a smaller index lies nearer to the player.
    const auto frontFirst = playtest::VisibleNodes();
    const auto depth = [&](const char* picture) {
        return std::find(frontFirst.begin(), frontFirst.end(), playtest::FindPicture(picture).at(0)) -
               frontFirst.begin();
    };
    EXPECT_LT(depth("gift_coin.png"), depth("gift_bg.png"));
    EXPECT_TRUE(Play("press boxshop_confirm_btn.png \n until 1 top GameLayer"));
}

}  // namespace
