#pragma once

#include <vector>

#include "Prelude.h"

class Fish;
class PathBase;

namespace mirel {
class MRJson;
}

struct _FishItem {
    int fishId = 0;
    Point offset;  ///< from the queue's track, in points
};

/// The fish of a formation that swim side by side along one segment.
class FishQueue : public Object {
public:
    /// Null when the record has no track or no "items".
    static FishQueue* New(MRJson* record);

    /// The next fish; null when all have been handed out.
    Fish* GetFish();

    PathBase* getPathBase() const { return pathBase_; }
    /// How many have been handed out.
    int getCount() const { return count_; }
    const std::vector<_FishItem>& getFishItems() const { return fishItems_; }
    float getMoveSpeed() const { return moveSpeed_; }

private:
    bool Init(MRJson* record);
    void ParserFishItems(MRJson* items);

    Retained<PathBase> pathBase_;
    int count_ = 0;
    std::vector<_FishItem> fishItems_;
    float moveSpeed_ = 0;
};

/// The formation that a tide brings: queues of fish, which are served in turn.
class FishGroup : public Object {
public:
    /// From an array of queues; those that cannot be read are left out. Null for a null document.
    static FishGroup* New(MRJson* document);

    /// The next fish of the queue whose turn it is; null when that one has no more.
    Fish* GetFish();

    const std::vector<Retained<FishQueue>>& getFishQueues() const { return queues_; }

private:
    std::vector<Retained<FishQueue>> queues_;
    std::size_t turn_ = 0;
};
