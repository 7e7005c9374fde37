// The tags by which the parts of the heads-up display are found, grouped by the node that is their parent.
#pragma once

namespace hud_tag {
enum : int {
    kBottomBar = 1,
    kTopBar = 10,
    kMessage = 23,
    kMessageExtra = 24,
    kDollTip = 29,
    kDiaryTip = 33,  ///< the gold-fish tip too, which hangs in the same place
    kTorpedoTip = 36,
    kMultiplierTip = 44,
    kBigFishTip = 45,
};
}

namespace top_bar_tag {
enum : int {
    kBackground = 8,
    kExperience = 9,  ///< on the background
    kMenu = 11,
    kLevel = 14,  ///< on the background
    kDiary = 19,
    kDiaryHint = 20,
    kGiftPack = 21,
    kGoldFishHolder = 22,
    kGoldFishMark = 31,  ///< on its holder
    kDiaryHand = 34,     ///< on the diary button's picture
};
}

namespace bottom_bar_tag {
enum : int {
    kCannon = 2,
    kGoldCounter = 3,
    kCoinPile = 4,
    kCoinRow = 5,
    kMinus = 6,
    kPlus = 7,
    kMultiplier = 11,  ///< the scene adds this button
    kTorpedoRing = 17,
    kLauncher = 18,
    kExchange = 25,
    kShop = 26,
    kShopBubble = 28,
    kExchangeHand = 30,  ///< on the exchange button's picture
    kCashPlate = 35,     ///< on the shop button
    kTorpedoLock = 37,
    kTorpedoHand = 38,
    kIceCannon = 40,
    kIceTrial = 41,
    kNormalLight = 42,
    kIceLight = 43,
    kCashText = 100,  ///< on the cash plate
};
}

namespace gauge_tag {
enum : int {
    kRedHalf = 1,
    kBlueHalf = 2,
    kNeedle = 6,  ///< on each half
    kFirstTorpedo = 15,
    kSecondTorpedo = 16,
};
}
