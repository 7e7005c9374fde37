/*
 * Sends the commands of the Java side to the game and checks what they change: money, awards,
 * events, SMS orders and the ad switches. A command is queued by the calling thread and takes
 * effect when the game drains the queue, so the tests choose between sending alone and sending
 * with a drain. Restarts between the steps show what is saved and what is lost. The last fixture
 * adds a local server that plays the configuration service.
 */
#include <thread>

#include "support/LoopbackServer.h"
#include "support/StateTest.h"

namespace {

using testing::ElementsAre;
using testing::Pair;

class Commands : public StateTest {
protected:
    // Queues one command and drains the queue, which also runs whatever was queued before it. It
    // fits only commands with an empty answer.
    static void Send(const std::string& command, const std::string& argument = "") {
        EXPECT_EQ(HSStatic::CallMainThread(command, argument), "");
        gStatic->PerformJavaCommand();
    }
};

// Four threads send 250 payments of 2 each, which makes 2000. The query between them is answered
// at once on the calling thread, without waiting for a drain.
TEST_F(Commands, ThoseOfOtherThreadsAllRunOnTheNextDrain) {
    std::vector<std::thread> senders;
    for (int i = 0; i < 4; ++i) {
        senders.emplace_back([] {
            for (int n = 0; n < 250; ++n) {
                HSStatic::CallMainThread("AddCash", "[2]");
                EXPECT_EQ(HSStatic::CallMainThread("GetOrderInfo", ""), "[]");
            }
        });
    }
    Restart();  // they race with a whole shutdown and start-up, settings import included
    for (std::thread& sender : senders) sender.join();
    // Takes in the payments that arrived after the restart had finished.
    gStatic->PerformJavaCommand();
    EXPECT_EQ(Player().getCashNum(), 2000);
}

TEST_F(Commands, EventsArePostedInOrderAndMalformedPaymentsAreSkipped) {
    const auto log =
        EventLog::Listen({kEventHideBar, kEventShowBar, kEventShowAdsOk, kEventJumpPage, kEventSensorGravity,
                          kEventSMSAddCash, kEventAddFreeCash, kEventAddAward, kEventCashChanged});
    // These twenty calls must leave no trace in the log, though it listens for their events and
    // for a change of cash. Nothing is drained until the last command below, which therefore runs
    // them all.
    for (const char* command : {"AddCash", "SMSAddCash", "AddFreeCash", "AddAward", "Unknown"}) {
        for (const char* argument : {"", "[", "[]", "7"}) HSStatic::CallMainThread(command, argument);
    }
    for (const char* command : {"ShowBar", "HideBar", "ShowAdsOk", "SensorEventGravity"}) {
        HSStatic::CallMainThread(command, "");
    }
    Send("JumpPage", "[\"mall\"]");
    EXPECT_THAT(log->heard, ElementsAre(Pair(kEventShowBar, 0), Pair(kEventHideBar, 0), Pair(kEventShowAdsOk, 0),
                                        Pair(kEventSensorGravity, 0), Pair(kEventJumpPage, 0)));
    EXPECT_EQ(log->lastObject, "[\"mall\"]");
}

TEST_F(Commands, AwardsCreditByTheirKind) {
    struct Case {
        const char* argument;
        const char* shown;
        int gold, cash;
        std::map<int, int> dolls, tools;
    };
    // The counts start from 500 gold and no cash: 30 coins make 530, and one haiwang adds 5000
    // gold, 200 cash and ten of doll 80003. A short doll number is shown in full, 7 as 80007. The
    // last award is announced but changes none of the counts checked here.
    const Case cases[] = {
        {R"(["coins",30])", R"(["coins",30,)", 530, 0, {}, {}},
        {R"(["doll_coins",1])", R"(["doll_coins",1,)", 501, 0, {}, {}},
        {R"(["doll_7",2])", R"(["doll_80007",2,)", 500, 0, {{80007, 2}}, {}},
        {R"(["cash",9])", R"(["cash",9,)", 500, 9, {}, {}},
        {R"(["cannon",1])", R"(["collect_90000",1,)", 500, 0, {}, {{90000, 1}}},
        {R"(["haiwang",1])", R"(["haiwang",1,)", 5500, 200, {{80003, 10}}, {}},
        {R"(["c_91002",1])", R"(["collect_91002",1,)", 500, 0, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.argument);
        // The expected counts hold only if nothing from the case before is carried over, and no
        // case saves.
        Restart();
        const auto log = EventLog::Listen({kEventAddAward});
        Send("AddAward", c.argument);
        // The event carries the award with the gift text as a third item, so the table leaves its
        // list open after the comma.
        EXPECT_EQ(log->lastObject, c.shown + ("\"" + Text("Here is your gift!") + "\"]"));
        EXPECT_EQ(Player().getGoldNum(), c.gold);
        EXPECT_EQ(Player().getCashNum(), c.cash);
        EXPECT_EQ(Player().getDollMap(), c.dolls);
        EXPECT_EQ(Player().getCollectTool(), c.tools);
    }

    // A doll without a number can be any of twelve. If they are equally likely, 200 awards miss
    // one less than once in a million runs.
    for (int i = 0; i < 200; ++i) Send("AddAward", R"(["doll_",1])");
    EXPECT_EQ(Player().getDollMap().size(), 12U);
    EXPECT_EQ(Player().getDollMap().begin()->first, 80001);
}

// Nobody listens during the first four, so they are held back. The fifth finds a listener and
// comes out behind them. The first gold purchase is worth 500 and the next 250.
TEST_F(Commands, PurchasesWaitInOrderForTheirListener) {
    Send("AddGold");
    Send("SMSAddCash", "[20]");
    Send("AddGold");
    Send("AddFreeCash", "[3]");

    const auto log = EventLog::Listen({kEventAddGold, kEventSMSAddCash, kEventAddFreeCash});
    Send("SMSAddCash", "[1]");
    EXPECT_THAT(log->heard, ElementsAre(Pair(kEventAddGold, 500), Pair(kEventSMSAddCash, 20), Pair(kEventAddGold, 250),
                                        Pair(kEventAddFreeCash, 3), Pair(kEventSMSAddCash, 1)));

    // The log only records the events and credits nothing, so the cash is still 0 after a save and
    // a restart.
    gStatic->SaveData();
    Restart();
    EXPECT_EQ(Player().getCashNum(), 0) << "crediting was the listener's business";
}

TEST_F(Commands, PurchasesThatNoFrameHandledSurviveQuitting) {
    HSStatic::CallMainThread("QuitGame", "");
    Send("AddCash", "[7]");  // behind the quit, in the same drain, and nothing left for the shutdown
    stage.Step();
    Restart();
    EXPECT_EQ(Player().getCashNum(), 7);

    Send("SMSAddCash", "[20]");
    Send("QuitGame");
    // These two are queued without a drain, so they are still waiting when the game stops.
    HSStatic::CallMainThread("BuyAddonCallback", "");
    HSStatic::CallMainThread("AddGold", "");
    stage.Step();
    EXPECT_FALSE(stage.isRunning());

    Restart();
    gStatic->PerformJavaCommand();
    // 7 is left from the first half and 20 is the SMS payment that had no listener. The add-on
    // brings 150 cash and 1200 gold, and AddGold brings 500 on top of the initial 500.
    EXPECT_EQ(Player().getCashNum(), 20 + 7 + 150);
    EXPECT_EQ(Player().getGoldNum(), 500 + 1200 + 500);
    EXPECT_EQ(Player().getIsFirstBuy(), 1);
}

// Saving "5" again adds a second entry and pushes out "1", the oldest, which leaves 2 to 20 and
// then 5. Deleting removes the first "5" and the "20" and ignores the unknown name. That leaves
// 18, with the later "5" at the end.
TEST_F(Commands, TheLatestTwentySmsOrdersAreKept) {
    for (int order = 1; order <= 20; ++order) Send("SaveSMSOrder", "[\"" + std::to_string(order) + "\"]");
    Send("SaveSMSOrder", R"(["5"])");
    Send("DelSMSOrder", R"(["5","none","20"])");
    Send("SaveSetting");
    Restart();

    const auto orders = gStatic->getSMSOrders()->ConvertToStringVector();
    ASSERT_EQ(orders.size(), 18U);
    EXPECT_THAT(std::vector(orders.begin(), orders.begin() + 4), ElementsAre("2", "3", "4", "6"));
    EXPECT_EQ(orders.back(), "5");
}

// The server is the first base, so it is up before the stage is built and outlives it. The empty
// SetUp leaves starting the game to each case.
class Switch : public WithServer<build_settings::kConfigServer>, public StateTest {
    void SetUp() override {}
};

TEST_F(Switch, IsFetchedFromTheConfigurationServer) {
    struct Case {
        int status;
        const char* body;
        bool loaded, ads, freeCash;
    };
    // A value of 2 turns the ads off, and 1 turns free cash off. An answer without a usable value
    // still counts as loaded and leaves both on, while a failed request posts no event and its
    // body is ignored.
    const Case cases[] = {
        {200, R"({"switch":2})", true, false, true},
        {200, R"({"switch":1})", true, true, false},
        {200, "{}", true, true, true},
        {200, "garbage", true, true, true},
        {500, R"({"switch":0})", false, true, true},
    };
    // Used for both the channel and the version. Unescaped, the ampersand would split the query.
    stage.host.answers["GetSystemInfo"] = "a b&c";

    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        server.Set("/config", {c.status, c.body});
        LogCapture lines;
        Restart();
        const auto log = EventLog::Listen({kEventSwitchLoaded});
        // Waits for a log line and not for the event, because the last case never posts it.
        ASSERT_TRUE(server.DeliverUntil([&lines] { return std::ranges::count(lines.lines, "request_id=8") > 0; }));

        EXPECT_THAT(server.TakeRequests(), ElementsAre("GET /config?Channel=a%20b%26c&Version=a%20b%26c"));
        EXPECT_EQ(log->heard.size(), c.loaded ? 1U : 0U);
        EXPECT_EQ(gStatic->getShowAds(), c.ads);
        EXPECT_EQ(gStatic->getFreeCash(), c.freeCash);
    }
}

}  // namespace
