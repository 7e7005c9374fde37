/*
 * Compares what a recipe asks for with what the player holds. The result is a snapshot, so it must
 * be taken anew after dolls, level or items change.
 */
#include "screens/exchange/RecipeStatus.h"

#include "core/HSStatic.h"
#include "data/ExchangeBase.h"
#include "data/ItemIds.h"
#include "data/SceneData.h"

RecipeStatus RecipeStatus::Of(const ExchangeBase& recipe) {
    RecipeStatus status;
    for (const auto& [doll, needed] : recipe.getDolls()) {
        const int owned = Player().GetCollectedDollNum(doll);
        status.owned[doll] = owned;
        // Needing 5 and owning 2 enters 3.
        if (owned < needed) status.missing[doll] = needed - owned;
    }
    status.locked = Player().getLevel() < recipe.getLevelLock();
    status.soldOut = gIsOnceOnlyItem(recipe.getId()) && Player().GetCollectedToolNum(recipe.getId()) > 0;
    return status;
}

bool gIsOnceOnlyItem(int itemId) { return itemId == kCannonItem || itemId == kTorpedoItem || itemId == kIceCannonItem; }
