/*
 * Builds one tile of the shop and answers its tap. Init makes the button, which gives the tile its
 * size, and then adds goods, price, badge and corner according to the kind of offer. A tap sends a
 * product code to the host for cash and addons, or opens a PurchaseLayer for gold and dolls. The
 * loading flag kept by Player() is shared by the tiles and holds back further taps while it is
 * set.
 */
#include "screens/shop/MallItemNode.h"

#include "base/Log.h"
#include "core/EventManager.h"
#include "data/SceneData.h"
#include "hud/PlayFlow.h"
#include "mirel/Check.h"
#include "mirel/JavaBridge.h"
#include "mirel/MRJson.h"
#include "screens/shop/MallLayer.h"
#include "screens/shop/PurchaseLayer.h"
#include "screens/shop/ShopPieces.h"
#include "widgets/Grid.h"
#include "widgets/Shorthand.h"

namespace {

constexpr Size kTileDrawing{192, 250};
constexpr int kButtonTag = 100000;
constexpr int kCornerZ = 1;
constexpr float kPriceFontSize = 24;
constexpr Color kOwnedColor{99, 42, 0};
constexpr char kAddonProduct[] = "fish007";

const char* CashProduct(int amount) {
    // The amount is the value of a cash offer in the catalogue. A new cash offer therefore needs
    // its own case here, or the host gets no product code for it.
    switch (amount) {
        case 70: return "fish001";
        case 150: return "fish002";
        case 310: return "fish003";
        case 660: return "fish004";
        case 1570: return "fish005";
        case 10000: return "fish006";
        default: return "";
    }
}

std::string CornerPicture(const std::string& word) {
    if (word == "bought") return Localized("mall_buyed_corner");
    const std::string stem = "mall_" + word + "_corner";
    // Two of the words have a picture for each language, the rest a single one: "perm" goes
    // through Localized, while "hot" would become mall_hot_corner.png.
    return word == "perm" || word == "promotion" ? Localized(stem) : stem + ".png";
}

}  // namespace

MallItemNode* MallItemNode::New(MallItem* item, MallLayer* shop) {
    auto* tile = Create<MallItemNode>();
    return tile->Init(item, shop) ? tile : nullptr;
}

bool MallItemNode::Init(MallItem* item, MallLayer* shop) {
    if (!item) return mrCheckFailed("mall_item");
    item_ = item;
    shop_ = shop;

    // The tile is one step ahead of the shop and the shelf two, so the shelf is offered a touch
    // before its tiles.
    Button* button = FrameButton("mall_item_bg.png", "mall_item_bg_down.png", shop->getTouchProity() - 1, this,
                                 &MallItemNode::ButtonCallback, kGuarded);
    if (!Put(this, button, {}, kBottomLeft, 0, kButtonTag)) return false;
    // This has to come before AddGoods, because the grids there and the corner below are measured
    // from the tile's size.
    setContentSize(button->getContentSize());

    AddGoods();
    // Free offers show no price, nor do those whose cash price is 0, such as goods paid for in
    // money.
    if (!item->getFree() && item->getCash() > 0) AddCashPrice();
    if (item->getItemType() == kMallItemDoll) UpdateOwnedBadge();
    if (!item->getCorner().empty()) {
        Put(this, Frame(CornerPicture(item->getCorner())), {getWidth(), getHeight() + 12}, kTopRight, kCornerZ);
    }
    return true;
}

void MallItemNode::AddGoods() {
    const Grid grid(this, kTileDrawing);
    const int value = item_->getValue();
    Sprite* icon = Frame(item_->getIcon() + ".png");
    switch (item_->getItemType()) {
        case kMallItemGold:
            Put(this, icon, item_->getFree() ? grid.FromTop(32, 176) : grid.FromTop(12, 206), kBottomLeft);
            // The amount is written on the icon and so moves with it. A value of 50000 still takes
            // 72, and 50001 takes 61.
            if (!item_->getFree()) gWriteGoldAmount(icon, value, value > 50000 ? 61 : 72);
            break;
        case kMallItemDoll:
            if (Put(this, icon, grid.FromTop(17, 176), kBottomLeft)) icon->setScale(0.8f);
            break;
        case kMallItemAddon:
            productCode_ = kAddonProduct;
            Put(this, icon, grid.FromTop(17, 176), kBottomLeft);
            AddMoneyPrice();
            break;
        case kMallItemCash:
            productCode_ = CashProduct(value);
            Put(this, icon, grid.FromTop(42, 161), kBottomLeft);
            AddCashAmount();
            AddMoneyPrice();
            break;
    }
}

void MallItemNode::AddCashAmount() {
    Put(this, Digits(item_->getValue(), "res/ui/font/mall_display_num.png", {18, 24}),
        Grid(this, kTileDrawing).FromTop(kTileDrawing.width / 2 + 42, 161), kTopCentre);
}

