// What invitations can be spent on.
#pragma once

#include "data/Reward.h"

/// The prizes, and the two choices of a doll. The kinds of a choice's dolls follow its own.
enum InvitationKind : int {
    kPrizeGold = 1,
    kChoiceOfDolls = 2,
    kChoiceOfBigDolls = 7,
    kPrizeCash = 12,
};

inline constexpr int kDollsInChoice = 4;

struct InvitationPrize {
    int kind;
    const char* picture;     ///< the stem of its name; a doll has a "_gray" twin to its "_normal"
    const char* rewardType;  ///< as the server knows it
    int cost;                ///< in invitations
    Reward reward;
};

inline constexpr InvitationPrize kInvitationPrizes[] = {
    {kPrizeGold, "prize_coin", "REWARD_COIN", 1, {.gold = 500}},
    {3, "doll1", "REWARD_DOLL", 3, {.doll = 80005}},
    {4, "doll2", "REWARD_DOLL", 3, {.doll = 80008}},
    {5, "doll3", "REWARD_DOLL", 3, {.doll = 80007}},
    {6, "doll4", "REWARD_DOLL", 3, {.doll = 80006}},
    {8, "bigDoll1", "REWARD_BIG_DOLL", 6, {.doll = 80009}},
    {9, "bigDoll2", "REWARD_BIG_DOLL", 6, {.doll = 80010}},
    {10, "bigDoll3", "REWARD_BIG_DOLL", 6, {.doll = 80011}},
    {11, "bigDoll4", "REWARD_BIG_DOLL", 6, {.doll = 80012}},
    {kPrizeCash, "prize_cash", "REWARD_CASH", 10, {.cash = 1500}},
};

/// A choice gives its first doll, and a kind past the last gives the last prize.
constexpr const InvitationPrize& gPrizeOf(int kind) {
    const InvitationPrize* prize = kInvitationPrizes;
    while (prize->kind < kind && prize->kind != kPrizeCash) ++prize;
    return *prize;
}
