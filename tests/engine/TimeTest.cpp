/*
 * Lets simulated time pass and checks which actions, timers and updates ran, how often, and with
 * what time step. Ticker is the probe: its callbacks count themselves, keep the last step, or add
 * the node's tag to a list that shows the order. A test sets work going on a node and then moves
 * the stage's clock on with Wait or Step. Whether the node is in the scene matters, since time
 * passes for it only there.
 */
#include "actions/Actions.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

struct Ticker : Node {
    void Tick() { ++ticks; }
    // Schedules the same method again while it is being called, so the timer has to allow its own
    // replacement in mid-call.
    void TickAndRestart(float dt) {
        ++ticks;
        lastDt = dt;
        ScheduleOnce(&Ticker::TickAndRestart, 0.5f);
    }
    void update(float dt) override {
        lastDt = dt;
        if (order) order->push_back(getTag());
    }

    int ticks = 0;
    float lastDt = 0;
    // Borrowed and optional: update adds the tag only when a list is set, and the list must
    // outlive the updates.
    std::vector<int>* order = nullptr;
};

class Time : public EngineTest {
protected:
    Ticker* AddTicker() {
        auto* ticker = Create<Ticker>();
        scene()->AddChild(ticker);
        return ticker;
    }
};

TEST_F(Time, ActionsTakeTheirStartValuesWhenTheyStartAndEndExactly) {
    Node* node = AddTicker();
    node->Run(Sequence(MoveBy(0.5f, {10, 0}), EaseBounceOut(MoveTo(0.33f, {0.1f, 0.7f})),
                       Together(ScaleTo(0.1f, 3), RotateTo(0.2f, 350), FadeOut(0.05f))));
    // Set after Run but before the first frame. The move must start from here, so halfway through
    // it x is 100 + 5.
    node->setPosition(100, 0);

    stage.Wait(0.25);
    EXPECT_NEAR(node->getX(), 105, 0.01);
    // At 0.9 s both moves, 0.83 s together, are over and the 0.2 s turn is about a third done. It
    // runs down from 360 to 350 and so is still above 350.
    stage.Wait(0.65);
    EXPECT_GT(node->getRotation(), 350) << "the turn took the long way round";
    stage.Wait(0.2);
    EXPECT_EQ(node->getPosition(), Point(0.1f, 0.7f));
    EXPECT_EQ(node->getScale(), 3);
    EXPECT_EQ(node->getRotation(), 350);
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_EQ(node->getActionCount(), 0);
}

TEST_F(Time, TheLaterOfTwoMovesWinsAndAFadeInIsNeverDrawnOpaqueFirst) {
    Node* node = AddTicker();
    node->Run(MoveBy(1, {60, 0}));
    // Replaces the first move. If the two were added up, the node would end at (60, 60).
    node->Run(MoveBy(1, {0, 60}));
    node->Run(FadeIn(1));
    stage.Screenshot();
    EXPECT_EQ(node->getOpacity(), 0);
    stage.Wait(1);
    EXPECT_EQ(node->getPosition(), Point(0, 60));
}

TEST_F(Time, RepeatsMakeEveryCallbackOnceHoweverShortTheirSteps) {
    Ticker* ticker = AddTicker();
    // The 100 rounds take 0.1 s in all, so several fall into one frame and each must still make
    // its call.
    ticker->Run(Repeat(Together(Delay(0.001f), Call(ticker, &Ticker::Tick)), 100));
    stage.Wait(1);
    EXPECT_EQ(ticker->ticks, 100);

    ticker->Run(Forever(Sequence(Delay(0.25f), Call(ticker, &Ticker::Tick))));
    stage.Wait(10);
    // 10 s in steps of 0.25 s make 40 calls on top of the first 100.
    EXPECT_EQ(ticker->ticks, 140);
}

TEST_F(Time, PassesOnlyInTheRunningScene) {
    // Retained by the test, because the node spends part of the time without a parent to hold it.
    const auto ticker = CreateRetained<Ticker>();
    ticker->Schedule(&Ticker::Tick, 1);
    ticker->Run(MoveBy(4, {40, 0}));
    stage.Wait(2);
    scene()->AddChild(ticker);
    stage.Wait(1);
    // Passing false keeps the timer and the move, paused: the node goes on later from one tick and
    // x = 10.
    ticker->RemoveFromParent(false);
    stage.Wait(2);
    scene()->AddChild(ticker);
    stage.Wait(1);
    // Without the argument the removal ends both for good, so the last 2 s add nothing to the two
    // ticks and x = 20.
    ticker->RemoveFromParent();
    scene()->AddChild(ticker);
    stage.Wait(2);
    EXPECT_EQ(ticker->ticks, 2);
    EXPECT_NEAR(ticker->getX(), 20, 0.01);
}

TEST_F(Time, TimersKeepTheirElapsedTimeCountTheirCallsAndMayRestartThemselves) {
    Ticker* ticker = AddTicker();
    ticker->Schedule(&Ticker::Tick, 1, 3);
    stage.Wait(0.9);
    // Scheduling again keeps the 0.9 s already gone, so the first tick comes 0.1 s later and not
    // after a full second.
    ticker->Schedule(&Ticker::Tick, 1, 3);
    stage.Wait(0.1);
    EXPECT_EQ(ticker->ticks, 1);
    stage.Wait(5);
    EXPECT_EQ(ticker->ticks, 3);

    ticker->ScheduleOnce(&Ticker::TickAndRestart, 0.5f);
    stage.Wait(2);
    // Calls at 0.5, 1, 1.5 and 2 s add four to the three before. Each is given the whole interval
    // as its step and not the length of a frame.
    EXPECT_EQ(ticker->ticks, 7);
    EXPECT_NEAR(ticker->lastDt, 0.5, 0.001);
}

TEST_F(Time, UpdatesRunByPriorityWithACappedStep) {
    std::vector<int> order;
    Ticker* ticker = nullptr;
    for (const int priority : {1, -1, 0}) {
        ticker = AddTicker();
        ticker->setTag(priority);
        ticker->order = &order;
        ticker->ScheduleUpdate(priority);
    }
    // A gap of 30 s still gives each node one update, with a step of at most 0.1 s.
    stage.clock.Advance(30);
    stage.Step();
    EXPECT_THAT(order, ElementsAre(-1, 0, 1));
    EXPECT_LE(ticker->lastDt, 0.1f);
}

TEST_F(Time, ACallbackKeepsItsTargetAliveUntilItIsDone) {
    const Weak<Ticker> target = Create<Ticker>();
    // Only the pending call holds the target, so it must live until the call is made and be freed
    // after it.
    AddTicker()->Run(Sequence(Delay(1), Call(target.get(), &Ticker::Tick)));
    stage.Wait(0.9);
    EXPECT_TRUE(target);
    stage.Wait(0.2);
    EXPECT_FALSE(target);
}

TEST_F(Time, EndingWaitsForTheFrameThenRunsTheExitHooksAndFreesEverything) {
    std::vector<int> order;
    Director::Get().AddExitHook([&] { order.push_back(-1); });
    Ticker* ticker = AddTicker();
    ticker->setTag(7);
    ticker->order = &order;
    ticker->ScheduleUpdate();
    ticker->Run(Forever(Sequence(Call(ticker, [] { Director::Get().End(3); }), Delay(1))));
    stage.Step();
    // End was called during the frame, yet the node's update still ran, and the exit hook came
    // after it.
    EXPECT_THAT(order, ElementsAre(7, -1));
    EXPECT_EQ(Director::Get().getExitStatus(), 3);
    EXPECT_EQ(Object::getLiveCount(), 0);
}

}  // namespace
