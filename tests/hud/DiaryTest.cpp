/*
 * Tests the diary from its data up to its pages. The first tests call the star rule and the day
 * reader directly. The others put catches into the global diary data before the diary is opened,
 * as the pages are built from it, and then play through the box and the page turns.
 */
#include <algorithm>

#include "data/GlobalData.h"
#include "hud/HudTest.h"
#include "hud/cards/Poker.h"
#include "hud/diary/DiaryDay.h"
#include "hud/diary/DiaryLayer.h"
#include "mirel/MRJson.h"
#include "nodes/DigitLabel.h"
#include "widgets/ParticleManager.h"

namespace {

using DiaryTest = HudTest;

TEST(DiaryStars, BeginAtTheirThresholds) {
    int stars = 0;
    for (const int gold : {450, 1440, 3750, 6250, 10000}) {
        // One gold below a threshold keeps the former stars: 449 gives 0 and 450 gives 1.
        EXPECT_EQ(DiaryLayer::GoldAmountToStar(gold - 1), stars);
        EXPECT_EQ(DiaryLayer::GoldAmountToStar(gold), ++stars);
    }
}

TEST_F(DiaryTest, DayIsReadInTheOldFormAndTheNew) {
    const DiaryDay day(MRJson::Decode(R"({"10101": 6, "is_box_opened": 1,
        "10501": {"One_Times": 3, "Two_Times": 0, "Five_Times": 0, "Ten_Times": 1}})"));

    ASSERT_EQ(day.catches.size(), 2u);
    EXPECT_EQ(day.catches[0].count, 6);
    EXPECT_EQ(day.catches[1].count, 4);
    // The old form is a plain count; the new one splits it by multiplier. Three at one and one at
    // ten make 4 catches but 3 + 10 = 13 times the fish's gold.
    EXPECT_EQ(day.gold, 6 * Tables().GetFishGold("10101") + 13 * Tables().GetFishGold("10501"));
    EXPECT_TRUE(day.boxOpened);
}

TEST_F(DiaryTest, GoldCardOfItsBoxPaysWhatItShowsAtAnyMultiplier) {
    gStatic->getDiaryDatas()->Get(0)->SetNumber("10101", 20000);
    Player().setScoreTimes(kScoreTimesFive);
    ASSERT_TRUE(Play("press diary_normal.png \n wait 1 \n press Diary_Box_Closed_5.png \n wait 2"));

    const auto cards = playtest::FindVisible<Poker>();
    const auto gold = std::ranges::find(cards, kGiftGold, &Poker::getGiftType);
    ASSERT_NE(gold, cards.end());
    // For a gold gift the id holds the amount itself.
    const std::string amount = std::to_string((*gold)->getGiftItem().id);
    EXPECT_EQ(playtest::FindVisible<DigitLabel>(*gold).at(0)->getText(), amount);

    ASSERT_TRUE(Play("note \n tap 640 100 \n wait 1"));
    stage.Tap(playtest::MiddleOf(*gold));
    EXPECT_TRUE(Play("wait 2.5 \n press boxshop_confirm_btn.png \n wait 2 \n expect gold gained " + amount));
}

TEST_F(DiaryTest, PagesGiveTheirParticlesBack) {
    // Two more days at the front give the diary pages to turn between.
    for (const char* key : {"2023-1-1", "2023-1-2"}) {
        gStatic->getDiaryKeys()->Insert(0, MRJson::NewString(key));
        gStatic->getDiaryDatas()->Insert(0, MRJson::Decode(R"({"10101": 20000})"));
    }
    const auto inUse = [] { return gStatic->getParticleManager()->getUsedCount(); };
    const int closed = inUse();
    ASSERT_TRUE(Play("press diary_normal.png \n wait 1"));
    const int open = inUse();
    ASSERT_GT(open, closed);

    for (int turn = 0; turn < 5; ++turn) {
        ASSERT_TRUE(Play(R"(drag 300 400 1000 400 0.2
                            wait 0.5
                            expect picture diary_crown.png
                            drag 1000 400 300 400 0.2
                            wait 0.5)"));
    }
    // A page that kept its particles when turned away would raise the count with each of the five
    // rounds.
    EXPECT_EQ(inUse(), open);
    ASSERT_TRUE(Play("back \n wait 0.1"));
    EXPECT_EQ(inUse(), closed);
}

}  // namespace
