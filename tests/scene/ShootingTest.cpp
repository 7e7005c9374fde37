/*
 * Drives the cannon, the nets and the torpedo by script and by direct touches, then compares
 * shots, gold, experience and open layers with what play should give. The fixture starts from the
 * empty sea of its base, so a fish in a test is one the test added. Where a script says note, the
 * gains expected later are counted from that point. Tests that depend on timing wait between
 * touches, because a touch that comes too soon is ignored.
 */
#include "hud/HudTags.h"
#include "render/SpriteFrame.h"
#include "scene/SeaTest.h"

namespace {

class ShootingTest : public SeaTest {
protected:
    // Fills the power to its total, which brings up the tin fish button, and presses it. A failed
    // assertion in here ends only this helper, not the test that called it.
    void ArmTorpedo() {
        sea().SetCurPower(static_cast<int>(Player().getTotalPower()));
        ASSERT_TRUE(Play("wait 3 \n press tin_fish.png \n wait 2"));
        ASSERT_TRUE(Player().getUsingTorpedo());
    }
};

TEST_F(ShootingTest, AShotCostsItsGoldUnlessItIsTooSoonTooFlatOrCannotBeMade) {
    Player().setScoreTimes(5);
    // The second tap comes 0.2 seconds after the first and is refused, so one shot is paid for: 35
    // gold at a multiplier of five.
    ASSERT_TRUE(Play("note \n tap 300 400 \n wait 0.2 \n tap 300 400 \n expect shots 1 \n expect gold gained -35"));

    Player().setCannonLevel(3);
    // Without the sheet the level 3 cannon has no picture for its shot. The tap must then neither
    // count nor cost, so both totals stay as they were.
    FrameCache::Get().RemoveSheet("res/texture/cannon.plist");
    ASSERT_FALSE(FrameCache::Get().Find("paodan_3.png"));
    EXPECT_TRUE(Play("wait 1 \n tap 300 400 \n expect shots 1 \n expect gold gained -35"));

    FrameCache::Get().AddSheet("res/texture/cannon.plist");
    const Point pivot = playtest::MiddleOf(sea().getGameUI()->GetCannon());
    // Angles of 2 and 178 degrees are too flat and leave the count at 1; 4 degrees fires the
    // second shot. The full second before each touch rules out a refusal for being too soon.
    for (const int degrees : {2, 178, 4}) {
        stage.Wait(1);
        sea().TouchBegan({.location = pivot + Direction(ToRadians(float(degrees))) * 400});
        EXPECT_EQ(sea().getShotCount(), degrees == 4 ? 2 : 1) << degrees;
    }
}

TEST_F(ShootingTest, ADisplayWithoutItsCannonsFiresNothing) {
    Node* bar = sea().getGameUI()->getBottomBar();
    for (const int cannon : {bottom_bar_tag::kCannon, bottom_bar_tag::kIceCannon}) bar->RemoveChildByTag(cannon);
    sea().UpdateCannonNode();
    EXPECT_TRUE(Play("tap 300 400 \n wait 1 \n tap 640 60 \n wait 1 \n expect shots 0"));
}

TEST_F(ShootingTest, APullOfTwentyPointsSwapsTheCannonWhichRisesFortyAtMost) {
    Player().setCanUseIce(1);
    const Point home = sea().getGameUI()->GetCannon()->getPosition();
    const Point pivot = playtest::MiddleOf(sea().getGameUI()->GetCannon());
    // Moves the finger up in steps of at most 7, so a rise of 19 passes 7, 14 and 19. The cannon's
    // height is read before the touch ends, because on release it goes home.
    const auto pull = [&](float rise) {
        sea().TouchBegan({.location = pivot});
        for (float y = 0; y < rise;) {
            y = std::min(y + 7, rise);
            sea().TouchMoved({.location = pivot + Point{0, y}});
            sea().TouchMoved({.location = pivot + Point{0, y - 3}});  // a finger that slips back moves nothing
        }
        const float raised = sea().getGameUI()->GetCannon()->getY() - home.y;
        sea().TouchEnded({.location = pivot + Point{0, rise}});
        return raised;
    };

    struct Case {
        float rise;
        float raised;
        int ice;
    };
    // The cases share one player, so order matters: 19 is too short to swap, 20 swaps to the ice
    // cannon, and 60 swaps back while the cannon stops at 40.
    for (const Case& c : {Case{19, 19, 0}, Case{20, 20, 1}, Case{60, 40, 0}}) {
        stage.Wait(1);
        EXPECT_NEAR(pull(c.rise), c.raised, 0.01) << c.rise;
        EXPECT_EQ(Player().getIsUsingIce(), c.ice) << c.rise;
        stage.Wait(0.2);
        EXPECT_EQ(sea().getGameUI()->GetCannon()->getPosition(), home) << c.rise;
    }

    // A pull that begins within a quarter of a second of the last one is no pull.
    stage.Wait(1);
    pull(0);
    stage.Wait(0.2);
    EXPECT_NEAR(pull(30), 0, 0.01);
    stage.Wait(0.1);
    // This pull starts only 0.1 seconds after the refused one but 0.3 after the accepted one, so a
    // refused touch must not restart the waiting time.
    EXPECT_NEAR(pull(30), 30, 0.01);
    EXPECT_EQ(sea().getShotCount(), 0) << "a touch on the cannon fires nothing";
}

TEST_F(ShootingTest, AFishUnderTwoNetsInOneFrameIsCaughtOnce) {
    AddFish("10101");
    ASSERT_TRUE(Play("note"));
    // Both nets land on the fish before a frame passes. Its one gold, its one experience and its
    // entry in the latest diary must be counted a single time.
    sea().NewFishNet(kMiddle, 7);
    sea().NewFishNet(kMiddle, 7);
    EXPECT_TRUE(Play("wait 3 \n expect gold gained 1 \n expect exp gained 1"));
    EXPECT_EQ(gStatic->getDiaryDatas()->Elements().back()->Get("10101")->GetInt32("One_Times"), 1);
}

TEST_F(ShootingTest, ABlastPaysWithoutExperienceAndSparesTheLadyFish) {
    // The three fish stand still in the middle, where the torpedo is aimed. One of them must still
    // be there after the blast.
    for (const char* kind : {"11001", "10901", "11201"}) AddFish(kind);
    ArmTorpedo();
    EXPECT_TRUE(Play("note \n tap 640 400 \n until 3 top ManyGoldLayer \n wait 6"));
    EXPECT_TRUE(Play("expect gold gained 100 \n expect exp gained 0 \n expect fish 1 \n expect top GameLayer"));
}

TEST_F(ShootingTest, ATouchOnTheLaunchPointFiresNothing) {
    ArmTorpedo();
    const Node* launcher = sea().getGameUI()->GetFireTorpedo();
    // The launcher's position is converted through its parent to world coordinates, so the touch
    // is exactly on the launch point and gives no direction to fly in.
    sea().TouchBegan({.location = launcher->getParent()->ToWorld(launcher->getPosition())});
    stage.Wait(2);
    EXPECT_EQ(sea().getGameUI()->GetFireTorpedo(), launcher);
}

TEST_F(ShootingTest, ATorpedoThatLeavesTheScreenBlastsThereAndGivesTheCannonBack) {
    ArmTorpedo();
    // The target is far above the screen, so the torpedo leaves the view before reaching it.
    sea().TouchBegan({.location = {640, 5000}});
    stage.Wait(1.2);
    stage.Tap(kMiddle);  // in mid-flight, which launches no second one
    // The count of 1 is the last tap alone: neither the torpedo nor the tap during its flight
    // counts as a cannon shot.
    EXPECT_TRUE(Play("wait 2 \n expect not picture outside_part.png \n tap 300 400 \n expect shots 1"));
}

TEST_F(ShootingTest, AChangeOfMultiplierPutsTheTorpedoLessonAway) {
    Player().setTinfishGuide(0);
    Player().setGoldNum(1000);
    sea().SetCurPower(static_cast<int>(Player().getTotalPower()));
    ASSERT_TRUE(Play("wait 3 \n expect text Catches charge \n expect picture tapping-hand-circle.png"));
    EXPECT_TRUE(Play("press change_times_normal.png \n wait 3 \n expect multiplier 2"));
    EXPECT_TRUE(Play("expect not text Catches charge \n expect not picture tapping-hand-circle.png"));
}

TEST_F(ShootingTest, TheLastLevelIsNotCelebratedAgainAndAgain) {
    while (Player().getLevel() < SceneData::kLastLevel) Player().SetExp(Player().getTotalExp());
    // The level is already the last one, so a full measure of experience must bring up neither the
    // picture nor another layer.
    sea().SetCurExp(Player().getTotalExp());
    EXPECT_TRUE(Play("wait 1 \n expect not picture level_up_en.png \n wait 5 \n expect top GameLayer"));
}

TEST_F(ShootingTest, ALevelGainedWhileTheNetsFallHasItsOwnCardGame) {
    // Hands over exactly the experience still missing from the current level.
    const auto gainALevel = [] { sea().SetCurExp(Player().getTotalExp() - Player().getCurExp()); };
    gainALevel();
    ASSERT_TRUE(Play("wait 2"));
    gainALevel();
    // The second level is gained 2 seconds after the first. Three seconds later one card game is
    // open, and after three more the second lies on top of it.
    EXPECT_TRUE(Play("wait 3 \n expect layers [\"GameLayer\",\"OpenBoxLayer\"]"));
    EXPECT_TRUE(Play("wait 3 \n expect layers [\"GameLayer\",\"OpenBoxLayer\",\"OpenBoxLayer\"]"));
}

TEST_F(ShootingTest, EveryEffectGivesItsParticlesBack) {
    const auto playRound = [this] {
        // Both rounds start with the same gold, so the second can afford what the first did.
        Player().setGoldNum(1500);
        for (int group = 0; group < 6; ++group) sea().AddMoney(kMiddle, 199, false, 1);  // more coins than are cached
        sea().NewFishNet(kMiddle, 7);
        ASSERT_TRUE(Play("tap 300 400 \n wait 12 \n press change_times_normal.png \n wait 1800"));  // and two tides
    };
    playRound();
    // The count is taken after a full round, so particles that stay in use from then on belong to
    // the baseline. An effect that kept some each time would raise the second count.
    const int inUse = ParticlesInUse();
    playRound();
    EXPECT_EQ(ParticlesInUse(), inUse);
}

}  // namespace
