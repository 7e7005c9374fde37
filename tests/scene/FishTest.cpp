/*
 * Checks how fish follow tracks, how formations hand them out, how a fish is reused and how often
 * nets catch. Tracks are given in the units of a window 1024 wide and come out 1.25 times as large
 * in this scene. Path turns distance into position and heading, FishNode shows the fish in the
 * sea, and JudgeCapture decides a catch.
 */
#include "scene/GameState.h"
#include "scene/SeaTest.h"
#include "scene/fish/FishGroup.h"

namespace {

using FishTest = SeaTest;

MATCHER_P(IsNear, point, "") { return Distance(arg, point) < 0.5f; }

TEST_F(FishTest, APathSpreadsAStepOverItsSegmentsAndShiftsArcsWithItsOffset) {
    // 100 to the right, then clockwise round a circle of radius 100.
    PathBase* track = Track({0, 500}, R"({"type": 1, "offset": "{5,0}", "length": 80},
                                         {"type": 2, "offset": "{80,320}", "radius": 80, "length": 240})");
    Path* path = Path::New(track, {10, 20});
    // One step covers the whole line and a quarter of the circle. The offset moves the centre to
    // (110, 420), so the fish is at its right, heading down.
    EXPECT_FALSE(path->RunLogic(100 + 50 * kPi));
    EXPECT_THAT(path->getCurPos(), IsNear(Point{210, 420}));
    EXPECT_NEAR(path->getRotate(), -90, 0.1);

    EXPECT_TRUE(path->RunLogic(1000));
    // The arc is 240 * 1.25 = 300 long, which is 3 radians at radius 100. What is left of the step
    // is dropped.
    EXPECT_THAT(path->getCurPos(), IsNear(Point{110, 420} + Direction(kPi / 2 - 3) * 100));
}

TEST_F(FishTest, ASlowFishGetsOverTheTopOfAWideArc) {
    Path* path = Path::New(Track({0, 500}, R"({"type": 2, "offset": "{0,-3600}", "radius": 4000, "length": 800})"), {});
    // With a radius of 5000 each step turns the fish by 0.00002 radians. At the top its height
    // changes by less than a float can show, so progress must not be worked out from the rounded
    // position.
    for (int step = 0; step < 1000; ++step) path->RunLogic(0.1f);
    EXPECT_NEAR(path->getCurPos().x, 100, 1);
}

TEST_F(FishTest, AFishOnATrackThatCannotBeFollowedSimplyEnds) {
    // In turn: no segments, a line without a direction, and a short valid line followed by an
    // unknown type.
    for (const char* segments :
         {"", R"({"type": 1, "offset": "{0,0}", "length": 500})",
          R"({"type": 1, "offset": "{0,1}", "length": 1}, {"type": 3, "offset": "{9,9}", "length": 500})"}) {
        const auto view = AddFish("10101", Track(kMiddle, segments), 50);
        stage.Step();
        EXPECT_FALSE(view->getParent()) << segments;
        // Also fails if the position is not a number, as a direction of length zero could make it.
        EXPECT_LT(Distance(view->getPosition(), kMiddle), 2) << segments;
    }
    EXPECT_FALSE(AddFish("10101", nullptr));
    EXPECT_FALSE(FishGroup::New(MRJson::Decode("[]"))->GetFish());
}

TEST_F(FishTest, AFormationServesItsQueuesInTurn) {
    const std::string track =
        R"("startPoint": "{0,0}", "path": {"type": 1, "length": 900, "offset": "{1,0}"}, "moveSpeed": 10)";
    // The three queues hold three fish, none and one. The queue without items takes no turn at
    // all.
    FishGroup* group = FishGroup::New(MRJson::Decode(
        "[{" + track + R"(, "items": [{"fish_id": 10101, "offset": "40,-20"}, {"fish_id": 10301, "offset": ""},
                                      {"fish_id": 10401, "offset": "1"}]},
          {)" +
        track + "}, {" + track + R"(, "items": [{"fish_id": 10201, "offset": "0,0"}]}])"));

    // Retained holds this fish through the later calls, until it is launched below.
    const Retained<Fish> first = group->GetFish();
    // The queues alternate, and one that has run out still takes its turn and gives null. That is
    // the gap between 10301 and 10401.
    for (const char* id : {"10201", "10301", "", "10401", "", ""}) {
        const Fish* fish = group->GetFish();
        EXPECT_EQ(fish ? fish->getFishId() : "", id);
    }
    sea().LaunchFish(FishNode::New(first, &sea()));
    stage.Wait(1);
    // The offset "40,-20" is scaled to (50, -25), and the fish has then moved 75 along its line.
    EXPECT_THAT(first->getCurPos(), IsNear(Point{50 + 75, -25}));
}

