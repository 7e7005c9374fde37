#pragma once

/// Something that the player has been granted: `SceneData::Promise(Reward{.cash = 20})`.
struct Reward {
    int gold = 0;
    int cash = 0;
    int doll = 0;  ///< the id of one doll; 0 for none
};

/// Stands for a promised reward. It is good once; a default one is good for nothing.
enum class RewardTicket : int {};
