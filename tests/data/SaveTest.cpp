/*
 * Checks that the player's save survives a round trip, that older forms are still read, and that
 * bad values are mended one by one. The tests write `sd.sd`, restart so that the game loads it,
 * let `Encode` write it again, and compare the getters or the new text. What counts as mended is
 * therefore what the next save holds, not just what the player reports in memory.
 */
#include "support/PlayerSave.h"
#include "support/StateTest.h"

namespace {

using testing::ElementsAre;

// The counting members hold 101, 102 and so on, so a value that lands in the wrong field is
// noticed.
const std::string kFullSave = SaveOf(&SaveMember::distinct);

class Save : public StateTest {
protected:
    /// Restarts from the required members and then `members`, which may replace them.
    void Load(const std::string& members) {
        // `members` goes last because the later of two equal keys wins: `level` 2 followed by
        // `level` 41 is loaded as 41 and then limited to 40. It must not be empty, since the fixed
        // part ends with a comma.
        WriteSave("sd.sd", R"({"cannon_level":3,"cur_exp":0,"level":2,"cur_power":-1,"gold_num":77,"cash_num":9,)" +
                               members + "}");
        Restart();
    }
};

TEST_F(Save, EveryFieldComesBackAfterARestart) {
    WriteSave("sd.sd", kFullSave);
    Restart();
    // With the file gone, the text read below can only come from `Encode`, not from the
    // `WriteSave` above.
    ASSERT_TRUE(gDeleteFile(HomePath("sd.sd")));
    ASSERT_TRUE(Player().Encode());
    EXPECT_EQ(ReadSave("sd.sd"), MRJson::Decode(kFullSave)->ToString());

    Restart();
    const SceneData& p = Player();
    // The order matters: entry 0 must be 101, entry 1 must be 102, and so on up to 131. A getter
    // inserted in the middle shifts the number expected of all that follow it.
    const std::vector<int> counting = {p.getCurExp(),
                                       static_cast<int>(p.getGoldNum()),
                                       p.getCashNum(),
                                       p.getContinuousPlayDays(),
                                       p.getIsGetBonus(),
                                       p.getLastVersion(),
                                       p.getInvitationCout(),
                                       p.getIsFirstBuy(),
                                       p.getCanUseIce(),
                                       p.getIsUsingIce(),
                                       p.getTryingIceTime(),
                                       p.getHaveIceGuide(),
                                       p.getBigFishAppearTimes(),
                                       p.getBigFishComeTime(),
                                       p.getHaveBigFishGuide(),
                                       p.getBigFishOccued(),
                                       p.getBigFishSecondScore(),
                                       p.getBuffOccurtimes(),
                                       p.getTimeTwoBuffed(),
                                       p.getTimeFiveBuffed(),
                                       p.getTimeTenBuffed(),
                                       p.getBigFishComeDelay(),
                                       p.getIsFirstExchangeIceCannon(),
                                       p.getIsFirstShowDialyLayer(),
                                       p.getDiaryGuide(),
                                       p.getDollGuide(),
                                       p.getGoldFishGuide(),
                                       p.getCollectGuide(),
                                       p.getInvitationGuide(),
                                       p.getTinfishGuide(),
                                       p.getShowLoading()};
    for (int i = 0; i < std::ssize(counting); ++i) EXPECT_EQ(counting[i], 101 + i);
    // These can't take part in the counting because loading limits them; a cannon level of 99, for
    // example, would come back as 7.
    EXPECT_THAT((std::vector{p.getCannonLevel(), p.getTotalExp(), p.getScoreTimes(), p.getLockTimesState(),
                             p.getYesterdayDateDay(), p.getYesterdayDateMonth(), p.getPowState(5), p.getTorpedoExsit(5),
                             p.GetExtraValue("exp_add"), p.GetExtraValue("refundValue")}),
                ElementsAre(3, 17286, 2, 5, 28, 6, 2, 4, 7, 0));
    EXPECT_EQ(p.getBoxList()[0]->position, Point(10, -20));
    EXPECT_EQ(p.getInvitationCode(), "AB\"C");
}

TEST_F(Save, AnOlderSaveIsMigrated) {
    // The old save keeps one gauge in three separate members and has three numbers per box instead
    // of four. The gauge must move to the entry for multiplier 1 in `torpedo_data`, leaving -1, 0
    // and 0 in the old members, and the box gets a count of 1.
    Load(R"("cur_power":350.5,"pow_state":1,"torpedo_exsit":2,"box_data":[[40004,1,2]],"tool_data":{"90001":1})");
    EXPECT_EQ(Player().getBoxList().at(0)->count, 1);
    EXPECT_GT(Player().GetExtraValue("refundValue"), 0) << "rebuilt from the collect items";
    Player().Encode();
    const MRJson* saved = MRJson::Decode(ReadSave("sd.sd"));
    EXPECT_EQ(saved->Get("torpedo_data")->Get(0)->ToString(), "[1,350.500000,1,2]");
    EXPECT_EQ(std::tuple(saved->GetInt("cur_power"), saved->GetInt("pow_state"), saved->GetInt("torpedo_exsit")),
              std::tuple(-1, 0, 0));

    // The bonuses are saved as text that holds JSON, but a plain object has to be accepted as
    // well.
    Load(R"("extra_value":{"exp_add":4})");
    EXPECT_EQ(Player().GetExtraValue("exp_add"), 4);
}

TEST_F(Save, ValuesThatTheGameCannotRunOnFallBackAndTheRestLoads) {
    struct Case {
        const char* key;
        const char* value;
        const char* mended;
    };
    // Each row gives a member, the value loaded and the text saved afterwards. Numbers go to the
    // nearest limit or to a default: 1e30 becomes the largest int, but 1e999, which is too large
    // for a double, becomes 0. In lists, only the bad entries are lost. `torpedo_data` always ends
    // up with the multipliers 1, 2, 5 and 10, so the short entry for 1 and the absent 5 are filled
    // with defaults, and 20 is dropped.
    const Case cases[] = {
        {"level", "41", "40"},
        {"level", "-3", "1"},
        {"level", "\"x\"", "1"},
        {"cur_exp", "-5", "0"},
        {"score_times", "3", "1"},
        {"lock_times_state", "0", "1"},
        {"cannon_level", "99", "7"},
        {"continuous_play_days", "0", "1"},
        {"cash_num", "1e999", "0"},
        {"cash_num", "1e30", "2147483647"},
        {"cash_num", "-5", "0"},
        {"big_fish_Come_time", "179", "179"},
        {"big_fish_Come_time", "180", "-1"},
        {"big_fish_Come_time", "-5", "-1"},
        {"buff_occur_times", "1e18", "1000000"},
        {"need_input", "5", "\"0\""},
        {"box_data", "{}", "[]"},
        {"box_data", "[[1],7,[4,5,6,2]]", "[[4,5,6,2]]"},
        {"doll_data", R"({"80001":"x","80002":1})", R"({"80002":1})"},
        {"extra_value", "\"[\"", "\"{}\""},
        {"extra_value", R"("{\"exp_add\":\"x\",\"refundValue\":3}")", R"("{\"refundValue\":3}")"},
        {"extra_value", R"("{\"exp_add\":-3,\"refundValue\":1e9,\"unsold\":1e9}")",
         R"("{\"exp_add\":0,\"refundValue\":45,\"unsold\":1000000000}")"},
        {"torpedo_data", "[[1],[2,5,2,2],0,[10,6,1,1],[20,7,1,1]]", "[[1,0,1,1],[2,5,2,2],[5,0,1,1],[10,6,1,1]]"},
    };
    for (const Case& c : cases) {
        const std::string member = "\"" + std::string(c.key) + "\":" + c.value;
        SCOPED_TRACE(member);
        Load(member);
        Player().Encode();
        EXPECT_EQ(MRJson::Decode(ReadSave("sd.sd"))->Get(c.key)->ToString(), c.mended);
        // The gold comes from the same file, so 77 shows that one bad member did not make the game
        // discard the whole save.
        EXPECT_EQ(Player().getGoldNum(), 77);
    }
}

TEST_F(Save, AFailedWriteIsReported) {
    // Without the home folder the file can't be created, and `Encode` has to say so in its result.
    std::filesystem::remove_all(stage.getHome());
    EXPECT_FALSE(Player().Encode());
}

}  // namespace
