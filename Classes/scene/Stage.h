// Where things stand among the children of the fishing scene.
#pragma once

enum SceneZ {
    kBackgroundZ = -1,
    kFishZ = 1,
    kChestZ = 2,
    kGuideMaskZ = 5,
    kCurtainZ = 9,
    kEffectZ = 10,
    kBigFishZ = 10,
    kPauseMenuZ = 10,
    kCoinZ = 50,
    kLevelUpZ = 51,
    kDisplayZ = 99,
    kOverlayZ = 100,
};

enum SceneTag {
    kBackgroundTag = 1,
    kWaveTag = 2,
    kExcellentTag = 3,
    kHiddenFromPhotoTag = 5,
    kAimMarkerTag = 6,
    kCurtainBubblesTag = 9,
    kCurtainTag = 10,
    kChestTag = 13,
    kGuideMaskTag = 14,
    kGuideArrowTag = 16,
};

/// The children that the scene gives to a fish's view.
enum FishMarkTag { kTapHandTag = 2, kGuideHandTag = 15, kGuideLineTag = 18 };
