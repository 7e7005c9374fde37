/*
 * Plays out the big fish event, treasure chests and the celebration of a large catch, mostly
 * through scripts. State is set on the player or the sea first, then the script acts and checks,
 * and where needed the test looks for nodes on the screen itself. Many checks are about something
 * that happens twice, such as a chest shown again or a second celebration.
 */
#include "nodes/DigitLabel.h"
#include "playing/Sight.h"
#include "scene/ManyGoldLayer.h"
#include "scene/SeaTest.h"
#include "stage/Search.h"

namespace {

using PrizeTest = SeaTest;

TEST_F(PrizeTest, OnlyTheBigFishEndsItsEventAndItsSwipesArePaid) {
    Player().setHaveBigFishGuide(1);
    Player().setBigFishAppearTimes(3);
    sea().ToShowBigFish();
    stage.Wait(1);
    UseTrack(Line({300, 400}));
    ASSERT_TRUE(Play("until 3 big_fish 1"));

    // This small fish leaves its short track within the next second, which must not end the event.
    AddFish("10101", Line(kMiddle, 10), 50);
    // Fifty swipes of 5 to 8 gold each and ten of 1 or 2 cash, shown by the prize's popup and paid once it is closed.
    ASSERT_TRUE(Play("wait 1 \n expect big_fish 1 \n note \n shoot 20 until big_fish 0 \n expect top UpdateBonus"));
    std::vector<std::string> shown;  // the gold in front, then the cash
    for (const DigitLabel* digits : playtest::FindVisible<DigitLabel>(playtest::TopScreen())) {
        shown.push_back(digits->getText());
    }
    // Must hold before the texts are picked by index below.
    ASSERT_EQ(shown.size(), 2U);
    EXPECT_TRUE(Play("wait 2 \n press confirm_btn.png \n wait 2 \n expect boxes 1"));
    // The number from the popup goes into the script, so what was shown must be exactly what was
    // paid.
    EXPECT_TRUE(Play("expect gold gained " + shown[0] + " \n expect gold gained >= 250 \n expect gold gained <= 400"));
    EXPECT_TRUE(Play("expect cash gained " + shown[1] + " \n expect cash gained >= 10 \n expect cash gained <= 20"));
}

TEST_F(PrizeTest, AChestThatIsShownAnewDuringTheQuestionOpensOnce) {
    Player().setGoldNum(1000);
    sea().DropTreasureBox(kMiddle, 40001, 1);
    ASSERT_TRUE(Play("wait 2 \n press box_1.png \n expect top PopupLayer"));
    sea().ToShowBigFish();  // its wave puts the chests away, and its entry shows them again
    stage.Wait(3);
    // The question stays on top while the chest appears again beneath it.
    ASSERT_TRUE(Play("shoot 2 until top PopupLayer \n expect picture box_1.png"));

    // One answer must use up the chest in both the count and the picture, or it could be opened
    // again.
    EXPECT_TRUE(
        Play("press popup_ok.png \n expect top OpenBoxLayer \n expect boxes 0 \n expect not picture box_1.png"));
}

TEST_F(PrizeTest, AChestOfAnUnknownKindOpensNothing) {
    // The id ends in 1, so it shows as box_1.png, but no chest has this id.
    sea().DropTreasureBox(kMiddle, 49991, 1);
    EXPECT_TRUE(
        Play("wait 2 \n press box_1.png \n wait 1 \n press popup_ok.png \n expect top GameLayer \n expect boxes 0"));
    // The flag must be down again although nothing opened; the shot below shows that the sea takes
    // taps.
    EXPECT_FALSE(Player().getInOtherLayer());
    EXPECT_TRUE(Play("tap 300 400 \n expect shots 1"));
}

TEST_F(PrizeTest, TheCelebrationShowsOnceAtATimeAndTwinklesEveryTime) {
    // The second round shows that the celebration starts afresh after it has closed once.
    for (int showing = 0; showing < 2; ++showing) {
        // Two large catches follow at once, and the second must not add another layer.
        for (const Point place : {Point{300, 400}, Point{900, 400}}) {
            AddFish("11101", Line(place));
            sea().NewFishNet(place, GameLayer::kBlast);
        }
        EXPECT_THAT(playtest::LayerNames(), testing::ElementsAre("GameLayer", "ManyGoldLayer"));
        EXPECT_EQ(playtest::FindVisible<ManyGoldLayer>().size(), 1U);
        // The light switches between two pictures, so seeing both within a second each proves that
        // it is moving.
        EXPECT_TRUE(Play("wait 1 \n until 1 picture coin_light_big_1.png \n until 1 picture coin_light_big_1a.png"));
        EXPECT_TRUE(Play("until 5 top GameLayer"));
    }
}

}  // namespace
