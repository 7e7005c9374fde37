// The commands that the host sends: payments, gifts, sensor samples and the like.

#include <string_view>
#include <utility>

#include "base/Log.h"
#include "core/EventManager.h"
#include "core/HSStatic.h"
#include "core/HostMailbox.h"
#include "data/ItemIds.h"
#include "data/SceneData.h"
#include "mirel/JavaBridge.h"
#include "mirel/Luck.h"
#include "mirel/MRJson.h"
#include "mirel/Nearest.h"
#include "mirel/Strings.h"

namespace {

constexpr int kFirstGoldPurchase = 500;
constexpr int kLaterGoldPurchase = 250;
constexpr Reward kAddonPack{.gold = 1200, .cash = 150};

constexpr std::string_view kDollWord = "doll_";
constexpr std::string_view kCollectWord = "c_";

constexpr int kLoadingRequested = 2;
constexpr int kMostSmsOrders = 20;

/// The argument as an array of at least that many elements; null when it is not.
const MRJson* Arguments(const std::string& text, int needed) {
    // A longer list passes too, and its extra elements are not read. After a non-null result,
    // callers take the elements below `needed` without asking again.
    const MRJson* list = MRJson::Decode(text);
    return list && list->isArray() && list->Size() >= needed ? list : nullptr;
}

/// Credits a gift, and gives the kind that its popup shows.
std::string CreditAward(const std::string& kind, int count) {
    // The word may stand anywhere in the kind, so the order of the tests below decides when two
    // words fit. The very short "c_" is tested last for that reason: a longer word wins over it.
    const auto mentions = [&kind](std::string_view word) { return kind.find(word) != std::string::npos; };
    if (mentions("coins")) {
        Player().Credit({.gold = count});
    } else if (mentions(kDollWord)) {
        int number = mrToInt(kind.substr(kDollWord.size()));
        // A number of 0 asks for a doll drawn at random. The added 1 keeps the drawn number from
        // being 0 and in step with the numbers a gift can name, which count from 1.
        if (number == 0) number = gDrawBelow(kDollKinds) + 1;
        // With numbers counting from 1, "doll_1" is kFirstDoll itself and "doll_3" is kFirstDoll +
        // 2. The long long literal makes the sum 64 bits wide, so it cannot overflow before the
        // cast.
        const int doll = static_cast<int>(kFirstDoll - 1LL + number);
        Player().AddDoll(doll, count);
        // The popup gets the item's own id, not the gift's number, so it also shows the right doll
        // after a random draw.
        return mrFormat("doll_%d", doll);
    } else if (mentions("cash")) {
        Player().Credit({.cash = count});
    } else if (mentions("cannon")) {
        Player().AddTool(kCannonItem, count);
        return mrFormat("collect_%d", kCannonItem);
    } else if (mentions(sea_king_gift::kKind)) {
        // This gift has fixed contents. The count from the host is not credited here, although
        // AddAward still passes it to the popup.
        Player().Credit(sea_king_gift::kMoney);
        Player().AddDoll(sea_king_gift::kDoll, sea_king_gift::kDollCount);
    } else if (mentions(kCollectWord)) {
        // For example, "c_12" becomes "collect_12", and the player's items stay as they are.
        return "collect_" + kind.substr(kCollectWord.size());  // only shown
    }
    // Money gifts and the sea king gift keep their own kind. A kind that fits no word credits
    // nothing, but it too comes back and is posted.
    return kind;
}

void AddAward(const std::string& argument) {
    const MRJson* award = Arguments(argument, 2);
    if (!award) return;
    const int count = award->Get(1)->GetInt32();
    // The gift is credited here, before the event is posted, so the player has it whether or not a
    // popup is listening.
    const std::string kind = CreditAward(award->Get(0)->GetString(), count);
    Events().Post(kEventAddAward, 0, MRJson::ArrayOf(kind, count, Text("Here is your gift!")));
}

void SaveSmsOrder(MRJson& orders, const std::string& argument) {
    const MRJson* order = Arguments(argument, 1);
    if (!order) return;
    while (orders.Size() >= kMostSmsOrders) orders.Remove(0);
    // The loop above has dropped the oldest orders from the front until at most 19 are left, so
    // the list never grows past 20 here.
    orders.Append(MRJson::NewString(order->Get(0)->GetString()));
}

void DeleteSmsOrders(MRJson& orders, const std::string& argument) {
    const MRJson* settled = Arguments(argument, 1);
    if (!settled) return;
    // Each settled order removes only the first equal entry. An order saved twice must therefore
    // be named twice, and one that is not in the list is passed over.
    for (const std::string& order : settled->ConvertToStringVector()) {
        int position = 0;
        while (position < orders.Size() && orders.Get(position)->GetString() != order) ++position;
        if (position < orders.Size()) orders.Remove(position);
    }
}

}  // namespace

// A host thread may call this, so it touches nothing but the mailbox. The order list needs an
// answer at once and comes from the mailbox's copy; other commands wait for PerformJavaCommand,
// and the empty string says nothing about their outcome.
std::string HSStatic::CallMainThread(const std::string& command, const std::string& argument) {
    if (command == "GetOrderInfo") return HostMailbox::Get().getOrderInfo();
    HostMailbox::Get().Put({command, argument});
    return "";
}

