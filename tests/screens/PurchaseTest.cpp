/*
 * Opens the purchase screen over the fishing scene with a chosen item and cash balance, then
 * checks what a press on the buy button takes and gives. Each test sets up its sale through Offer,
 * directly or by OfferDoll, and the fixture holds the item for as long as the sale is tested.
 */
#include "data/MallData.h"
#include "hud/PlayFlow.h"
#include "mirel/MRJson.h"
#include "nodes/Sprite.h"
#include "scene/GameLayer.h"
#include "screens/shop/MallLayer.h"
#include "screens/shop/PurchaseLayer.h"
#include "support/GameTest.h"

namespace {

class Purchase : public GameTest {
protected:
    void SetUp() override { ASSERT_TRUE(Play("wait 1")); }

    // Sets the cash before the screen is built, and waits so that the opening has time to run
    // before a test presses anything. A second call replaces the held item.
    PurchaseLayer* Offer(MallItemType type, const std::string& record, int cash) {
        Player().setCashNum(cash);
        offer_ = MallItem::New(MRJson::Decode(record), type);
        PurchaseLayer* screen = PurchaseLayer::New(offer_, playtest::FishingScene());
        gOpenScreen(playtest::FishingScene(), screen);
        stage.Wait(1.2);
        return screen;
    }

    PurchaseLayer* OfferDoll(int price, int cash) {
        return Offer(kMallItemDoll, R"({"icon":"doll_80001","val":80001,"cash":)" + std::to_string(price) + "}", cash);
    }

    // The amount starts at one, so two presses on add make it three before the buy.
    static constexpr char kBuyThree[] =
        "press mall_buy_add.png \n press mall_buy_add.png \n press mall_buy_btn_en.png \n";

private:
    Retained<MallItem> offer_;
};

TEST_F(Purchase, NeedsTheWholePriceAndNoMore) {
    // Three dolls at 10 cost 30, so 29 is one short.
    OfferDoll(10, 29);
    ASSERT_TRUE(Play(kBuyThree));
    ASSERT_TRUE(Play("expect top PopupLayer \n expect cash 29 \n expect dolls {} \n expect not sent Analytics_buy"));

    // The amount of three outlasts the popup that back closes, so a single press now buys all
    // three.
    Player().setCashNum(30);
    EXPECT_TRUE(Play("back \n press mall_buy_btn_en.png \n expect cash 0 \n expect dolls {\"80001\":3}"));
}

TEST_F(Purchase, AHugeTotalDoesNotWrapRoundToABargain) {
    OfferDoll(1431655766, 100);  // three of them cost 2 in 32 bits
    ASSERT_TRUE(Play(kBuyThree));
    EXPECT_TRUE(Play("expect text 4294967298 \n expect top PopupLayer \n expect cash 100 \n expect dolls {}"));
}

TEST_F(Purchase, TwoPressesInOneFrameBuyOnce) {
    PurchaseLayer* screen = Offer(kMallItemGold, R"({"icon":"mall_gold_1","val":10000,"cash":10})", 100);
    const float gold = Player().getGoldNum();
    // The callback takes the button, which is the parent of the picture found. Calling it directly
    // twice leaves no frame in between in which the screen could close.
    Node* buy = playtest::FindPicture("mall_buy_btn_en.png").at(0)->getParent();
    screen->ButtonCallback(buy);
    screen->ButtonCallback(buy);

    EXPECT_EQ(Player().getCashNum(), 90);
    EXPECT_EQ(Player().getGoldNum(), gold + 10000);
    EXPECT_EQ(Player().getBuffOccurtimes(), -5);
}

TEST_F(Purchase, OpensANewShopWhenItsOwnHasClosed) {
    // Held here so that its page can still be read after ClickBack has closed it. It stays on the
    // doll page, which shows that the cash page seen at the end belongs to another shop.
    const Retained<MallLayer> shop = MallLayer::New(playtest::FishingScene(), kMallPageDoll);
    gOpenScreen(playtest::FishingScene(), shop);
    OfferDoll(10, 0)->setShop(shop);
    shop->ClickBack();

    ASSERT_TRUE(Play("press mall_buy_btn_en.png \n press popup_ok.png"));
    EXPECT_THAT(playtest::LayerNames(), testing::ElementsAre("GameLayer", "PurchaseLayer", "MallLayer"));
    EXPECT_TRUE(Play("expect picture mall_cash_btn_down_en.png"));
    EXPECT_EQ(shop->getCurPageType(), kMallPageDoll);
}

TEST_F(Purchase, APermanentDollIsNotSoldForCash) {
    // The record has no cash price, so 100 cash must not buy the doll.
    Offer(kMallItemDoll, R"({"icon":"doll_81001","val":81001,"type":"perm","iap":"doll_81001"})", 100);
    EXPECT_TRUE(Play("expect text $ 12 \n press mall_buy_btn_en.png \n expect dolls {} \n expect missing []"));
}

}  // namespace
