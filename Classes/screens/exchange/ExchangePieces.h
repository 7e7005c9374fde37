// Pieces that several of the exchange's screens show.
#pragma once

#include <functional>
#include <string>

#include "Prelude.h"

class PageView;

inline constexpr Size kShowcaseDrawing{234, 434};
inline constexpr Size kBadgeDrawing{62, 88};
/// The dolls' pictures are this much smaller on cards and price lines.
inline constexpr float kSmallDollScale = 0.8f;

/// The frame of a doll or a collect item.
std::string gItemFrame(int id);
/// The same for a collect item on show: the cannon has its frosty trim only once the ice cannon is held.
std::string gShownItemFrame(int itemId);

/// Stands the item's picture in the hanging showcase, its foot `depth` units below the top, and gives it back.
Node* gPutInShowcase(Node* showcase, int itemId, float depth);
/// The depth at which the item stands on the showcase's cushion.
float gShowcaseDepth(int itemId);

/// The medal that says how many of an item are held. The figure's box starts `inset` units from its left edge.
Node* gNewCountBadge(int count, float inset);

/// A pager for `count` entries: a first page of up to `perPage`, and a second for any more.
PageView* gNewDollPager(int count, int perPage, int priority, float pageGap,
                        const std::function<Node*(int first, int count)>& makePage);
