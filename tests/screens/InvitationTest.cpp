/*
 * Plays through the invitation screens against a local server: getting a code, entering a friend's
 * code and claiming rewards for invitations. The fixture gives each server path a good answer, and
 * the tests replace or hold back single ones to produce refusals, lost connections and late
 * replies. OpenWith brings the screen up with a known count, Claim walks to the final OK, and
 * ExpectMessage and ExpectBackInPlay check how things end. Held answers let a test close the
 * screen or press again while a request is under way.
 */
#include "BuildSettings.h"
#include "core/EventManager.h"
#include "hud/HudTest.h"
#include "nodes/Sprite.h"
#include "support/LoopbackServer.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The values are the columns of the tiles from the left, as PressTile uses them, so the order must
// match the screen.
enum Tile { kGold, kDoll, kBigDoll, kCash };

class Invitation : protected WithServer<build_settings::kSocialServer>, public HudTest {
protected:
    void SetUp() override {
        stage.host.answers["GetDeviceId"] = "my phone";
        server.Set("/create", {200, "REEF42"});
        server.Set("/validate_status", {200, "0"});
        server.Set("/validate", {200, ""});
        // The body is unreadable on purpose: a claim has to succeed on the status alone.
        server.Set("/get_reward", {200, "\xff{garbage"});
        // The game starts here, so the device's name and the server's answers have to be in place
        // before.
        HudTest::SetUp();
    }

    // A flaw recorded by the script fails the test even if its own expectations held.
    void TearDown() override { EXPECT_EQ(script.getFlaws(), ""); }

    void Open() { ASSERT_TRUE(Play("host JumpPage [\"social\"] \n expect top InvitationExchange")); }

    /// Opens the screen and waits until it has the server's count.
    void OpenWith(int invitations) {
        // An impossible count, so that the wait below can end only with the server's answer, even
        // when the player already had that many.
        Player().setInvitationCount(-1);
        server.Set("/get", {200, std::to_string(invitations)});
        Open();
        ASSERT_TRUE(server.DeliverUntil([=] { return Player().getInvitationCout() == invitations; }));
    }

    /// Taps one of the top screen's row of like buttons, counted from the left.
    void PressInRow(const std::string& picture, int column) {
        // Only the top layer is searched, because screens further down may show the same picture.
        auto row = playtest::FindPicture(picture, gStatic->getLayerStack().lastObject());
        ASSERT_EQ(row.size(), 4U);
        // The search promises no order from left to right, so the buttons are sorted by their
        // middle.
        std::ranges::sort(row, {}, [](const Node* button) { return playtest::MiddleOf(button).x; });
        stage.Tap(playtest::MiddleOf(row[column]));
    }

    void PressTile(Tile tile) { PressInRow("exchange_normal.png", tile); }

    /// From the invitation screen to the claim's OK.
    void Claim(Tile tile, int doll = 0) {
        // Dolls need a second choice, the column given by doll, before the claim's dialog comes
        // up. The function returns right after the OK, without waiting for the server.
        PressTile(tile);
        if (tile == kDoll || tile == kBigDoll) {
            PressInRow("frame1_bn.png", doll);
            ASSERT_TRUE(Play("press sureBn_normal.png"));
        }
        ASSERT_TRUE(Play("expect top InvitationDeal \n press sureBn_normal.png"));
    }

    void Type(const std::string& code) { ASSERT_TRUE(Play("tap 720 560 \n type " + code)); }

    bool AwaitTop(const std::string& screen) {
        // Lets the server's answers arrive while it waits, which a plain wait in the script is not
        // relied on to do.
        return server.DeliverUntil([&] { return playtest::LayerNames().back() == screen; });
    }

    /// Waits for a message box, which must be the only one and show the text of `key`.
    void ExpectMessage(const std::string& key, const std::string& title = "Sorry") {
        auto& boxes = stage.host.messageBoxes;
        ASSERT_TRUE(server.DeliverUntil([&] { return !boxes.empty(); })) << key;
        // Taking the boxes out leaves the list empty, so the next call sees only messages that
        // come after this one.
        EXPECT_THAT(std::exchange(boxes, {}), ElementsAre(playtest::RecordingHost::Message{title, Text(key)})) << key;
    }

    void ExpectBackInPlay() {
        EXPECT_TRUE(Play("wait 3 \n expect layers [\"GameLayer\"]"));
        EXPECT_TRUE(BarsAreShown());
        EXPECT_FALSE(Player().getInOtherLayer());
        // The screen's closing must leave no listener behind, or the next visit would start with
        // an old one.
        EXPECT_FALSE(Events().HasListener(kEventInvitationClosed));
    }
};

TEST_F(Invitation, ACodeIsIssuedOnceAndCanBeCopied) {
    OpenWith(27);
    EXPECT_THAT(server.TakeRequests(),
                ElementsAre("POST /create dev_id=my%20phone", "GET /validate_status?dev_id=my%20phone",
                            "GET /get?dev_id=my%20phone"));
    EXPECT_TRUE(
        Play("expect text REEF42 \n expect text 27 \n expect not picture loading.png \n"
             "press copyBn_normal.png \n expect sent CopyText REEF42 \n press shop_back.png"));
    ExpectMessage("Copy Ok", "");
    ExpectBackInPlay();

    Restart();
    OpenWith(3);
    // The code and the status are remembered across the restart, so only the count is asked for
    // again.
    EXPECT_THAT(server.TakeRequests(), ElementsAre("GET /get?dev_id=my%20phone"));
    EXPECT_TRUE(Play("expect text REEF42"));
}

