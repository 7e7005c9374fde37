// Widgets that several screens show. Each is null when its pictures are missing.
#pragma once

#include <string>

#include "widgets/Button.h"

/// The padlock that bears the level needed.
Sprite* gNewLockNode(int level);

/// The back button of the shop and of most other screens.
Button* gNewShopBack(Object* target, ButtonSelector selector, int priority, bool checkMove);

/// A sprite that loops the cached frames "<prefix>_1.png" to "<prefix>_<count>.png" and has the size of the last.
Sprite* gNewSpriteWithFrames(const std::string& prefix, int count, float delay);
