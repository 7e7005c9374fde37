#pragma once

#include <string>

#include "Prelude.h"

/// The sprite drawn alone, at its content size. Its anchor is left at the bottom-left corner.
Image gSpriteToImage(Sprite* sprite);

/// An empty sprite that loops the frames "<prefix>1.png" to "<prefix><count>.png", from the frame cache or from files.
/// Missing ones are left out; null, and logged, when all are.
Sprite* NewWithAnimation(const std::string& prefix, int count, float delay, bool fromFrameCache);