TEST_F(Invitation, AFriendsCodeIsRefusedAndThenAccepted) {
    OpenWith(0);
    server.TakeRequests();
    // Nothing has been typed yet. The message comes without a request, as the first list of
    // requests below confirms.
    ASSERT_TRUE(Play("note \n press verify_normal.png"));
    ExpectMessage("error for input");

    // These characters have a meaning in a form body or lie outside ASCII, so each must arrive
    // escaped; é becomes its two UTF-8 bytes.
    Type("a&b=c %+é");
    for (const auto& [status, message] :
         {std::pair{403, "error for validate"}, {server.kDropped, "error for connection"}}) {
        server.Set("/validate", {status, ""});
        // While the answer is held the button is pressed twice, and only one request may reach the
        // server.
        server.Hold("/validate");
        ASSERT_TRUE(Play("press verify_normal.png \n press verify_normal.png \n expect picture loading.png"));
        server.Hold("");
        ExpectMessage(message);
        EXPECT_TRUE(Play("expect not picture loading.png"));
        EXPECT_THAT(server.TakeRequests(),
                    ElementsAre("POST /validate self=my%20phone&value=a%26b%3Dc%20%25%2B%C3%A9"));
        EXPECT_EQ(server.HeaderOf("Content-Type"), "application/x-www-form-urlencoded");
    }

    server.Set("/validate", {200, ""});
    // The code typed earlier is still in the field after two failures, so it need not be entered
    // again.
    ASSERT_TRUE(Play("press verify_normal.png"));
    ASSERT_TRUE(AwaitTop("UpdateBonus"));
    EXPECT_TRUE(Player().getInOtherLayer());
    EXPECT_TRUE(Play("wait 1 \n press confirm_btn.png \n expect gold gained 400"));
    ExpectBackInPlay();

    // Once a code has been accepted, the button for entering one is gone for good.
    OpenWith(0);
    EXPECT_TRUE(Play("expect not picture verify_normal.png"));
}

TEST_F(Invitation, ACodeAcceptedAfterClosingGivesItsGiftEvenIfTheGameEnds) {
    OpenWith(0);
    server.Hold("/validate");
    Type("PAL");
    // The screen is closed while the answer is held, so the gift has to come without it.
    ASSERT_TRUE(Play("note \n press verify_normal.png \n back \n wait 1 \n expect top GameLayer"));
    server.Hold("");
    ASSERT_TRUE(AwaitTop("UpdateBonus"));
    // The bonus is never confirmed; the 400 gold must be there after the restart all the same.
    EXPECT_TRUE(Play("restart \n expect gold gained 400"));
    EXPECT_EQ(Player().getNeedInput(), "1");
}

