#pragma once

#include <string>
#include <vector>

#include "Prelude.h"

/// A kind of fish, as the fish table gives it.
class FishBase : public Object {
public:
    /// Null for a null record.
    static FishBase* New(MRJson* record);
    bool Init(MRJson* record);

    /// The kind's weight in the random draw.
    float getAppearChance() const { return appearChance_; }
    float getCatchDifficulty() const { return catchDifficulty_; }
    /// After a net has missed: 1 it speeds up, 2 it also cannot be caught for a while, 3 it stops and cannot be caught.
    int getDefenceType() const { return defenceType_; }
    /// The bounds of a school's size.
    int getMinNum() const { return minNum_; }
    int getMaxNum() const { return maxNum_; }
    /// Never empty. The first is the normal look and names the kind; the last is the gold-fish look.
    const std::vector<std::string>& getFishIds() const { return fishIds_; }
    int getGold() const { return gold_; }
    int getId() const { return id_; }
    /// Points per tenth of a second, scaled to the window.
    float getMoveSpeed() const { return moveSpeed_; }
    float getPearl() const { return pearl_; }
    /// The chance of the gold-fish look, per cent.
    float getSpecialFishAppearChance() const { return specialFishAppearChance_; }
    int getTreasureBoxId() const { return treasureBoxId_; }

private:
    float appearChance_ = 0;
    float catchDifficulty_ = 0;
    int defenceType_ = 0;
    int minNum_ = 0;
    int maxNum_ = 0;
    std::vector<std::string> fishIds_;
    int gold_ = 0;
    int id_ = 0;
    float moveSpeed_ = 0;
    float pearl_ = 0;
    float specialFishAppearChance_ = 0;
    int treasureBoxId_ = 0;
};
