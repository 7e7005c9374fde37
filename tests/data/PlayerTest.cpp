/*
 * Checks the rules by which the player's gold, experience, bonuses, dolls, play days and promised
 * rewards change. The tests call the player directly and compare its getters, an event log or the
 * calls the host received. A new game starts with 500 gold at level 1, and the expected numbers
 * build on that. Where a table or a save matters, a restart makes the game load it.
 */
#include "support/StateTest.h"

namespace {

using PlayerState = StateTest;
using testing::ElementsAre;
using testing::Pair;

TEST_F(PlayerState, TheHostHearsOnlyWhenTheGoldFallsToSeven) {
    const auto log = EventLog::Listen({kEventGoldChanged});
    // Only a step from above 7 to 7 or below tells the host: 8 to 7 and 100 to 0 do, while 7 to 7
    // and 7 to 3 don't. The event is sent for each of the six calls, even when the amount stays
    // the same.
    for (float gold : {8, 7, 7, 3, 100, 0}) Player().setGoldNum(gold);
    EXPECT_EQ(stage.host.ArgumentsOf("first_7_coin").size(), 2U);
    EXPECT_EQ(log->heard.size(), 6U);
}

TEST_F(PlayerState, ExperienceCarriesOverSeveralLevelsUpToTheLast) {
    const auto log = EventLog::Listen({kEventLevelUp});
    const auto progress = [] { return std::tuple(Player().getLevel(), Player().getCurExp(), Player().getTotalExp()); };
    // `SetExp` adds to what is held. The first two levels use up 500 of the 600, which leaves 100
    // of the 450 that level 3 needs, and the result is 1 although two levels were gained.
    EXPECT_EQ(Player().SetExp(600), 1);
    EXPECT_EQ(progress(), std::tuple(3, 100, 450));
    EXPECT_EQ(Player().SetExp(349), 0);
    EXPECT_EQ(Player().SetExp(1), 1);
    EXPECT_EQ(progress(), std::tuple(4, 0, 675));

    Player().SetExp(INT_MAX);
    EXPECT_EQ(Player().SetExp(INT_MAX), 1);
    EXPECT_EQ(progress(), std::tuple(40, 4452108, 4452108));
    // Going from level 1 to 40 takes 39 steps, and each sends its own event even when one call
    // climbs several.
    EXPECT_EQ(log->heard.size(), 39U);
}

TEST_F(PlayerState, EachMultiplierHasItsOwnGauge) {
    // 3 has no gauge, so its 31.5 must be dropped without landing in the gauge of 5, which was
    // selected before.
    for (int times : {5, 3}) {
        Player().setScoreTimes(times);
        Player().setCurPower(times * 10.5);
    }
    EXPECT_EQ(Player().getCurPower(5), 52.5);
    EXPECT_EQ(Player().getCurPower(1), 0);
    EXPECT_EQ(Player().getCurPower(3), 0);
}

TEST_F(PlayerState, DollsRunOutAndBonusesRiseOncePerExchangeUpToTheirCap) {
    ChangeTable("exchange", R"({"info":{"90001":{"color":"","lockLevel":1,"function":{"key":"k","val":2,"max":5}}}})");
    Restart();
    // Each call adds three tools but raises the bonus by `val` only once: 2, then 4, then 5, where
    // `max` cuts off the 6.
    for (int bonus : {2, 4, 5}) {
        Player().AddTool(90001, 3);
        EXPECT_EQ(Player().GetExtraValue("k"), bonus);
    }
    EXPECT_EQ(Player().GetCollectedToolNum(90001), 9);

    Player().AddDoll(80001, 3);
    Player().AddDoll(80002, 3);
    Player().RemoveDoll(80001, 5);
    Player().RemoveDoll(80002, 1);
    EXPECT_THAT(Player().getDollMap(), ElementsAre(Pair(80002, 2)));
}

TEST_F(PlayerState, TheStreakCountsCalendarDays) {
    struct Case {
        _WHTime last, today;
        bool continuous;
    };
    const Case cases[] = {
        {{2024, 2, 28}, {2024, 3, 1}, false}, {{2024, 2, 29}, {2024, 3, 1}, true},
        {{2025, 2, 28}, {2025, 3, 1}, true},  {{2100, 2, 28}, {2100, 3, 1}, true},
        {{2024, 12, 31}, {2025, 1, 1}, true}, {{2024, 12, 31}, {2025, 2, 1}, false},
        {{2024, 4, 30}, {2024, 5, 1}, true},  {{2024, 5, 30}, {2024, 6, 1}, false},
        {{2024, 5, 3}, {2025, 5, 4}, false},
    };
    for (const Case& c : cases) {
        SceneData* player = SceneData::New();
        player->checkIsLaterDay(c.last);
        EXPECT_TRUE(player->checkIsLaterDay(c.today));
        EXPECT_EQ(player->getContinuousPlayDays(), c.continuous ? 2 : 1) << gTimeToString(c.last);
    }
}

TEST_F(PlayerState, ABonusIsDueOnceADayAndNotForSettingTheClockBack) {
    EXPECT_TRUE(Player().checkIsLaterDay({2023, 11, 15}));
    Player().setIsGetBonus(1);
    EXPECT_FALSE(Player().checkIsLaterDay({2023, 11, 15}));
    EXPECT_TRUE(Player().checkIsLaterDay({2023, 11, 16}));
    EXPECT_FALSE(Player().checkIsLaterDay({2023, 11, 10}));
    EXPECT_EQ(Player().getContinuousPlayDays(), 1);
    EXPECT_EQ(Player().getYesterdayDateDay(), 16);
}

TEST_F(PlayerState, APromisedRewardIsCreditedOnceHoweverTheGameEnds) {
    const auto owned = [] {
        return std::tuple(Player().getGoldNum(), Player().getCashNum(), Player().GetCollectedDollNum(80001));
    };
    const Reward reward{.gold = 10, .cash = 20, .doll = 80001};

    const RewardTicket ticket = Player().Promise(reward);
    Player().Encode();
    EXPECT_EQ(owned(), std::tuple(500, 0, 0));
    Player().Redeem(ticket);
    Player().Redeem(ticket);
    EXPECT_EQ(owned(), std::tuple(510, 20, 1));

    // The ticket is dropped, as when the game ends before the reward is shown. The restart must
    // then pay it from the save, once despite two saves, and must not repeat the first reward: 510
    // + 10 = 520.
    std::ignore = Player().Promise(reward);
    Player().Encode();
    Player().Encode();
    Restart();
    EXPECT_EQ(owned(), std::tuple(520, 40, 2));
}

}  // namespace