TEST_F(Invitation, EachRewardIsClaimed) {
    struct Case {
        Tile tile;
        int doll, cost;
        std::string type, outcome;
    };
    // Each case opens with exactly the invitations it costs, so the count must end at 0. The dolls
    // add up from case to case, which is why the last one lists two.
    const Case cases[] = {
        {kGold, 0, 1, "REWARD_COIN", "gold gained 500"},
        {kCash, 0, 10, "REWARD_CASH", "cash gained 1500"},
        {kDoll, 1, 3, "REWARD_DOLL", R"(dolls {"80008":1})"},
        {kBigDoll, 3, 6, "REWARD_BIG_DOLL", R"(dolls {"80008":1,"80012":1})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        OpenWith(c.cost);
        server.TakeRequests();
        ASSERT_TRUE(Play("note"));
        server.Hold("/get_reward");
        Claim(c.tile, c.doll);
        // A second OK during the request; the single POST expected below shows that it sends
        // nothing.
        ASSERT_TRUE(Play("press sureBn_normal.png \n expect picture loading.png"));
        server.Hold("");

        ASSERT_TRUE(AwaitTop("GameLayer"));
        ExpectBackInPlay();
        EXPECT_TRUE(Play("expect " + c.outcome));
        EXPECT_EQ(Player().getInvitationCout(), 0);
        // Both doll cases use a column other than 0, so the column also tells the doll claims from
        // the rest.
        EXPECT_EQ(Player().getDollGuide(), c.doll == 0 ? 0 : 1);
        EXPECT_THAT(server.TakeRequests(), ElementsAre("POST /get_reward dev_id=my%20phone&type=" + c.type));
    }
}

TEST_F(Invitation, OneInvitationTooFewBuysNothing) {
    // One below each price of 1, 3, 6 and 10. For dolls the chooser still opens, and the refusal
    // comes only with its OK.
    for (const auto& [tile, invitations] : {std::pair{kGold, 0}, {kDoll, 2}, {kBigDoll, 5}, {kCash, 9}}) {
        OpenWith(invitations);
        PressTile(tile);
        if (tile == kDoll || tile == kBigDoll) {
            EXPECT_TRUE(Play("expect top DollChoose \n press sureBn_normal.png"));
        }
        ExpectMessage("error for deal");
        EXPECT_TRUE(Play("expect top InvitationExchange \n back"));
    }
}

TEST_F(Invitation, AFailedClaimCostsNothing) {
    OpenWith(10);
    server.Set("/get_reward", {403, ""});
    Claim(kCash);
    ExpectMessage("error for deal");
    server.Set("/get_reward", {server.kDropped, ""});
    // The dialog stays open after the refusal, so the same claim can be tried again at once.
    ASSERT_TRUE(Play("press sureBn_normal.png"));
    ExpectMessage("error for connection");
    EXPECT_TRUE(Play("wait 2 \n expect cash 0 \n expect not picture loading.png"));
    // Two failures in a row have left the ten invitations untouched.
    EXPECT_EQ(Player().getInvitationCout(), 10);

    EXPECT_TRUE(Play("press shop_back.png \n expect top InvitationExchange \n back"));
    ExpectBackInPlay();
}

TEST_F(Invitation, ALateAnswerGrantsOnceWhetherOrNotTheScreenWasReopened) {
    for (const bool reopen : {false, true}) {
        OpenWith(2);
        server.Hold("/get_reward");
        Claim(kGold);
        // A weak reference does not keep the dialog alive, so the check at the end can tell
        // whether something else still does.
        const Weak<BaseLayer> popup = gStatic->getLayerStack().lastObject();
        ASSERT_TRUE(Play("note \n back \n back \n wait 1 \n expect top GameLayer"));
        // Only the claim's path is held, so the count can still be fetched by the new screen while
        // the claim is waiting.
        if (reopen) OpenWith(2);
        server.Hold("");

        // One of the two invitations is spent, once, and the gold follows in both cases.
        ASSERT_TRUE(server.DeliverUntil([] { return Player().getInvitationCout() == 1; }));
        ExpectBackInPlay();
        EXPECT_TRUE(Play("expect gold gained 500"));
        EXPECT_FALSE(popup);
    }
}

TEST_F(Invitation, ARewardInFlightSurvivesQuitting) {
    for (const Tile tile : {kGold, kCash, kDoll}) {
        OpenWith(10);
        Claim(tile);
        ASSERT_TRUE(AwaitTop("GameLayer"));
        // The game quits shortly after the claim's screens have closed.
        ASSERT_TRUE(Play("wait 0.2 \n host QuitGame"));
        Restart();
    }
    // The starting 300 gold and the 500 won make 800, and cash and doll are kept as well. The last
    // round began with ten invitations and spent three on the doll, which leaves 7.
    EXPECT_TRUE(Play("expect gold 800 \n expect cash 1500 \n expect dolls {\"80005\":1}"));
    EXPECT_EQ(Player().getInvitationCout(), 7);
}

TEST_F(Invitation, EachFailedUpdateIsReportedOnceAndKeepsWhatWasSaved) {
    Player().setInvitationCount(37);
    const std::tuple<const char*, int, const char*> failures[] = {
        {"/create", server.kDropped, "error for connection"}, {"/create", 500, "error for update"},
        {"/validate_status", 500, "error for update"},        {"/get", 404, "error for update"},
        {"/get", server.kDropped, "error for connection"},
    };
    for (const auto& [path, status, message] : failures) {
        SCOPED_TRACE(path);
        // The good code comes first, so that a case which breaks this same path overrides it.
        server.Set("/create", {200, "REEF42"});
        // Failing answers carry 99 in their body, which must not be taken for a count; the saved
        // 37 stays on the screen.
        server.Set(path, {status, "99"});
        Open();
        ExpectMessage(message);
        EXPECT_TRUE(Play("expect text 37 \n expect not text 99 \n expect not picture loading.png \n back"));
    }
}

TEST_F(Invitation, GarbageFromTheServerDoesNoHarm) {
    // Holds markup, bytes that are not UTF-8, a quote, a backslash, a line break and great length,
    // to try parsing, saving and drawing alike.
    const std::string garbage = "<html>\xff\xfe\"\\\n" + std::string(20'000, 'x');
    for (const char* path : {"/create", "/validate_status", "/get"}) server.Set(path, {200, garbage});
    server.Hold("/create");
    Player().setInvitationCount(37);
    Open();
    // Changed while the first answer is held. When the unreadable count arrives, the 37 the screen
    // opened with comes back, which gives the wait below something to see.
    Player().setInvitationCount(0);
    server.Hold("");

    ASSERT_TRUE(server.DeliverUntil([] { return Player().getInvitationCout() == 37; }));
    // Has the screen drawn once with these answers in it.
    stage.Screenshot();
    EXPECT_THAT(stage.host.messageBoxes, IsEmpty());
    // The saved state must load again after the restart, with its gold and its count intact.
    EXPECT_TRUE(Play("restart \n expect gold 300"));
    EXPECT_EQ(Player().getInvitationCout(), 37);
}

}  // namespace