void HSStatic::PerformJavaCommand() {
    // Purchases left over from earlier frames go first, so they keep their place ahead of those
    // that the new commands bring.
    DeliverPurchases();
    bool ranAfterQuitting = false;
    // TakeAll empties the queue, so a command that arrives during this loop waits for the next
    // call, and the mailbox is not locked while commands run.
    for (const auto& [command, argument] : HostMailbox::Get().TakeAll()) {
        // The flag is read before the command runs, so the command that sets quitting_ does not
        // count, only those after it.
        ranAfterQuitting = ranAfterQuitting || quitting_;
        RunCommand(command, argument);
    }
    // The game ends with this frame, and its last save came before what followed the quit.
    if (ranAfterQuitting) SaveData();
}

void HSStatic::RunCommand(const std::string& command, const std::string& argument) {
    // Text that does not parse is posted as a null object, which listeners have to expect, as
    // LogoLayer::EventCallback does.
    const auto forward = [&argument](EventType type) { Events().Post(type, 0, MRJson::Decode(argument)); };

    if (command == "HideBar") {
        LogDebug("HSStatic::PerformJavaCommand HideBar");
        Events().Post(kEventHideBar);
    } else if (command == "ShowBar") {
        Events().Post(kEventShowBar);
    } else if (command == "SensorEventGravity") {
        forward(kEventSensorGravity);
    } else if (command == "UpdateResult") {
        forward(kEventUpdateResult);
    } else if (command == "AddCash") {
        if (const MRJson* cash = Arguments(argument, 1)) {
            // The amount may have a fraction, so the sum is formed in double and converted once.
            // It goes straight to the balance and does not wait for the fishing scene as the
            // purchases below do.
            Player().setCashNum(Nearest<int>(Player().getCashNum() + cash->Get(0)->GetDouble()));
        }
    } else if (command == "AddGold") {
        // The argument is not read: the first purchase brings 500 gold and each later one 250. The
        // flag is spent here, even if the purchase then has to wait for its listener.
        const bool first = Player().getIsFirstBuy() == 0;
        if (first) Player().setIsFirstBuy(1);
        AnnouncePurchase(kEventAddGold, first ? kFirstGoldPurchase : kLaterGoldPurchase);
    } else if (command == "SMSAddCash") {
        if (const MRJson* cash = Arguments(argument, 1)) AnnouncePurchase(kEventSMSAddCash, cash->Get(0)->GetInt32());
    } else if (command == "AddFreeCash") {
        if (const MRJson* cash = Arguments(argument, 1)) AnnouncePurchase(kEventAddFreeCash, cash->Get(0)->GetInt32());
    } else if (command == "ShowAdsOk") {
        Events().Post(kEventShowAdsOk);
    } else if (command == "SaveSetting") {
        SaveSetting();
    } else if (command == "AddAward") {
        AddAward(argument);
    } else if (command == "ShowLoading") {
        Player().setShowLoading(kLoadingRequested);
    } else if (command == "JumpPage") {
        LogDebug("HSStatic::PerformJavaCommand()");
        forward(kEventJumpPage);
    } else if (command == "SaveSMSOrder") {
        SaveSmsOrder(*settings_.smsOrders, argument);
    } else if (command == "QuitGame") {
        QuitGame();
    } else if (command == "DelSMSOrder") {
        DeleteSmsOrders(*settings_.smsOrders, argument);
    } else if (command == "BuyAddonCallback") {
        // The pack is credited directly, 1200 gold and 150 cash, without an event or a wait.
        Player().Credit(kAddonPack);
    }
}

/// These purchases are credited by the fishing scene. Until it listens they wait, promised to the player.
void HSStatic::AnnouncePurchase(EventType event, int amount) {
    const Reward reward = event == kEventAddGold ? Reward{.gold = amount} : Reward{.cash = amount};
    // The ticket ties the waiting purchase to its promise, and DeliverPurchases needs it to
    // withdraw that promise again.
    purchases_.push_back({event, amount, Player().Promise(reward)});
    DeliverPurchases();
}

void HSStatic::DeliverPurchases() {
    // Purchases leave strictly in order: one whose event has no listener yet holds back those
    // behind it, even if theirs have one.
    while (!purchases_.empty() && Events().HasListener(purchases_.front().event)) {
        // This is a copy because the erase below ends the life of the element. The purchase is out
        // of the list before its event is posted, so a listener that leads back here cannot
        // deliver it twice.
        const Purchase purchase = purchases_.front();
        purchases_.erase(purchases_.begin());
        // The promise has to end before the listener credits the amount, or the purchase would
        // stand both as promised and as paid.
        Player().Withdraw(purchase.ticket);
        Events().Post(purchase.event, purchase.amount);
    }
}

/// What the host sent during the last frames may have been paid for, and no later frame will run it.
void HSStatic::SettleLastCommands() {
    // With nothing waiting there is nothing new to save. A purchase without a listener counts as
    // waiting, so it gets one more try below.
    if (HostMailbox::Get().isEmpty() && purchases_.empty()) return;
    PerformJavaCommand();
    SaveData();
}

void HSStatic::RequestRedeemCode(const std::string& code) {
    mrCallJavaSimple("RequestRedeem", MRJson::ArrayOf(code)->ToString());
}
