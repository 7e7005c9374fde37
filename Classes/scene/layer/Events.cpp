// What the scene does about the events that it hears.
#include "core/EventManager.h"
#include "hud/GameUI.h"
#include "hud/PlayFlow.h"
#include "hud/diary/DiaryLayer.h"
#include "hud/gifts/GiftLayer.h"
#include "hud/gifts/UpdateBonus.h"
#include "mirel/JavaBridge.h"
#include "mirel/MRJson.h"
#include "scene/GameLayer.h"
#include "scene/Rules.h"
#include "screens/exchange/ExchangeLayer.h"
#include "screens/invitation/InvitationExchange.h"
#include "screens/shop/MallLayer.h"
#include "widgets/Shorthand.h"

namespace {

// Routes the events that the scene hears to its own methods, to the hud or to a new screen.
// `EventCallback` unpacks the event once, takes its payload as JSON where it is of that type, and
// switches on the event's type. Page jumps go through `JumpToPage`, which splits an address into
// page and query and opens the screen by way of `AnnounceScreen` or `OpenInvitationPage`. Both can
// hide the hud's bar, and `WatchScreens` sees to its return once the last screen has closed.
constexpr float kAdSeconds = 20;

/// The shop that a query such as "from=mail&index=3" asks for; null when it has no index.
MallLayer* NewShopFor(GameLayer* scene, const std::string& query) {
    // Everything after the key goes to `mrToInt`. In "from=mail&index=3" the key starts at 10, so
    // the text from 16 on, "3", picks the cash page. An index of 1 picks the doll page, and 2 or
    // another number the gold page.
    const std::string key = "index=";
    const std::size_t found = query.find(key);
    if (found == std::string::npos) return nullptr;
    const int index = mrToInt(query.substr(found + key.size()));
    return MallLayer::New(scene, index == 1 ? kMallPageDoll : index == 3 ? kMallPageCash : kMallPageGold);
}

}  // namespace

void GameLayer::EventCallback(Object* object) {
    const auto* event = dynamic_cast<Event*>(object);
    if (!event) return;
    const EventType type = event->getType();
    // Null when the event carries no object or one of another type, so the cases that use it test
    // it first.
    auto* json = dynamic_cast<MRJson*>(event->getObjValue());

    switch (type) {
        case kEventLevelUp:
            if (HasLevelForAds() && !adsShown_) ScheduleOnce(&GameLayer::ShowAds, kSecondsBetweenAds);
            break;
        case kEventShowAdsOk: ScheduleOnce(&GameLayer::HideAds, kAdSeconds); break;
        case kEventGoldChanged: HandleGoldChange(); break;
        case kEventCashChanged: UpdateCashNum(); break;
        case kEventHideBar: hud_->HideBar(); break;
        case kEventShowBar: hud_->ShowBar(); break;
        case kEventSwitchLoaded: hud_->SetFreeBtnVisible(gStatic->getFreeCash()); break;
        case kEventEnterForeground: CheckBackgroundGold(autoGold_.lastGrantMs); break;
        case kEventPrintScreenOpened:
        case kEventPrintScreenClosed:
            // Both events land here: the node goes out of sight on opening and comes back on
            // closing.
            if (Node* shy = getChildByTag(kHiddenFromPhotoTag)) shy->setVisible(type == kEventPrintScreenClosed);
            break;
        case kEventAddAward:
            if (json) gOpenScreen(this, GiftLayer::New(json));
            break;
        case kEventJumpPage:
            if (MRJson* address = json ? json->Get(0) : nullptr) JumpToPage(address->GetString());
            break;
        case kEventSMSAddCash:
        case kEventAddFreeCash:
            gOpenScreen(this, UpdateBonus::New(event->getIntValue(), hud_, Player().getInOtherLayer(),
                                               type == kEventSMSAddCash ? kBonusBoughtCash : kBonusFreeCash));
            break;
        // The `false` keeps this gold out of the catch total, and it earns no experience or power.
        case kEventAddGold: AddMoney(getCentre(), static_cast<float>(event->getIntValue()), false, 1); break;
        default: break;
    }
}

void GameLayer::UpdateCashNum() { hud_->UpdateCashNum(); }

void GameLayer::HandleGoldChange() {
    CheckNeedAutoAddMoney();
    UnlockTimesByGold();

    // Read after the two calls above, so that whatever they change is in the number shown.
    const int gold = gWholeGold();
    hud_->UpdateValue(gold);
    hud_->ShowBoxLight(gold < kLowGold);
    if (gold < kBrokeGold) {
        Player().setBuffOccurtimes(0);
        hud_->ShowMallBubble();
    } else {
        hud_->RemoveMallBubble();
    }
    hud_->UpdateLotGoldPos();
}

/// `address` is "page" or "page?query".
void GameLayer::JumpToPage(const std::string& address) {
    const auto pieces = mrSplit(address, "?");
    const std::string& page = pieces.front();
    if (page == "shop") {
        // Without a query, or with one that has no index, no shop opens, yet `kEventStartGame` is
        // still posted below.
        if (pieces.size() > 1) AnnounceScreen(NewShopFor(this, pieces[1]));
    } else if (page == "diary") {
        AnnounceScreen(DiaryLayer::New(hud_, this));
    } else if (page == "collect") {
        OpenExchangePage();
    } else if (page == "social") {
        OpenInvitationPage();
    } else {
        // This page and unknown ones leave early, so `kEventStartGame` is not posted for them.
        if (page == "adswall") mrCallJavaSimple("ShowAppList");
        return;
    }
    Events().Post(kEventStartGame);
}

void GameLayer::OpenExchangePage() { AnnounceScreen(ExchangeLayer::New(this)); }

void GameLayer::OpenInvitationPage() {
    if (gOpenScreen(this, InvitationExchange::New(hud_, true))) hud_->HideBar();
}

void GameLayer::AnnounceScreen(Node* screen) {
    // `NewShopFor` may give null; then there is no sound and the bar stays where it is.
    if (!screen) return;
    gPlayEffect("push_button.mp3");
    gOpenScreen(this, screen);
    hud_->HideBar();
}
