/*
 * Builds the parts of the shop: the column of tabs, the board with its banner and shelves, and the
 * two counters. AddContents makes all four parts before it places any, and gives up if one is
 * missing, so the rest of the class can use tabs and labels unchecked. MakeLeft fills in the tabs
 * of pages_ and MakeRight the shelves, both indexed by page type. Shelves may stay null.
 */
#include "screens/shop/MallLayer.h"

#include <cmath>

#include "data/GlobalData.h"
#include "screens/shop/MallItemNode.h"
#include "screens/shop/ShopPieces.h"
#include "widgets/Grid.h"
#include "widgets/PageView.h"
#include "widgets/Shorthand.h"

namespace {

/// How far ahead of the shop each is offered a touch.
enum Lead { kBackLead = 1, kShelfLead = 2, kCounterLead = 3, kSelectedTabLead = 3, kTabLead = 4 };

constexpr int kBehindTabsZ = -1;
constexpr float kTileGap = 10;

/// A plate with an icon and the still empty `figure`. Both places are measured from the plate's top-left corner.
Node* NewCounter(const char* icon, Point iconCentre, Label*& figure, float figureBottom) {
    Sprite* plate = Frame("mall_money_bg.png");
    if (!plate) return nullptr;
    const Grid grid(plate, {170, 53});
    // The label is stored through the reference, straight into the shop's goldLabel_ or
    // cashLabel_.
    figure = SystemLabel("", "Verdana", 20, kWhite, grid.Box(99, 22), TextAlign::kLeft);
    Put(plate, Frame(icon), grid.FromTop(iconCentre.x, iconCentre.y));
    Put(plate, figure, grid.FromTop(59, figureBottom), kBottomLeft);
    // A plate without its label counts as a failure, since UpdateCounters writes to the label
    // without a check.
    return figure ? plate : nullptr;
}

}  // namespace

bool MallLayer::AddContents() {
    Node* left = MakeLeft();
    Node* right = MakeRight();
    Node* gold = CreateGoldNode();
    Node* cash = CreateCashNode();
    if (!left || !right || !gold || !cash) return false;

    const float top = getHeight();
    Put(this, left, {-5, top}, kTopLeft);
    // The board slides under the tabs' side of the screen: with a column 300 wide, which starts at
    // -5 and ends at 295, it begins at 235 and overlaps by 60.
    Put(this, right, {left->getWidth() - 65, top}, kTopLeft);
    Put(this, gold, {getWidth() / 2, top}, kTopRight);
    Put(this, cash, {getWidth() / 2 + 30, top}, kTopLeft, 0, kCashCounterTag);
    gAddShopBack(this, &MallLayer::ButtonCallback, getTouchProity() - kBackLead, kBackTag);
    return true;
}

Node* MallLayer::MakeLeft() {
    struct Tab {
        MallPageType page;
        const char* stem;
        int tag;
    };
    // The order is that of building, from the bottom up: foot climbs by one tab each time, so gold
    // ends up on top.
    static constexpr Tab kFromTheBottom[] = {{kMallPagePromotion, "mall_promotion_btn", kPromotionTabTag},
                                             {kMallPageCash, "mall_cash_btn", kCashTabTag},
                                             {kMallPageDoll, "mall_doll_btn", kDollTabTag},
                                             {kMallPageGold, "mall_gold_btn", kGoldTabTag}};

    Sprite* sign = Frame(Localized("mall_label"));
    if (!sign) return nullptr;
    const Grid grid(sign, {296, 239});
    Node* column = Node::New();
    Point foot{std::trunc(sign->getWidth() / 2 - grid.X(15)), 0};
    const auto addTab = [&](const std::string& stem, Lead lead, int tag) {
        Button* tab = FrameButton(Localized(stem), {}, getTouchProity() - lead, this, &MallLayer::ButtonCallback);
        return Put(column, tab, foot, kBottomCentre, 0, tag);
    };

    for (const Tab& tab : kFromTheBottom) {
        Page& page = pages_[tab.page];
        page.tab = addTab(tab.stem, kTabLead, tab.tag);
        // Both pictures of a tab stand on the same foot, and ShowPage shows one of them at a time.
        // Its tag offset keeps the twin distinct from the plain tab.
        page.selectedTab = addTab(std::string(tab.stem) + "_down", kSelectedTabLead, tab.tag + kTwinTagOffset);
        if (!page.tab || !page.selectedTab) return nullptr;
        for (const float x : {97.f, 172.f}) {
            // The two links start 20 drawing units above the tab's foot and lie behind it, so that
            // they seem to hold the tabs together.
            const Point link{grid.X(x), std::trunc(foot.y + grid.Y(20))};
            Put(column, Frame("mall_btn_line.png"), link, kBottomLeft, kBehindTabsZ);
        }
        foot.y += page.selectedTab->getHeight();
    }
    // The sign dips 20 units behind the topmost tab. With four tabs of 80 it starts at 300, and a
    // sign 239 high makes the column 539 high.
    Put(column, sign, {0, foot.y - 20}, kBottomLeft, kBehindTabsZ);
    column->setContentSize({sign->getWidth(), sign->getY() + sign->getHeight()});
    return column;
}

