/*
 * Holds the common steps of a sale for cash: work out the price, take it, send the player to the
 * cash page when it is too much, and report the deal. gPayCash has to succeed before goods are
 * handed over.
 */
#include "screens/shop/Checkout.h"

#include <utility>

#include "core/HSStatic.h"
#include "data/SceneData.h"
#include "hud/PlayFlow.h"
#include "mirel/JavaBridge.h"
#include "mirel/MRJson.h"
#include "scene/GameLayer.h"
#include "screens/shop/MallLayer.h"
#include "widgets/PopupLayer.h"

// One factor is widened before multiplying, so 1570 times 2000000 gives 3140000000, which an int
// could not hold.
std::int64_t gPriceOf(const MallItem& offer, int count) { return std::int64_t{offer.getCash()} * count; }

bool gPayCash(std::int64_t price) {
    const int cash = Player().getCashNum();
    // A negative price would add cash. Past this check the price lies between 0 and the cash held,
    // so the cast below loses nothing.
    if (price < 0 || price > cash) return false;
    Player().setCashNum(cash - static_cast<int>(price));
    return true;
}

void gShowLackOfCash(Node* screen, std::function<void()> onOk) {
    PopupLayer* message = PopupLayer::New(Text("not enough cash"), true, true, nullptr);
    if (gOpenScreen(screen->getParent(), message)) message->SetOkCallback(screen, std::move(onOk));
}

MallLayer* gOpenCashPage(GameLayer* scene) {
    MallLayer* shop = MallLayer::New(scene, kMallPageCash);
    gOpenScreen(scene, shop);
    return shop;
}

void gReportOffer(const char* command, const MallItem& offer, int count) {
    // The last figure is the price of one piece, not the total.
    mrCallJavaSimple(command, MRJson::ArrayOf(offer.getIcon(), count, offer.getCash())->ToString());
}
