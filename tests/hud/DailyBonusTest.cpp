/*
 * Checks that a new day resets the big fish's count and score at once when no fish is about, but
 * only after the fish has left when one is already on its way.
 */
#include "hud/HudTest.h"
#include "hud/gifts/DailyBonus.h"

namespace {

using DailyBonusTest = HudTest;

TEST_F(DailyBonusTest, NewDayOfTheBigFishWaitsUntilTheFishOnItsWayHasGone) {
    SceneData& player = Player();
    player.setHaveBigFishGuide(1);
    player.setBigFishAppearTimes(2);
    player.setBigFishSecondScore(1234);
    Sea()->ToShowBigFish();

    // Opening the bonus starts the new day, yet the old count and score must stay while the fish
    // is due, with the flag noting that the reset is still owed.
    ASSERT_TRUE(gOpenScreen(Sea(), DailyBonus::New(Hud(), false)));
    EXPECT_EQ(player.getBigFishAppearTimes(), 2);
    EXPECT_EQ(player.getBigFishSecondScore(), 1234);
    EXPECT_TRUE(player.getDelayResetBigFIshDate());

    ASSERT_TRUE(Play("press daily_bonus_collect_en.png \n until 120 big_fish 1 \n until 300 big_fish 0"));
    EXPECT_EQ(player.getBigFishAppearTimes(), 1);
    EXPECT_EQ(player.getBigFishOccued(), 0);
    EXPECT_THAT(player.getBigFishSecondScore(), testing::AllOf(testing::Ge(5000), testing::Le(10000)));
    EXPECT_FALSE(player.getDelayResetBigFIshDate());

    // With no big fish about, the day starts anew at once.
    ASSERT_TRUE(Play("press confirm_btn.png \n wait 2"));
    // Values that a reset would not leave, so the checks below can't pass on what the first reset
    // wrote.
    player.setBigFishAppearTimes(3);
    player.setBigFishSecondScore(1234);
    ASSERT_TRUE(gOpenScreen(Sea(), DailyBonus::New(Hud(), false)));
    EXPECT_EQ(player.getBigFishAppearTimes(), 1);
    EXPECT_THAT(player.getBigFishSecondScore(), testing::AllOf(testing::Ge(5000), testing::Le(10000)));
    EXPECT_FALSE(player.getDelayResetBigFIshDate());
}

}  // namespace
