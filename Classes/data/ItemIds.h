// The ids that the game itself knows; all others come from the tables.
#pragma once

inline constexpr int kDollKinds = 12;
inline constexpr int kFirstDoll = 80001;
inline constexpr int kLastDoll = kFirstDoll + kDollKinds - 1;

inline constexpr int kCannonItem = 90000;
inline constexpr int kTorpedoItem = 100000;
inline constexpr int kIceCannonItem = 110000;
/// From here on, one collect item for each doll.
inline constexpr int kFirstDollItem = 91001;
inline constexpr int kLastDollItem = kFirstDollItem + kDollKinds - 1;

inline constexpr char kBigFishId[] = "11301";
