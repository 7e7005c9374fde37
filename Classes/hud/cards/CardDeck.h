#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "data/BoxBase.h"

using CardPrize = std::variant<_GiftItem, _DollItem>;

/// The prizes of one treasure box, drawn by weight and never twice.
class TreasureDeck {
public:
    TreasureDeck(std::vector<_GiftItem> gifts, std::vector<_DollItem> dolls);

    /// About one card in ten is a doll. When one kind has run out the other stands in; nothing when both have.
    std::optional<CardPrize> Draw();

private:
    _GiftItem GetRandomGift();
    _DollItem GetRandomDoll();

    std::vector<_GiftItem> gifts_;
    std::vector<_DollItem> dolls_;
};

/// The dolls of a level-up box: four that the player owns and then a new one, as far as there are such.
class LevelUpDeck {
public:
    /// Sorts the dolls by what the player owns now.
    LevelUpDeck();

    _DollItem GetRandomDoll();

private:
    std::vector<int> owned_;
    std::vector<int> missing_;
    int drawn_ = 0;
};