void MallItemNode::AddMoneyPrice() {
    const Grid grid(this, kTileDrawing);
    const std::string price = item_->GetIapInfo(item_->getIap());
    // The strip is centred across the tile: at the drawing's own width of 192 it starts at (192 -
    // 155) / 2 = 18.5. Its height of 43 from 10 up puts the middle of the label at 31.5.
    const Rect strip{{(getWidth() - grid.X(155)) / 2, grid.Y(10)}, grid.Box(155, 43)};
    Put(this, SystemLabel(price, kCondensedFont, kPriceFontSize, kWhite, {strip.size.width, 0}), strip.getCentre());
}

void MallItemNode::AddCashPrice() {
    Sprite* gem = Picture("res/ui/mall/mall_cash_icon.png");
    Label* figure = SystemLabel(std::to_string(item_->getCash()), kCondensedFont, kPriceFontSize);
    if (!gem || !figure) return;

    // The box is one gem wider than its contents, which shifts them to the left. With a gem of 30
    // and a figure of 40 the box is 100 wide and centred 30 right of the tile's middle, so the
    // visible part runs from 20 left of that middle to 50 right of it.
    Node* price = Node::New({2 * gem->getWidth() + figure->getWidth(), gem->getHeight()});
    Put(price, gem, {}, kBottomLeft);
    Put(price, figure, {gem->getWidth(), gem->getHeight() / 2}, kMiddleLeft);
    Put(this, price, {getWidth() / 2 + 30, 0}, kBottomCentre);
}

void MallItemNode::UpdateOwnedBadge() {
    const int owned = Player().GetCollectedDollNum(item_->getValue());
    // The badge is made when the first doll is owned and then stays. Later calls only rewrite the
    // figure, so a count that falls back to 0 is shown as 0.
    if (ownedLabel_) {
        ownedLabel_->setText(std::to_string(owned));
        return;
    }
    if (owned <= 0) return;

    Sprite* badge = Put(this, Frame("mall_doll_num_bg.png"), Grid(this, kTileDrawing).FromTop(169, 194), kBottomRight);
    if (!badge) return;
    ownedLabel_ = Put(badge, Digits(owned, "res/ui/exchange/exchange_collect_number.png", {16, 25}),
                      Grid(badge, {64, 40}).FromTop(29.5f, 15.5f));
    if (ownedLabel_) ownedLabel_->setColor(kOwnedColor);
}

void MallItemNode::onEnter() {
    Node::onEnter();
    // Each kind listens to one event at most, and onExit tests the same kinds. A new registration
    // here needs its counterpart there, or the event would reach a tile that has gone.
    if (item_->getItemType() == kMallItemDoll) {
        Events().Register(kEventDollChanged, this, &MallItemNode::EventCallback);
    } else if (item_->getItemType() == kMallItemCash) {
        Events().Register(kEventEnterBackground, this, &MallItemNode::EventCallback);
    }
}

void MallItemNode::onExit() {
    if (item_->getItemType() == kMallItemDoll) {
        Events().Unregister(kEventDollChanged, this);
    } else if (item_->getItemType() == kMallItemCash) {
        Events().Unregister(kEventEnterBackground, this);
        // Once unregistered, the tile no longer hears of the host's screen coming up. The flag is
        // cleared here so that it cannot go on blocking taps after the shop has closed.
        Player().setShowLoading(0);
    }
    Node::onExit();
}

void MallItemNode::EventCallback(Event* event) {
    if (event->getType() == kEventDollChanged) {
        UpdateOwnedBadge();
    } else {
        Player().setShowLoading(0);  // the host's payment screen has come up
    }
}

void MallItemNode::ButtonCallback(Object* /*sender*/) {
    LogInfo(" MallItemNode::ButtonCallback loading=%d", Player().getShowLoading());
    if (Player().getShowLoading() != 0) return;

    switch (item_->getItemType()) {
        case kMallItemCash:
            // A negative value for the offer's product ends the tap before the host is asked.
            if (item_->GetIapValue(item_->getIap()) < 0) break;
            mrCallJavaSimple("BuyCash", MRJson::ArrayOf(item_->getValue(), productCode_)->ToString());
            break;
        case kMallItemAddon: mrCallJavaSimple("BuyAddon", MRJson::ArrayOf(productCode_)->ToString()); break;
        case kMallItemGold:
        case kMallItemDoll: {
            PurchaseLayer* purchase = PurchaseLayer::New(item_, shop_->getGameLayer());
            // The purchase screen gets the shop so that, when cash runs short, it can turn this
            // shop to the cash page.
            if (gOpenScreen(shop_->getParent(), purchase)) purchase->setShop(shop_);
            break;
        }
    }
}
