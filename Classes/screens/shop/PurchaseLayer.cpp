/*
 * Sells gold or dolls for cash. The buttons change count_ or start Buy, which takes the payment,
 * grants the goods, reports the sale and closes, in that order. When cash is short the player is
 * led to the cash page, in the shop that opened this screen or in a new one.
 */
#include "screens/shop/PurchaseLayer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/SceneData.h"
#include "mirel/Check.h"
#include "scene/GameLayer.h"
#include "screens/shop/Checkout.h"
#include "screens/shop/MallLayer.h"
#include "widgets/Shorthand.h"

namespace {

/// Bought gold winds the count of catch-rate buffs back, and so brings more of them.
int BuffCountAfterBuying(int gold) { return static_cast<int>(-1 - 2.5 * std::pow(std::max(gold, 0), 0.35) / 15); }

}  // namespace

PurchaseLayer* PurchaseLayer::New(MallItem* item, GameLayer* scene) {
    return Open(Create<PurchaseLayer>(item, scene), kKeepPrevious);
}

bool PurchaseLayer::Init() {
    BaseLayer::Init(kMask, kSwallowTouches, kDesignSized);
    return MR_CHECK(item_) && AddContents();
}

int PurchaseLayer::getItemId() const { return item_->getItemType() == kMallItemDoll ? item_->getValue() : 0; }

void PurchaseLayer::setShop(MallLayer* shop) { shop_ = shop; }

bool PurchaseLayer::isPermanentDoll() const {
    return item_->getItemType() == kMallItemDoll && item_->getType() == "perm";
}

std::int64_t PurchaseLayer::getTotalPrice() const { return gPriceOf(*item_, count_); }

void PurchaseLayer::ButtonCallback(Node* sender) {
    switch (sender->getTag()) {
        case kCloseTag: QuitCallback(); break;
        case kBuyTag: Buy(); break;
        case kMoreTag:
            // The count stays between 1 and the largest int, so neither step can overflow or reach
            // 0.
            if (count_ < std::numeric_limits<int>::max()) setCount(count_ + 1);
            break;
        case kFewerTag:
            if (count_ > 1) setCount(count_ - 1);
            break;
        default: break;
    }
}

void PurchaseLayer::setCount(int count) {
    count_ = count;
    if (countLabel_) countLabel_->setText(std::to_string(count_));
    if (totalLabel_) totalLabel_->setText(std::to_string(getTotalPrice()));
}

void PurchaseLayer::Buy() {
    // The layer may still get a tap while it closes, and bought_ keeps that from charging twice.
    // Permanent dolls are not sold for cash here.
    if (bought_ || isPermanentDoll()) return;
    if (!gPayCash(getTotalPrice())) {
        gShowLackOfCash(this, [this] { LackCashCallback(nullptr); });
        return;
    }
    // Set only after the payment went through, so a player who was short of cash can try again on
    // the same screen.
    bought_ = true;
    GrantGoods();
    gReportOffer("Analytics_buy", *item_, count_);
    QuitCallback();
}

void PurchaseLayer::GrantGoods() {
    const int value = item_->getValue();
    if (item_->getItemType() == kMallItemGold) {
        Player().setGoldNum(Player().getGoldNum() + static_cast<float>(value));
        scene_->DelayBeginBuff();
        // For 10000 gold the power is about 25.1, which gives -1 - 4.19 = -5.19 and is cut to -5.
        // Even 0 gold sets the count to -1.
        Player().setBuffOccurtimes(BuffCountAfterBuying(value));
    } else {
        Player().AddDoll(value, count_);
        if (!Player().getDollGuide()) scene_->ShowDollTutorial();
    }
}

void PurchaseLayer::LackCashCallback(Object* /*argument*/) {
    // A shop that has just closed lives on until the end of the frame.
    if (shop_ && shop_->isRunning()) {
        shop_->ShowPage(kMallPageCash);
    } else {
        // The new shop is remembered, so the next lack of cash turns its page while it is running
        // instead of opening another.
        shop_ = gOpenCashPage(scene_);
    }
}
