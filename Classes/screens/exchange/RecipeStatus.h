#pragma once

#include <map>

class ExchangeBase;

/// How many of which doll.
using DollCounts = std::map<int, int>;

/// How near the player is to the item of a recipe, at the moment of asking.
struct RecipeStatus {
    static RecipeStatus Of(const ExchangeBase& recipe);

    bool canExchange() const { return isOnOffer() && missing.empty(); }
    bool canBuyMissing() const { return isOnOffer() && !missing.empty(); }
    bool isOnOffer() const { return !locked && !soldOut; }

    DollCounts owned;      ///< every doll of the recipe, even those at 0
    DollCounts missing;    ///< only those that are short
    bool locked = false;   ///< the player's level is too low
    bool soldOut = false;  ///< it can be had only once, and is held
};

/// The cannon, the torpedo and the ice cannon.
bool gIsOnceOnlyItem(int itemId);
