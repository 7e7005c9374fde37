/*
 * Builds formations from JSON and hands out their fish one at a time. Each queue holds one track
 * and a list of offsets from it; a fish is created only when asked for, then placed on that track
 * at its own offset.
 */
#include "scene/fish/FishGroup.h"

#include "base/Log.h"
#include "core/HSStatic.h"
#include "data/GlobalData.h"
#include "data/PathBase.h"
#include "mirel/MRJson.h"
#include "mirel/Strings.h"
#include "scene/fish/Fish.h"

FishQueue* FishQueue::New(MRJson* record) {
    auto* queue = Create<FishQueue>();
    return queue->Init(record) ? queue : nullptr;
}

bool FishQueue::Init(MRJson* record) {
    pathBase_ = PathBase::New(record, true);
    if (!pathBase_) {
        LogError("FishGroup::Init():path_base is null");
        return false;
    }
    MRJson* items = record->Get("items");
    if (!items) {
        LogError("FishGroup::Init():items is null");
        return false;
    }
    ParserFishItems(items);
    moveSpeed_ = static_cast<float>(record->GetInt32("moveSpeed"));
    return true;
}

/// A coordinate that is missing from an offset counts as 0.
void FishQueue::ParserFishItems(MRJson* items) {
    const float scale = gStatic->getScreenW() / kTrackDesignWidth;
    for (MRJson* item : items->Elements()) {
        auto coordinates = mrSplit(mrStrip(item->GetString("offset"), "{}"), ",");
        // "{120,-40}" gives 120 and -40. Resizing guarantees that both indexes below exist.
        coordinates.resize(2);
        fishItems_.push_back(
            {item->GetInt32("fish_id"), Point{mrToInt(coordinates[0]), mrToInt(coordinates[1])} * scale});
    }
}

Fish* FishQueue::GetFish() {
    if (count_ >= static_cast<int>(fishItems_.size())) return nullptr;
    const _FishItem& item = fishItems_[count_++];
    Fish* fish = Fish::New(Tables().RandomFish(std::to_string(item.fishId)), nullptr, true, false, 0);
    // Fish::New leaves a grouped fish without a path, so this call must follow before it can swim.
    if (fish) fish->MakeIntoGroup(item.offset, pathBase_, moveSpeed_ * 1.5f);
    return fish;
}

FishGroup* FishGroup::New(MRJson* document) {
    if (!document) return nullptr;
    auto* group = Create<FishGroup>();
    for (MRJson* record : document->Elements()) {
        if (FishQueue* queue = FishQueue::New(record)) group->queues_.emplace_back(queue);
    }
    return group;
}

// The turn advances even when a queue is empty. With queues of three and one fish, the fourth call
// returns null and the fifth still yields a fish.
Fish* FishGroup::GetFish() { return queues_.empty() ? nullptr : queues_[turn_++ % queues_.size()]->GetFish(); }
