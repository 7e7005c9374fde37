/*
 * Draws random prizes without putting them back. Each deck holds vectors of what is left, and
 * every draw copies one item out and erases it, so a prize goes out at most once per entry.
 * TreasureDeck chooses between gifts and dolls before weighing the items, while LevelUpDeck
 * chooses evenly from owned or missing dolls by how many it has dealt.
 */
#include "hud/cards/CardDeck.h"

#include "core/HSStatic.h"
#include "data/ItemIds.h"
#include "data/SceneData.h"
#include "mirel/Luck.h"

namespace {

template <class Item>
Item TakeAt(std::vector<Item>& items, std::size_t index) {
    // The copy must come before the erase, which shifts the later items down over this place.
    const Item item = items[index];
    items.erase(items.begin() + static_cast<std::ptrdiff_t>(index));
    return item;
}

/// Takes the first item at which the running sum of the weights reaches a random mark. There must be an item.
template <class Item>
Item TakeByWeight(std::vector<Item>& items) {
    long total = 0;
    for (const Item& item : items) total += item.percent;
    const long mark = gDrawBelow(total);

    std::size_t index = 0;
    // With weights 10, 30 and 60, a mark of 25 passes 10 and stops at 40, the second item. The
    // size test keeps the index on the last item.
    for (long sum = items[0].percent; sum < mark && index + 1 < items.size();) sum += items[++index].percent;
    return TakeAt(items, index);
}

}  // namespace

TreasureDeck::TreasureDeck(std::vector<_GiftItem> gifts, std::vector<_DollItem> dolls)
    : gifts_(std::move(gifts)), dolls_(std::move(dolls)) {}

std::optional<CardPrize> TreasureDeck::Draw() {
    if (gifts_.empty() && dolls_.empty()) return std::nullopt;

    constexpr int kRolls = 10000;
    constexpr int kLastGiftRoll = 9000;
    const bool dollRolled = gDrawBelow(kRolls) > kLastGiftRoll;
    if (gifts_.empty() || (dollRolled && !dolls_.empty())) return GetRandomDoll();
    return GetRandomGift();
}

_GiftItem TreasureDeck::GetRandomGift() { return TakeByWeight(gifts_); }

_DollItem TreasureDeck::GetRandomDoll() { return TakeByWeight(dolls_); }

LevelUpDeck::LevelUpDeck() {
    // The last doll is never given away.
    for (int doll = kFirstDoll; doll < kLastDoll; ++doll) {
        (Player().GetCollectedDollNum(doll) >= 1 ? owned_ : missing_).push_back(doll);
    }
}

_DollItem LevelUpDeck::GetRandomDoll() {
    constexpr int kOwnedCards = 4;
    // The count rises on every call, since it stands first in the condition. With two dolls owned,
    // draws one and two take those and the third already turns to the missing ones.
    const bool takeOwned = (drawn_++ < kOwnedCards && !owned_.empty()) || missing_.empty();
    std::vector<int>& dolls = takeOwned ? owned_ : missing_;
    return {.id = TakeAt(dolls, gDrawBelow(std::ssize(dolls)))};
}
