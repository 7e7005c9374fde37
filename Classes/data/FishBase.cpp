/*
 * Fills a fish kind from one record of the fish table. Most values are taken as they stand, but
 * the speed is scaled to the window and the two text lists are split at commas.
 */
#include "data/FishBase.h"

#include "core/HSStatic.h"
#include "mirel/MRJson.h"
#include "mirel/Strings.h"

FishBase* FishBase::New(MRJson* record) {
    auto* kind = Create<FishBase>();
    return kind->Init(record) ? kind : nullptr;
}

bool FishBase::Init(MRJson* record) {
    if (!MR_CHECK(record)) return false;

    appearChance_ = record->GetFloat32("appear_chance");
    catchDifficulty_ = record->GetFloat32("catch_difficulty");
    defenceType_ = record->GetInt32("defence_type");
    gold_ = record->GetInt32("gold");
    id_ = record->GetInt32("id");
    // Scaled once, at loading, so that fish cross a narrow window in the same time as a wide one:
    // half of kSpeedDesignWidth halves the speed.
    moveSpeed_ = gStatic->getScreenW() / kSpeedDesignWidth * static_cast<float>(record->GetInt32("move_speed"));
    pearl_ = static_cast<float>(record->GetInt32("pearl"));
    specialFishAppearChance_ = record->GetFloat32("special_fish_appear_chance");
    treasureBoxId_ = record->GetInt32("treasure_box_id");

    // The text "3,6" gives schools of 3 to 6 fish; a lone "4" sets both bounds to 4.
    const auto school = mrSplit(record->GetString("fish_group_num"), ",");
    minNum_ = mrToInt(school[0]);
    maxNum_ = school.size() > 1 ? mrToInt(school[1]) : minNum_;

    fishIds_ = mrSplit(record->GetString("fish_ids"), ",");
    return true;
}
