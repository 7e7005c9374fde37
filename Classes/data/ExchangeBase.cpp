/*
 * Builds exchange recipes in two ways: from an id alone, with the price worked out here, or from a
 * record of the exchange file. The id form asks the player for the number of items held and posts
 * an event when done. It can run again on the same recipe, because each price is assigned under
 * its doll's key and replaces the old one.
 */
#include "data/ExchangeBase.h"

#include "base/Log.h"
#include "core/EventManager.h"
#include "core/HSStatic.h"
#include "data/ItemIds.h"
#include "data/SceneData.h"
#include "mirel/MRJson.h"
#include "mirel/Nearest.h"
#include "mirel/Strings.h"

namespace {

// Doll 80008 stands in this list and in the next, so both recipes ask for one.
constexpr int kTorpedoDolls[] = {80001, 80003, 80005, 80006, 80008, 80009, 80011};
constexpr int kIceCannonDolls[] = {80002, 80004, 80007, 80008, 80010};

// A doll's own item: the first unlocks at level 5 and each further one a level later.
constexpr int kLevelBeforeDollItems = 4;
// The price of a doll's own item is 2 with none held, 5 with one and 8 with two.
constexpr int kFirstPrice = 2;
constexpr int kPriceRise = 3;

}  // namespace

ExchangeBase* ExchangeBase::New(int id) {
    auto* recipe = Create<ExchangeBase>(id);
    return recipe->Init() ? recipe : nullptr;
}

ExchangeBase* ExchangeBase::NewCannon() { return New(kCannonItem); }

ExchangeBase* ExchangeBase::New(MRJson* record, int id) {
    auto* recipe = Create<ExchangeBase>(id);
    return recipe->Init(record) ? recipe : nullptr;
}

bool ExchangeBase::Init() {
    // The exact ids are tested first because 100000 and 110000 also lie above kFirstDollItem and
    // would otherwise be taken for a doll's own item.
    if (id_ == kCannonItem) {
        for (int doll = kFirstDoll; doll <= kLastDoll; ++doll) dolls_[doll] = 1;
    } else if (id_ == kTorpedoItem) {
        for (int doll : kTorpedoDolls) dolls_[doll] = 1;
    } else if (id_ == kIceCannonItem) {
        for (int doll : kIceCannonDolls) dolls_[doll] = 1;
    } else if (id_ >= kFirstDollItem) {
        // Item 91003 unlocks at level 3 + 4 = 7 and is paid for with doll 91003 - 91001 + 80001 =
        // 80003.
        levelLock_ = id_ % 100 + kLevelBeforeDollItems;
        // Worked out in double, since three times a very large count would overflow an int.
        const double price = kFirstPrice + kPriceRise * static_cast<double>(Player().GetCollectedToolNum(id_));
        dolls_[id_ - kFirstDollItem + kFirstDoll] = Nearest<int>(price);  // a damaged save may hold any count
    }
    // Posted after the price is set, and also for an id that matched no branch and has no price.
    Events().Post(kEventExchangeInit, id_);
    return true;
}

bool ExchangeBase::Init(MRJson* record) {
    if (!record) {
        LogError("ExchangeBase::Init():json is null");
        return false;
    }
    color_ = record->GetString("color");
    levelLock_ = record->GetInt32("lockLevel");
    if (const MRJson* bonus = record->Get("function")) {
        function_ = bonus->GetString("key");
        value_ = bonus->GetInt32("val");
        max_ = bonus->GetInt32("max");
    }
    if (const MRJson* price = record->Get("dolls")) {
        for (const auto& [doll, count] : price->Members()) dolls_[mrToInt(doll)] = count->GetInt32();
    }
    return true;
}
