/*
 * Checks what the bars and the cannon show against the player's state. Most tests set a value
 * directly, such as gold, charge or a guide flag, let the scene run for a moment, and then read
 * the node's position, picture or number. The torpedo tests share one helper that arms it, and
 * compare the cannon's place before and after.
 */
#include "data/ItemIds.h"
#include "hud/HudTest.h"
#include "hud/TorpedoNode.h"
#include "hud/gifts/DailyBonus.h"
#include "nodes/RadialTimer.h"
#include "widgets/NumNode.h"

namespace {

class DisplayTest : public HudTest {
protected:
    void ArmTorpedo() {
        // The charge comes first, as the torpedo button is pressed right after it.
        Sea()->SetCurPower(1200);
        ASSERT_TRUE(Play("wait 0.1 \n press tin_fish.png \n wait 1.2"));
        ASSERT_NE(Hud()->GetFireTorpedo(), nullptr);
    }
};

TEST(CashText, IsShortenedFromTenThousand) {
    EXPECT_EQ(GameUI::GetFormatCashMoney(9999), "9999");
    EXPECT_EQ(GameUI::GetFormatCashMoney(10000), "10K");
    EXPECT_EQ(GameUI::GetFormatCashMoney(999999), "999K");
    // From a million on the text stays at 999, told apart by its small k.
    EXPECT_EQ(GameUI::GetFormatCashMoney(1000000), "999k");
}

TEST_F(DisplayTest, GoldCounterStopsAtSixNines) {
    const auto shown = [] { return playtest::FindVisible<NumNode>(Hud()->getBottomBar()).at(0)->getValue(); };
    Sea()->AddMoney({}, 1'000'000, false, 1);
    EXPECT_EQ(shown(), 999999);
    Restart();
    // The cap must hold for the gold read back from the save too, not just for the running
    // counter.
    EXPECT_EQ(shown(), 999999);
}

TEST_F(DisplayTest, CoinPileSinksWithTheGoldAndGoesWithTheLastWholeCoin) {
    Node* pile = Hud()->FindInBottomBar(bottom_bar_tag::kCoinPile);
    const float full = pile->getY();
    struct Case {
        float gold;
        float height;  ///< of the full pile; 0 is hidden
    };
    // The pile rises in step with the gold up to 200, so 100 gives half the height. Half a coin
    // hides it, and the last case checks that a hidden pile comes back.
    for (const auto [gold, height] : {Case{250, 1}, Case{100, 0.5f}, Case{0.5f, 0}, Case{0, 0}, Case{200, 1}}) {
        Player().setGoldNum(gold);
        Hud()->UpdateLotGoldPos();
        EXPECT_EQ(pile->isVisible(), height > 0) << gold;
        EXPECT_FLOAT_EQ(pile->getY(), full * height) << gold;
    }
}

TEST_F(DisplayTest, CannonLevelsWrapAtTheHighestThatThePlayerOwns) {
    ASSERT_TRUE(Play(R"(expect cannon 7
                        press cannon_plus.png
                        expect cannon 1
                        press cannon_minus.png
                        expect cannon 7)"));
    // Level 8 comes from an item, so until it is owned plus leads from 7 round to 1.
    Player().AddTool(kCannonItem, 1);
    EXPECT_TRUE(Play("press cannon_plus.png \n wait 1 \n expect picture cannon_8_1.png"));
}

TEST_F(DisplayTest, NeedleCreepsAfterTheCharge) {
    const auto* red = Hud()->getTorpedoNode()->getChildByTag<RadialTimer>(gauge_tag::kRedHalf);
    Sea()->SetCurPower(635);
    stage.Wait(1.05);
    EXPECT_NEAR(red->getPercentage(), 0.8, 0.01);
    stage.Wait(20);
    // The gauge is drawn in halves, so a charge of 17.5 percent ends at 8.75 on this one. About
    // one second in, it has only reached 0.8.
    EXPECT_NEAR(red->getPercentage(), 17.5 / 2, 0.08);
}

TEST_F(DisplayTest, CannonComesHomeWhenTheTrialEndsUnderAnArmedTorpedo) {
    const Point home = Hud()->GetCannon()->getPosition();
    Player().setIsUsingIce(1);
    ArmTorpedo();
    // The trial ends between arming and firing, while the cannon is out of its place.
    Player().setIsUsingIce(0);

    ASSERT_TRUE(Play("tap 640 500 \n wait 3"));
    EXPECT_EQ(Hud()->GetCannon()->getPosition(), home);
    EXPECT_EQ(Hud()->GetTheOtherCannon()->getPosition(), home);
}

TEST_F(DisplayTest, DisarmingATorpedoPutsItsLauncherAway) {
    const Point home = Hud()->GetCannon()->getPosition();
    ArmTorpedo();
    // With the torpedo armed, this call takes it back instead of firing it.
    Hud()->UpdateTorpedoNode();

    EXPECT_TRUE(Play("wait 1 \n expect picture cannon_plus.png \n expect picture tin_fish.png"));
    EXPECT_EQ(Hud()->GetFireTorpedo(), nullptr);
    EXPECT_EQ(Hud()->GetCannon()->getPosition(), home);
}

TEST_F(DisplayTest, TipHangsInItsPlaceEvenWhileTheBarsAreAway) {
    const auto hangTip = [] {
        while (Node* older = Hud()->getChildByTag(hud_tag::kDiaryTip)) older->RemoveFromParent();
        Hud()->ShowTeachMessage(kTeachDiary, "A tip");
        return Hud()->getChildByTag(hud_tag::kDiaryTip)->getY();
    };
    const float usual = hangTip();
    ASSERT_TRUE(Play("host HideBar \n wait 1"));
    ASSERT_FALSE(BarsAreShown());
    // Hidden bars are shifted out of place, and a tip placed from their current position would be
    // off by that shift.
    EXPECT_NEAR(hangTip(), usual, 0.01);
}

TEST_F(DisplayTest, ScreenThatClosesOverTheIceGuideAddsNoSecondOne) {
    Player().setHaveIceGuide(0);
    gShowOwedIceGuide(Hud());
    gOpenScreen(Sea(), DailyBonus::New(Hud(), false));

    EXPECT_TRUE(Play(R"(back
                        expect layers ["GameLayer","IceCannonGuiderLayer"])"));
}

}  // namespace
