#pragma once

#include <string>
#include <vector>

#include "Prelude.h"
#include "mirel/ObjectArray.h"

enum MallItemType : int { kMallItemGold, kMallItemDoll, kMallItemAddon, kMallItemCash };

/// One offer of the shop. It never changes, so share it rather than copy it.
class MallItem : public Object {
public:
    explicit MallItem(MallItemType itemType) { offer_.itemType = itemType; }
    MallItem(const MallItem& other) : Object(), offer_(other.offer_) {}

    /// Null for a null record.
    static MallItem* New(MRJson* record, MallItemType itemType);
    bool Init(MRJson* record);

    MallItemType getItemType() const { return offer_.itemType; }
    bool getFree() const { return offer_.free; }
    int getMax() const { return offer_.max; }
    /// What it gives: an amount of gold or cash, or a doll's id.
    int getValue() const { return offer_.value; }
    /// Its price in the game's cash.
    int getCash() const { return offer_.cash; }
    /// Its price in money; 0 leaves that to the product id.
    float getRMB() const { return offer_.rmb; }
    /// The word on the tile's badge.
    const std::string& getCorner() const { return offer_.corner; }
    /// "perm" marks a doll that is bought with money.
    const std::string& getType() const { return offer_.type; }
    /// The product id.
    const std::string& getIap() const { return offer_.iap; }
    /// A frame's name without ".png".
    const std::string& getIcon() const { return offer_.icon; }

    /// The money price as text and as a number; empty and 0 when neither the offer nor the product has one.
    std::string GetIapInfo(const std::string& productId) const;
    int GetIapValue(const std::string& productId) const;

private:
    struct Offer {
        MallItemType itemType = kMallItemGold;
        bool free = false;
        int max = 0;
        int value = 0;
        int cash = 0;
        float rmb = 0;
        std::string corner;
        std::string type;
        std::string iap;
        std::string icon;
    };

    Offer offer_;
};

/// The shop's catalogue: four lists of offers, each in the order of the file.
class MallData : public Object {
public:
    using List = ObjectArray<MallItem*>;

    static constexpr char kFile[] = "res/data/mall.js";

    /// Null when the file cannot be read.
    static MallData* New();
    bool Init();

    const List& getGoldList() const { return lists_[kMallItemGold]; }
    const List& getDollList() const { return lists_[kMallItemDoll]; }
    const List& getAddonList() const { return lists_[kMallItemAddon]; }
    const List& getCashList() const { return lists_[kMallItemCash]; }
    /// Null when the shop does not sell that doll.
    MallItem* GetDollItem(int dollId) const;

    const std::vector<std::string>& getIconAtlas() const { return iconAtlas_; }
    void setIconAtlas(const std::vector<std::string>& sheets) { iconAtlas_ = sheets; }

private:
    List lists_[kMallItemCash + 1];
    std::vector<std::string> iconAtlas_;
};