TEST_F(FishTest, AFishThatLeftWhileDefendingAndIcedComesBackFresh) {
    const auto view = AddFish("10901", Line(kMiddle, 40), 40);
    Fish* fish = view->getFish();
    fish->PerformDefence();
    Player().setIsUsingIce(1);
    // Must fail to catch, so that the fish leaves with both states still on it.
    ASSERT_FALSE(fish->JudgeCapture(GameLayer::kBlast, sea().getStateBase()));
    Player().setIsUsingIce(0);
    stage.Wait(0.3);
    ASSERT_FALSE(view->getParent());

    // The same node and fish are used again, so this call has to clear what the first life left
    // behind.
    view->Init(Path::New(Line(kMiddle), {}), 10);
    sea().LaunchFish(view);
    stage.Wait(1);
    EXPECT_THAT(view->getPosition(), IsNear(kMiddle + Point{50, 0})) << "neither hurried nor slowed";
    EXPECT_TRUE(fish->JudgeCapture(GameLayer::kBlast, sea().getStateBase()));
}

TEST_F(FishTest, NetsCatchAsOftenAsTheFormulaSays) {
    struct Case {
        const char* kind;
        int cannon;
        int multiplier;
        // The factor that the multiplier puts on the catch rate, from 1 at single down to 0.93 at
        // ten times.
        double odds;
        // Even phases raise the catch rate; odd ones leave it as it is.
        int buffPhase;
        float gold;
    };
    constexpr int kNets = 20000;
    for (const Case& c :
         {Case{"10401", 7, 1, 1, 1, 0}, Case{"10401", 7, 2, 0.97, 3, 500}, Case{"10401", 7, 10, 0.93, 1, 0},
          Case{"10401", 5, 5, 0.95, 2, 3e6f}, Case{"11001", 7, 1, 1, 6, 0}, Case{"11201", 1, 1, 1, 1, 0},
          Case{"10101", 7, 10, 0.93, 1, 0}}) {
        Player().setGoldNum(c.gold);
        Player().setScoreTimes(c.multiplier);
        Player().setRateBuff(c.buffPhase);
        const auto view = AddFish(c.kind);
        Fish* fish = view->getFish();

        double caught = 0;
        for (int net = 0; net < kNets; ++net) {
            caught += fish->JudgeCapture(c.cannon, sea().getStateBase());
            // Makes the fish ready for the next net whether it was caught or not. At speed 0 it
            // stays where it is.
            fish->Init(fish->getPath(), 0);
        }

        const _HookBase& hook = Tables().getHookBaseMap().at(c.cannon);
        const double ease = fish->getFishBase()->getCatchDifficulty();
        // Gold in hand lowers the rate: none leaves it whole, and 3 million halves it.
        double rate = 3e6 / (c.gold + 3e6) * hook.gold * ease / (fish->getFishBase()->getGold() * hook.power);
        // Rates below 0.125 are tripled, while higher ones gain 0.25: 0.05 becomes 0.15 and 0.2
        // becomes 0.45, each then divided by the ease.
        if (c.buffPhase % 2 == 0) rate = std::min(rate + 0.25, 3 * rate) / ease;
        // The roll is a whole percentage, and one that equals the rate catches too; rounding decides whether it does.
        const auto expected = [&](double rounding) {
            const double chance = rate >= 1 ? 1 : std::floor(rate * c.odds * 100 + rounding + 1) / 100;
            // Allows 3.5 standard deviations. At a chance of 0.31 that is 6200 catches, give or
            // take about 229; at a chance of 1 every net must catch.
            return testing::DoubleNear(chance * kNets, 3.5 * std::sqrt(kNets * chance * (1 - chance)));
        };
        EXPECT_THAT(caught, testing::AnyOf(expected(-1e-4), expected(1e-4)))
            << c.kind << " at x" << c.multiplier << " in phase " << c.buffPhase;
    }
}

}  // namespace
