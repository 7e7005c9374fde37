#include "data/BoxBase.h"

#include "base/Log.h"
#include "mirel/Check.h"
#include "mirel/MRJson.h"

BoxBase* BoxBase::New(MRJson* record, int id) {
    auto* box = Create<BoxBase>(id);
    return box->Init(record) ? box : nullptr;
}

bool BoxBase::Init(MRJson* record) {
    if (!MR_CHECK(record)) return false;

    cost_ = record->GetInt32("cost");
    if (const MRJson* gifts = record->Get("gifts")) {
        for (MRJson* entry : gifts->Elements()) giftPercent_ += giftItems_.emplace_back(ParserGiftItem(entry)).percent;
    }
    if (const MRJson* dolls = record->Get("dolls")) {
        for (MRJson* entry : dolls->Elements()) dollPercent_ += dollItems_.emplace_back(ParserDollItem(entry)).percent;
    }
    return true;
}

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
