/*
 * Maps item ids to frame names and to places in the showcase, and builds the count badge and the
 * doll pager, so that the exchange's screens agree on them. The functions keep no state; the
 * cannon's picture is looked up afresh from the player's items at each call.
 */
#include "screens/exchange/ExchangePieces.h"

#include <algorithm>

#include "data/ItemIds.h"
#include "hud/Pieces.h"
#include "widgets/Grid.h"
#include "widgets/PageView.h"

// Ids from kCannonItem upwards are collect items and anything lower is a doll, so a new id must
// fall on the right side of that limit.
std::string gItemFrame(int id) { return mrFormat(id >= kCannonItem ? "collect_%d.png" : "doll_%d.png", id); }

std::string gShownItemFrame(int itemId) {
    const bool plainCannon = itemId == kCannonItem && Player().GetCollectedToolNum(kIceCannonItem) == 0;
    return plainCannon ? "uncollect_90000.png" : gItemFrame(itemId);
}

Node* gPutInShowcase(Node* showcase, int itemId, float depth) {
    const Point foot = Grid(showcase, kShowcaseDrawing).FromTop(kShowcaseDrawing.width / 2 - 5, depth);
    return Put(showcase, Piece(gShownItemFrame(itemId)), foot, kBottomCentre);
}

float gShowcaseDepth(int itemId) {
    if (itemId == kTorpedoItem) return 380;
    return itemId == kCannonItem ? 390 : 405;
}

Node* gNewCountBadge(int count, float inset) {
    Node* badge = Piece("exchange_num_bg.png");
    const Grid grid(badge, kBadgeDrawing);
    Put(badge, SystemLabel(std::to_string(count), kRoundedFont, 20, kWhite, grid.Box(40, 40)), grid.FromTop(inset, 55),
        kBottomLeft);
    return badge;
}

PageView* gNewDollPager(int count, int perPage, int priority, float pageGap,
                        const std::function<Node*(int first, int count)>& makePage) {
    constexpr float kMargin = 20;
    Node* firstPage = makePage(0, std::min(count, perPage));
    const Size size = firstPage->getContentSize();
    PageView* pager =
        PageView::New(size, {size.width + kMargin, size.height + kMargin}, priority, pageGap, kPageViewSnap);
    pager->AddPage(firstPage);
    // The second page takes the whole rest, with no third: 7 entries at 4 a page give makePage(0,
    // 4) and makePage(4, 3). The pager is sized by the first page alone.
    if (count > perPage) pager->AddPage(makePage(perPage, count - perPage));
    return pager;
}
