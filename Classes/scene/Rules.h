// The small measures that the fishing scene and its display share.
#pragma once

#include <algorithm>
#include <cstdlib>

#include "base/Clock.h"
#include "core/HSStatic.h"
#include "data/FishBase.h"
#include "data/SceneData.h"
#include "input/Touch.h"
#include "mirel/Luck.h"
#include "nodes/Node.h"

/// Less than a shot of the usual cannon.
inline constexpr int kBrokeGold = 7;
inline constexpr int kIceTrialSeconds = 900;
/// The chest that the mermaid and the big fish drop.
inline constexpr int kRichChest = 40004;

inline bool gIsUsingIce() { return Player().getIsUsingIce() == 1; }

/// Whether the touch lies in the bounding box of `node`, which must have a parent.
inline bool gIsTouched(const Node* node, const Touch& touch) {
    return node->getBoundingBox().Contains(node->getParent()->ToLocal(touch.location));
}

/// Sprites are drawn for the design width; this is their scale in the window.
inline float gSeaScale() { return gStatic->getScreenW() / kDesignSize.width; }

/// Speeds are given in points per tenth of a second.
inline float gDistanceAt(float speed, float seconds) { return speed / 0.1f * seconds; }

/// The player's gold without its fraction, as far as an int reaches.
inline int gWholeGold() { return static_cast<int>(std::clamp(Player().getGoldNum(), -2e9f, 2e9f)); }

/// The speed of one school of a kind: twice the kind's, give or take a tenth.
inline float gDrawSpeed(const FishBase& kind) {
    return static_cast<float>(kind.getMoveSpeed() * (1.8 + 0.4 * (static_cast<double>(lrand48()) / (1U << 31))));
}

/// True, and `lastMs` becomes now, unless that was less than `gapMs` ago. A clock that was set back holds nothing up.
inline bool gPace(std::int64_t& lastMs, double gapMs) {
    const std::int64_t now = NowMs();
    if (now >= lastMs && static_cast<double>(now - lastMs) < gapMs) return false;
    lastMs = now;
    return true;
}
