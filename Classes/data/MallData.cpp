/*
 * Loads the shop's catalogue into four lists and works out what an offer costs in money.
 * MallData::Init picks the list by the type word of each group, and MallItem::Init reads the
 * single offers, with defaults for absent members. A price in the offer itself goes before the
 * built-in one of its product id.
 */
#include "data/MallData.h"

#include <optional>

#include "base/Log.h"
#include "mirel/GameDataFile.h"
#include "mirel/MRJson.h"
#include "mirel/Nearest.h"
#include "mirel/Strings.h"

namespace {

// Keep the text and the number in step: GetIapInfo shows the one and GetIapValue returns the
// other.
struct Product {
    const char* id;
    const char* priceText;
    int price;
};

/// What the host charges where the catalogue names no price.
constexpr Product kProducts[] = {
    {"cash_7", "$ 6", 6},       {"cash_37", "$ 30", 30},    {"cash_58", "$ 45", 45},    {"cash_151", "$ 113", 113},
    {"cash_459", "$ 328", 328}, {"cash_983", "$ 648", 648}, {"doll_81001", "$ 12", 12}, {"cash_2", "$2", 2},
};

// An unknown id gives empty texts and price 0, so callers can read the fields without a test.
Product FindProduct(const std::string& id) {
    for (const Product& product : kProducts) {
        if (id == product.id) return product;
    }
    return {"", "", 0};
}

// An unknown word gives no value rather than some default list, and MallData::Init then skips the
// whole group.
std::optional<MallItemType> ListNamed(const std::string& word) {
    if (word == "gold") return kMallItemGold;
    if (word == "doll") return kMallItemDoll;
    if (word == "addon") return kMallItemAddon;
    if (word == "cash") return kMallItemCash;
    return std::nullopt;
}

}  // namespace

MallItem* MallItem::New(MRJson* record, MallItemType itemType) {
    auto* item = Create<MallItem>(itemType);
    return item->Init(record) ? item : nullptr;
}

bool MallItem::Init(MRJson* record) {
    if (!MR_CHECK(record)) return false;

    // Both helpers test for the member first, so an absent one gives an empty text or 0.
    const auto text = [record](const char* key) { return record->Get(key) ? record->GetString(key) : ""; };
    const auto integer = [record](const char* key) { return record->Get(key) ? record->GetInt32(key) : 0; };
    offer_.icon = text("icon");
    // Free unless the member is absent or false.
    offer_.free = record->Get("isFree") && !record->IsFalse("isFree");
    offer_.corner = text("corner");
    offer_.type = text("type");
    offer_.iap = text("iap");
    offer_.cash = integer("cash");
    offer_.value = integer("val");
    offer_.max = integer("max");
    offer_.rmb = record->Get("RMB") ? record->GetFloat32("RMB") : 0;
    return true;
}

// An offer priced at 6 shows "$ 6.00"; without a price of its own, product "cash_7" shows "$ 6"
// from the table.
std::string MallItem::GetIapInfo(const std::string& productId) const {
    return offer_.rmb != 0 ? mrFormat("$ %.2f", offer_.rmb) : FindProduct(productId).priceText;
}

int MallItem::GetIapValue(const std::string& productId) const {
    return offer_.rmb != 0 ? Nearest<int>(offer_.rmb) : FindProduct(productId).price;
}

MallData* MallData::New() {
    auto* catalogue = Create<MallData>();
    return catalogue->Init() ? catalogue : nullptr;
}

bool MallData::Init() {
    const MRJson* document = gGetJSFile(kFile);
    if (!document) {
        LogError("MallData::Init():json is null");
        return false;
    }
    const MRJson* groups = document->Get("info");
    // A catalogue without groups still counts as loaded, with four empty lists.
    if (!groups) return true;

    for (const MRJson* group : groups->Elements()) {
        const MRJson* items = group->Get("items");
        const auto type = ListNamed(group->GetString("type"));
        if (!items || !type) continue;
        // The enum value is the index into lists_, so the types must run from 0 up to
        // kMallItemCash without gaps.
        for (MRJson* item : items->Elements()) lists_[*type].addObject(MallItem::New(item, *type));
    }
    return true;
}

// In the doll list an offer's value is the doll's id. The first match in file order wins.
MallItem* MallData::GetDollItem(int dollId) const {
    for (MallItem* item : getDollList()) {
        if (item->getValue() == dollId) return item;
    }
    return nullptr;
}
