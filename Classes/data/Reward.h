#pragma once

/// Something that the player has been granted: `SceneData::Promise(Reward{.cash = 20})`.
struct Reward {
    int gold = 0;
    int cash = 0;
    int doll = 0;  ///< the id of one doll; 0 for none
};

/// The host's award of this kind is a fixed bundle.
namespace sea_king_gift {
inline constexpr char kKind[] = "haiwang";
inline constexpr Reward kMoney{.gold = 5000, .cash = 200};
inline constexpr int kDoll = 80003;
inline constexpr int kDollCount = 10;
}  // namespace sea_king_gift

/// Stands for a promised reward. It is good once; a default one is good for nothing.
enum class RewardTicket : int {};
