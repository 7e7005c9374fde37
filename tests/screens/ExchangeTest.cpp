/*
 * Exercises the screens on which dolls are traded for items and missing dolls are bought for cash.
 * Show opens a recipe, and Offer puts the purchase screen on top of one. Some tests press buttons
 * through the script, while others call the button's callback directly, so that two presses or a
 * change of state fall within one frame. The results are read from the player's dolls, items and
 * cash and from the stack of layers.
 */
#include "data/ItemIds.h"
#include "hud/PlayFlow.h"
#include "mirel/MRJson.h"
#include "nodes/Sprite.h"
#include "scene/GameLayer.h"
#include "screens/exchange/BuyLeftDollsLayer.h"
#include "screens/exchange/ExchangeShowLayer.h"
#include "support/GameTest.h"

namespace {

constexpr int kUnsoldDoll = 81001;

class Exchange : public GameTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(Play("wait 1"));
        Player().setCollectGuide(1);
    }

    // Makes a recipe from a JSON record; {"dolls":{"80001":2}} asks for two of the first doll.
    static ExchangeBase* Recipe(int id, const std::string& record) {
        return ExchangeBase::New(MRJson::Decode(record), id);
    }

    ExchangeShowLayer* Show(ExchangeBase* recipe) {
        ExchangeShowLayer* screen = ExchangeShowLayer::New(recipe, playtest::FishingScene(), true);
        gOpenScreen(playtest::FishingScene(), screen);
        // Lets the opening finish before a test looks for buttons.
        stage.Wait(1.2);
        return screen;
    }

    // The purchase screen takes its recipe from the screen below, so that one is opened first. The
    // missing dolls are passed in and need not match the recipe's own list.
    BuyLeftDollsLayer* Offer(const DollCounts& missing, int cash) {
        const ExchangeShowLayer* below = Show(ExchangeBase::NewCannon());
        Player().setCashNum(cash);
        auto* screen = BuyLeftDollsLayer::New(below->getBase(), missing, playtest::FishingScene());
        gOpenScreen(playtest::FishingScene(), screen);
        return screen;
    }

    // The picture is a child of the button, and the callbacks expect the button itself.
    static Node* ButtonOf(const std::string& picture) { return playtest::FindPicture(picture).at(0)->getParent(); }
};

TEST_F(Exchange, LooksAgainAtTheMomentOfThePress) {
    // Each change takes away one reason why the trade was allowed when the screen opened: a doll
    // is gone, the recipe is locked until level 2, or the cannon is already owned.
    const std::function<void(ExchangeBase*)> changes[] = {
        [](ExchangeBase*) { Player().RemoveDoll(kFirstDoll, 1); },
        [](ExchangeBase* recipe) { recipe->Init(MRJson::Decode(R"({"lockLevel":2})")); },
        [](ExchangeBase*) { Player().AddTool(kIceCannonItem, 1); },
    };
    for (const auto& change : changes) {
        // Brings the dolls back to exactly two; after the first change one is added, otherwise
        // none.
        Player().AddDoll(kFirstDoll, 2 - Player().GetCollectedDollNum(kFirstDoll));
        ExchangeShowLayer* screen = Show(Recipe(kIceCannonItem, R"({"dolls":{"80001":2}})"));
        Node* button = ButtonOf("exchange_btn_en.png");
        change(screen->getBase());
        // Copied after the change and before the press, so only the press itself can make a
        // difference.
        const auto dolls = Player().getDollMap();
        const auto items = Player().getCollectTool();

        screen->ButtonCallback(button);
        EXPECT_EQ(Player().getDollMap(), dolls);
        EXPECT_EQ(Player().getCollectTool(), items);
        ASSERT_TRUE(Play("expect top ExchangeShowLayer \n back"));
    }
}

TEST_F(Exchange, TwoPressesInOneFrameGrantOnce) {
    // Four dolls would pay for two trades, so the second press cannot fail merely for lack of
    // dolls.
    Player().AddDoll(kFirstDoll, 4);
    ExchangeShowLayer* screen = Show(Recipe(90001, R"({"dolls":{"80001":2}})"));
    Node* button = ButtonOf("exchange_btn_en.png");
    screen->ButtonCallback(button);
    screen->ButtonCallback(button);
    EXPECT_TRUE(Play("expect tools {\"90001\":1} \n expect dolls {\"80001\":2}"));
}

