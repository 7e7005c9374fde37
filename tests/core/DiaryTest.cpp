/*
 * Checks the diary, which keeps one record for each day in two parallel lists, the dates and the
 * data. Most tests write a save file, restart so that the game reads it, and compare both lists,
 * since a date must keep its place beside its record. The others merge catches into the current
 * day or move the clock.
 */
#include <ctime>

#include "mirel/Strings.h"
#include "support/StateTest.h"

namespace {

using testing::ElementsAre;

constexpr char kTwoAtDouble[] = R"({"Five_Times":0,"One_Times":0,"Ten_Times":0,"Two_Times":2})";

/// The clock starts on 2023-11-15.
class Diary : public StateTest {
protected:
    // The arguments are pasted in as raw JSON, so a test can give a wrong type or an absurd
    // number. An empty last login leaves the key out.
    void Load(const std::string& keys, const std::string& days, const std::string& lastLogin) {
        WriteSave("diary.dat", R"({"diary_keys":)" + keys + R"(,"diary_datas":)" + days +
                                   (lastLogin.empty() ? "" : R"(,"last_login":)" + lastLogin) + "}");
        Restart();
    }
    std::string DaysFromNow(int days) const { return std::to_string(stage.clock.getWallMs() + days * kDayMs); }

    static std::vector<std::string> Keys() { return gStatic->getDiaryKeys()->ConvertToStringVector(); }
    static std::string Days() { return gStatic->getDiaryDatas()->ToString(); }
    static void Merge(const std::string& record) { gStatic->SetDiaryData(MRJson::Decode(record)); }
};

// Four days back is the 11th, so the 11th, the 13th and the 15th are filled in between the
// existing dates. The 10th lies before the last login and stays out.
TEST_F(Diary, DaysWithoutPlayGetEmptyRecordsInDateOrder) {
    Load(R"(["2023-11-9","2023-11-12","2023-11-14"])", R"([{"a":1},{"b":2},{"c":3}])", DaysFromNow(-4));
    EXPECT_THAT(Keys(), ElementsAre("2023-11-9", "2023-11-11", "2023-11-12", "2023-11-13", "2023-11-14", "2023-11-15"));
    EXPECT_EQ(Days(), R"([{"a":1},{},{"b":2},{},{"c":3},{}])");
}

// The last login lies two days ahead on the 17th. The gap from today is filled, and saving does
// not pull the date back.
TEST_F(Diary, AClockSetBackFillsUpToTheLastLoginWhichStays) {
    Load(R"(["2023-11-17"])", R"([{"a":1}])", DaysFromNow(2));
    EXPECT_THAT(Keys(), ElementsAre("2023-11-15", "2023-11-16", "2023-11-17"));
    gStatic->SaveDiary();
    EXPECT_THAT(ReadSave("diary.dat"), testing::HasSubstr(R"("last_login":)" + DaysFromNow(2)));
}

TEST_F(Diary, AbsurdDatesCostNoTimeAndNoRecordedDay) {
    const std::int64_t now = stage.clock.getWallMs();
    // Built before the clock is moved, so the last logins count from the fixture's own date.
    // Filling from 0 would take more than 19,000 days, and 1e300 does not fit 64 bits.
    const std::pair<std::string, std::int64_t> cases[] = {
        {"", now},
        {"0", now},
        {"-1e300", now},
        {"1e300", now},
        {"\"x\"", now},
        {DaysFromNow(0), 0},
        {DaysFromNow(0), now * 100},
        {DaysFromNow(-3660), now},
    };
    for (const auto& [lastLogin, clock] : cases) {
        SCOPED_TRACE(lastLogin + " to " + std::to_string(clock));
        // Must come before the load, whose restart already reads the clock.
        stage.clock.setWallMs(clock);
        Load(R"(["2023-11-1"])", R"([{"a":1}])", lastLogin);
        const std::clock_t start = std::clock();
        gStatic->LoadDiary();
        EXPECT_LT(std::clock() - start, CLOCKS_PER_SEC);
        EXPECT_EQ(gStatic->GetDiray({2023, 11, 1})->ToString(), R"({"a":1})");
        EXPECT_NE(gStatic->getTodayDiary(), nullptr);
    }
}

TEST_F(Diary, CatchesAddUpAndMidnightStartsANewDay) {
    Merge(R"({"10101":{"Two_Times":1}})");
    Merge(R"({"10101":{"Two_Times":1}})");
    // From a record with the box flag only the flag is kept; its count for 10201 is missing from
    // the expected day.
    Merge(R"({"is_box_opened":1,"10201":{"One_Times":5}})");
    // Twelve hours carry the clock past midnight, so the later merges belong to the 16th.
    stage.clock.Advance(12 * 3600);
    Merge("{}");
    Merge(R"({"10301":{"Two_Times":2}})");
    gStatic->SaveDiary();

    Restart();
    EXPECT_THAT(Keys(), ElementsAre("2023-11-15", "2023-11-16"));
    EXPECT_EQ(Days(), mrFormat(R"([{"10101":%s,"is_box_opened":1},{"10301":%s}])", kTwoAtDouble, kTwoAtDouble));
}

// A plain number of the old form counts as single catches: 4 and the merged 1 give 5, and 3
// becomes 3. A zero and the box flag stay plain numbers.
TEST_F(Diary, CountsOfTheOldFormAreConverted) {
    Load(R"(["2023-11-15"])", R"([{"a":4,"b":3,"c":0,"is_box_opened":1}])", DaysFromNow(0));
    Merge(R"({"a":{"One_Times":1,"Ten_Times":2}})");
    gStatic->UpdateOldDiaryDate();
    EXPECT_EQ(Days(), R"([{"a":{"Five_Times":0,"One_Times":5,"Ten_Times":2,"Two_Times":0},)"
                      R"("b":{"Five_Times":0,"One_Times":3,"Ten_Times":0,"Two_Times":0},"c":0,"is_box_opened":1}])");
}

TEST_F(Diary, OneWithoutItsListsIsSetAsideForANewOne) {
    // The dates are a number here and not a list, so the whole file is copied aside and only today
    // remains.
    Load("7", R"([{"a":1}])", DaysFromNow(-1));
    EXPECT_THAT(Keys(), ElementsAre("2023-11-15"));
    EXPECT_THAT(ReadSave("diary.dat.damaged"), testing::HasSubstr(R"([{"a":1}])"));
}

}  // namespace
