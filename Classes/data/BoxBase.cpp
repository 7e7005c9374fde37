/*
 * Turns one record of the box table into a box with its cost, its possible gifts and dolls, and
 * the summed weight of each list. New creates the object and hands the record to Init, which gives
 * up on a null record before it reads anything.
 */
#include "data/BoxBase.h"

#include "base/Log.h"
#include "mirel/Check.h"
#include "mirel/MRJson.h"
#include "mirel/Nearest.h"

namespace {

// Adds up in double, so that large weights cannot overflow an int on the way; just the total is
// converted. An empty list gives 0.
template <class Item>
int TotalWeight(const std::vector<Item>& items) {
    double total = 0;
    for (const Item& item : items) total += item.percent;
    return Nearest<int>(total);
}

}  // namespace

BoxBase* BoxBase::New(MRJson* record, int id) {
    auto* box = Create<BoxBase>(id);
    return box->Init(record) ? box : nullptr;
}

// The lists are appended to and not cleared, so run this once per box.
bool BoxBase::Init(MRJson* record) {
    if (!MR_CHECK(record)) return false;

    cost_ = record->GetInt32("cost");
    if (const MRJson* gifts = record->Get("gifts")) {
        for (MRJson* entry : gifts->Elements()) giftItems_.push_back(ParserGiftItem(entry));
    }
    if (const MRJson* dolls = record->Get("dolls")) {
        for (MRJson* entry : dolls->Elements()) dollItems_.push_back(ParserDollItem(entry));
    }
    // The sums need the full lists, so they come after both loops. Weights 30 and 50 give 80.
    giftPercent_ = TotalWeight(giftItems_);
    dollPercent_ = TotalWeight(dollItems_);
    return true;
}

// A null entry is logged and becomes an item of zeros, which still takes a place in the list but
// adds nothing to its weight.
_GiftItem BoxBase::ParserGiftItem(MRJson* entry) {
    if (entry) return {entry->GetInt32("id"), entry->GetInt32("percent"), entry->GetInt32("type")};
    LogError("BoxBase::ParserGiftItem():json is null");
    return {};
}

_DollItem BoxBase::ParserDollItem(MRJson* entry) {
    if (entry) return {entry->GetInt32("id"), entry->GetInt32("percent")};
    LogError("BoxBase::ParserDollItem():json is null");
    return {};
}