TEST_F(Exchange, ATrophyWaitsForItsLevelAndCostsMoreEachTime) {
    Player().AddDoll(kFirstDoll, 7);
    ASSERT_TRUE(
        Play("press duihuan.png \n wait 1 \n press page_right.png \n wait 1 \n press page_right.png \n wait 1"));
    // Below the needed level the trophy can be opened but offers no exchange button.
    ASSERT_TRUE(Play("press collect_91001.png \n expect not picture exchange_btn_en.png \n back \n wait 1"));

    while (Player().getLevel() < 5) Player().SetExp(Player().getTotalExp());
    const std::string trade = "press collect_91001.png \n press exchange_btn_en.png \n wait 0.5 \n back \n wait 0.5 \n";
    // The price climbs by three: of seven dolls the first trade takes 2 and leaves 5, the second
    // takes those 5, and the third would need 8.
    ASSERT_TRUE(Play(trade + "expect dolls {\"80001\":5} \n expect picture exchange_view_exchange_btn_en.png"));
    ASSERT_TRUE(Play(trade + "expect dolls {} \n expect tools {\"91001\":2}"));
    EXPECT_TRUE(
        Play("expect not picture exchange_view_exchange_btn_en.png \n press collect_91001.png \n expect text /8"));
}

TEST_F(Exchange, ADollThatIsNotSoldIsNeitherGivenNorReported) {
    // The two sold dolls cost 5 each and use up the 10 cash. The third doll is neither charged for
    // nor handed over.
    Offer({{kFirstDoll, 2}, {kUnsoldDoll, 1}}, 10);
    ASSERT_TRUE(Play("press BuyAllDolls_buy_en.png \n expect cash 0 \n expect dolls {\"80001\":2} \n back"));

    Player().AddDoll(kUnsoldDoll, 1);
    Show(Recipe(90001, R"({"dolls":{"81001":1}})"));
    // Pressing the doll opens no offer, yet a doll of this kind that the player already has still
    // pays for the trade.
    ASSERT_TRUE(Play("press exchange_item_bg.png \n expect top ExchangeShowLayer \n press exchange_btn_en.png"));
    EXPECT_TRUE(Play("expect tools {\"90001\":1} \n expect not sent Analytics_use"));
}

TEST_F(Exchange, MissingDollsNeedTheWholePriceHoweverLarge) {
    // Two dolls cost 10, so 9 is one short. The three steps back close the popup, the offer and
    // the recipe.
    Offer({{kFirstDoll, 2}}, 9);
    ASSERT_TRUE(Play("press BuyAllDolls_buy_en.png \n expect top PopupLayer \n expect cash 9 \n repeat 3 back"));

    // The full price is 4294967300. Had it wrapped round to 4, the 100 cash would have covered it.
    Offer({{kFirstDoll, 858993460}}, 100);  // at 5 each they cost 4 in 32 bits
    EXPECT_TRUE(Play("press BuyAllDolls_buy_en.png \n expect top PopupLayer \n expect cash 100 \n expect dolls {}"));
}

TEST_F(Exchange, TwoPressesInOneFrameBuyOnce) {
    // The cash would pay for ten such purchases, so only the handling of the first press can stop
    // the second.
    BuyLeftDollsLayer* screen = Offer({{kFirstDoll, 2}}, 100);
    Node* button = ButtonOf("BuyAllDolls_buy_en.png");
    screen->ButtonCallBack(button);
    screen->ButtonCallBack(button);
    EXPECT_TRUE(Play("expect cash 90 \n expect dolls {\"80001\":2}"));
}

TEST_F(Exchange, TheSceneStaysCoveredWhenAShopAboveTheRecipeCloses) {
    Offer({{kFirstDoll, 1}}, 0);
    ASSERT_TRUE(Play("press BuyAllDolls_buy_en.png \n press popup_ok.png"));
    ASSERT_TRUE(Play("expect top MallLayer \n back"));
    // The recipe is still open beneath the closed shop, so the flag must not be reset by the shop
    // alone.
    EXPECT_TRUE(Player().getInOtherLayer());
}

}  // namespace
