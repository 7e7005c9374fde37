#pragma once

#include <vector>

#include "Prelude.h"

struct _DollItem {
    int id = 0;
    int percent = 0;  ///< its weight in the draw
};

struct _GiftItem {
    enum Type : int { kGold = 1, kTorpedoCharge = 2, kExperience = 3 };

    int id = 0;       ///< the amount
    int percent = 0;  ///< its weight in the draw
    int type = 0;
};

/// What a kind of treasure box can hold. The weights need not add up to 100: draws go against their sums.
class BoxBase : public Object {
public:
    explicit BoxBase(int id) : id_(id) {}

    /// Null for a null record.
    static BoxBase* New(MRJson* record, int id);
    bool Init(MRJson* record);
    static _GiftItem ParserGiftItem(MRJson* entry);
    static _DollItem ParserDollItem(MRJson* entry);

    int getId() const { return id_; }
    int getCost() const { return cost_; }
    const std::vector<_DollItem>& getDollItems() const { return dollItems_; }
    const std::vector<_GiftItem>& getGiftItems() const { return giftItems_; }
    int getDollPercent() const { return dollPercent_; }
    int getGiftPercent() const { return giftPercent_; }

private:
    int id_;
    int cost_ = 0;
    std::vector<_DollItem> dollItems_;
    std::vector<_GiftItem> giftItems_;
    int dollPercent_ = 0;
    int giftPercent_ = 0;
};