Node* MallLayer::MakeRight() {
    Sprite* board = Frame("mall_bg.png");
    Sprite* banner = Frame("mall_ads_bg.png");
    if (!board || !banner) return nullptr;
    const Grid grid(banner, {622, 191});

    Node* area = Node::New();
    Put(area, board, {}, kBottomLeft);
    // The banner covers the top 35 of a board 410 high, so it starts at 375. With a banner of 191
    // the whole area is 566 high, which is why the banner is placed before the size is set.
    Put(area, banner, {board->getWidth() / 2, board->getHeight() * (1 - 35.f / 410)}, kBottomCentre);
    Put(banner, Picture("SharedResources/310.png"), grid.FromTop(87, 171), kBottomLeft);
    area->setContentSize({board->getWidth(), banner->getY() + banner->getHeight()});

    const auto addShelf = [&](MallPageType page, const MallData::List& offers) {
        // The grid is the banner's, though the shelf lies on the board. At the drawing's scale and
        // with a board of 410 the shelf starts at 410 - 332 = 78 and, being 257 high, ends at 335.
        const Point corner{grid.X(58), board->getHeight() - grid.Y(332)};
        pages_[page].shelf = Put(board, MakeShelf(offers, grid.Box(605, 257)), corner, kBottomLeft);
    };
    // Without a catalogue the shelves stay null and the shop still opens, with empty pages.
    if (const MallData* catalogue = Tables().getMallData()) {
        addShelf(kMallPageGold, catalogue->getGoldList());
        addShelf(kMallPageCash, catalogue->getCashList());
        addShelf(kMallPageDoll, catalogue->getDollList());
        addShelf(kMallPagePromotion, catalogue->getAddonList());
    }
    return area;
}

Node* MallLayer::MakeShelf(const MallData::List& offers, Size size) {
    PageView* shelf = nullptr;
    for (MallItem* offer : offers) {
        Node* tile = MallItemNode::New(offer, this);
        if (!tile) continue;
        // The shelf waits for the first tile because its page size is taken from it. A list
        // without a usable offer therefore yields null, which ShowPage allows for.
        if (!shelf) {
            shelf = PageView::New(tile->getContentSize(), size, getTouchProity() - kShelfLead, kTileGap, kPageViewFree);
        }
        if (shelf) shelf->AddPage(tile);
    }
    return shelf;
}

Node* MallLayer::CreateGoldNode() { return NewCounter("mall_coin_icon.png", {26.5, 26.5}, goldLabel_, 34); }

Node* MallLayer::CreateCashNode() {
    Node* plate = NewCounter("mall_cash_add.png", {17.5, 21.5}, cashLabel_, 35);
    // The cash plate becomes the face of a button, while the gold plate stays a plain picture.
    // AddContents tags the button, and its tap opens the cash page.
    return Button::spriteWithNode(getTouchProity() - kCounterLead, plate, nullptr, this, &MallLayer::ButtonCallback,
                                  kUnguarded);
}
