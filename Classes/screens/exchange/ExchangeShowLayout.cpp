// What the detail of a recipe looks like.
#include <algorithm>
#include <iterator>

#include "data/ItemIds.h"
#include "hud/Pieces.h"
#include "screens/exchange/ExchangePieces.h"
#include "screens/exchange/ExchangeShowDollItem.h"
#include "screens/exchange/ExchangeShowLayer.h"
#include "screens/shop/ShopPieces.h"
#include "widgets/Factories.h"
#include "widgets/Grid.h"
#include "widgets/PageArrows.h"
#include "widgets/PageView.h"

namespace {

/// How far ahead of the screen each is offered a touch.
enum Lead { kButtonLead = 1, kArrowLead = 3, kBackLead = 3, kPagerLead = 4 };

// The board's positions are given in this 589 by 622 drawing and pass through a Grid. MakeDolls,
// MakeArrowButton and AddBenefit all build their Grid from it, so a change here moves all three.
constexpr Size kBoardDrawing{589, 622};
constexpr float kShowcaseBadgeInset = 9;
constexpr int kColumns = 4;
// MakeDollPage lays out exactly two rows. A larger number would put the ninth card on top of the
// fifth.
constexpr int kCardsPerPage = 2 * kColumns;
/// All the trophies share one text.
constexpr int kTrophyTextId = kFirstDollItem - 1;

// A colour name other than these two, an empty one included, falls through to the orange ink.
Color InkOf(const ExchangeBase& recipe) {
    if (recipe.getColor() == "blue") return {30, 80, 131};
    if (recipe.getColor() == "purple") return {85, 39, 162};
    return {194, 87, 0};
}

Sprite* NewFishPicture(const std::string& fishId) { return Frame("fish_move_" + fishId + "_1.png"); }

// Trophies and their fish are numbered in the same order, but the fish ids lie 100 apart:
// kFirstDollItem gives "10101", and the item two after it gives 10101 + 2 * 100 = "10301".
std::string FishOfTrophy(int itemId) {
    constexpr int kFirstFish = 10101;
    constexpr int kIdsPerKind = 100;
    return std::to_string(kFirstFish + (itemId - kFirstDollItem) * kIdsPerKind);
}

}  // namespace

// Both halves are placed with their top edge above the layer, at 1.3 and 2 times its height, so
// they have to be moved before they stand where the player reads them. The board gets a tag
// because no field keeps it here.
void ExchangeShowLayer::AddContents() {
    Node* showcase = Put(this, MakeIconDisplay(), {84, 1.3f * getHeight()}, kTopLeft);
    showcase->Run(Call(this, &ExchangeShowLayer::ActionCallback));
    Put(this, MakeDolls(), {324, 2 * getHeight()}, kTopLeft, 0, kDollBoardTag);

    gAddShopBack(this, &ExchangeShowLayer::ButtonCallback, getTouchProity() - kBackLead, kBackTag, kBackZ);
}

// The note goes in before the buttons, because they hang from its lower edge. Both buttons land on
// the same spot and are kept in fields. RecipeStatus::canExchange and canBuyMissing cannot both
// hold, so at most one button has a use at a time.
Node* ExchangeShowLayer::MakeIconDisplay() {
    const int id = recipe_->getId();
    Node* showcase = Piece("exchange_left_bg.png");
    const Grid grid(showcase, kShowcaseDrawing);
    const float depth = gShowcaseDepth(id == kIceCannonItem ? kCannonItem : id);  // here both cannons stand alike
    const Node* item = gPutInShowcase(showcase, id, depth);
    const Node* note = Put(showcase, MakeIntroduce(), {showcase->getWidth() / 2, grid.Y(60)}, kTopCentre);

    const auto addButton = [&](const char* normal, const char* pressed, Tag tag) {
        Button* button = FrameButton(Localized(normal), Localized(pressed), getTouchProity() - kButtonLead, this,
                                     &ExchangeShowLayer::ButtonCallback);
        // The note is anchored at its top, so y minus height is its lower edge. Adding grid.Y(20)
        // lifts the button's top a little over the parchment.
        return Put(showcase, button, {note->getX(), note->getY() - note->getHeight() + grid.Y(20)}, kTopCentre, 0, tag);
    };
    buyAllButton_ = addButton("BuyAllDolls_buyAll_btn_normal", "BuyAllDolls_buyAll_btn_down", kBuyAllTag);
    exchangeButton_ = addButton("exchange_btn", "exchange_btn_down", kExchangeTag);

    if (status_.locked) {
        Put(showcase, gNewLockNode(recipe_->getLevelLock()), {item->getX() - item->getWidth() / 2, item->getY()},
            kBottomLeft);
    }
    if (const int held = Player().GetCollectedToolNum(id); held > 0) {
        Put(showcase, gNewCountBadge(held, kShowcaseBadgeInset), grid.FromTop(169, 390), kBottomLeft);
    }
    return showcase;
}

// The note is an unscaled node that takes the parchment's enlarged size. Its height can therefore
// be used as it is by MakeIconDisplay, and the text is not enlarged along with the picture.
Node* ExchangeShowLayer::MakeIntroduce() const {
    Node* parchment = Scaled(Piece("exchange_desc_bg.png"), 1.2f);
    Node* note = Node::New(gGetScaleSize(parchment));
    Put(note, parchment, {0, 0}, kBottomLeft);

    const Grid grid(note, {235, 252});
    const std::string& lore = Text(mrFormat("collection background %d", recipe_->getId()));
    Put(note, SystemLabel(lore, kRoundedFont, 16, InkOf(*recipe_), grid.Box(150, 162), TextAlign::kLeft),
        grid.FromTop(41, 65), kTopLeft);
    return note;
}

// The pager comes first, since the arrows are built on it and ask for its page count. It gets its
// pages from MakeDollPage through a lambda that holds a bare `this`, so it must not ask for a page
// once the layer is gone.
Node* ExchangeShowLayer::MakeDolls() {
    Node* board = Piece("exchange_right_bg.png");
    const Grid grid(board, kBoardDrawing);
    PageView* pager =
        gNewDollPager(static_cast<int>(status_.owned.size()), kCardsPerPage, getTouchProity() - kPagerLead, grid.X(50),
                      [this](int first, int count) { return MakeDollPage(first, count); });
    Put(board, pager, grid.FromTop(66, 547), kBottomLeft);
    MakeArrowButton(board, pager);
    AddBenefit(board);
    return board;
}

// Lays out `count` dolls from position `first` of status_.owned, in order of doll id. For first 8
// and count 3 these are the ninth to eleventh dolls, in the first three columns of the upper row.
// The caller must keep first + count within the map, as the iterator is not checked.
Node* ExchangeShowLayer::MakeDollPage(int first, int count) {
    constexpr float kColumnGap = 24;
    constexpr float kRowGap = 24;
    constexpr float kMargin = 8.f / 3;

    // This background is made just to be measured. With cards 100 wide the pitch is 124 and the
    // page 4 * 124 - 24 = 472 wide, because no gap follows the last column.
    const Size cardSize = Piece("exchange_item_bg.png")->getContentSize();
    const float pitch = cardSize.width + kColumnGap;
    Node* page = Node::New({kColumns * pitch - kColumnGap, 2 * cardSize.height + kRowGap});
    auto entry = std::next(status_.owned.begin(), first);
    for (int i = 0; i < count; ++i, ++entry) {
        const auto [doll, owned] = *entry;
        // RecipeStatus::Of fills `owned` from the recipe's own dolls, so at() finds the needed
        // number. It would throw for a doll that the recipe lacks.
        auto* card =
            ExchangeShowDollItem::New(doll, recipe_->getDolls().at(doll), owned, getTouchProity() - kButtonLead, this);
        // Both rows are moved inward by the margin, which leaves 24 - 2 * 8/3, about 18.7, between
        // them.
        const float y = i < kColumns ? page->getHeight() - kMargin - cardSize.height : kMargin;
        if (Put(page, card, {(i % kColumns) * pitch, y}, kBottomLeft)) cards_.push_back(card);
    }
    return page;
}

// A single page gets one dot at 293. More pages get two dots, at 273 and 313, evenly about the
// same middle. The callback is set after arrows_, since PageViewCallback uses that pointer without
// a check.
void ExchangeShowLayer::MakeArrowButton(Node* board, PageView* pager) {
    const auto at = [grid = Grid(board, kBoardDrawing)](float across) { return grid.FromTop(across, 569); };
    PageArrows::Layout layout{at(214), at(373), {at(293)}};
    if (pager->getPageCount() > 1) layout.dots = {at(273), at(313)};
    arrows_ = Put(board, PageArrows::New(pager, layout, getTouchProity() - kArrowLead, kUnguarded), Point{});
    pager->SetPageChangedCallback(this, &ExchangeShowLayer::PageViewCallback);
}

void ExchangeShowLayer::PageViewCallback() { arrows_->ShowCurrentPage(); }

/// The strip that says what the item does, beside the fish that it concerns.
void ExchangeShowLayer::AddBenefit(Node* board) const {
    constexpr float kMiddleDepth = 162;
    constexpr float kRight = 483;
    constexpr float kFishWidth = 133;

    const int id = recipe_->getId();
    // Items that can be had only once keep their own text even if their ids lie in the range of
    // the trophies.
    const bool trophy = id >= kTrophyTextId && !gIsOnceOnlyItem(id);
    std::string text = Text(mrFormat("collection desc %d", trophy ? kTrophyTextId : id));
    // This has to come before the label is made, since GetFishSpriteWithString also cuts the
    // fish's tag off the text.
    Sprite* fish = trophy ? NewFishPicture(FishOfTrophy(id)) : GetFishSpriteWithString(text);

    const Grid grid(board, kBoardDrawing);
    float left = 80;
    // With a fish, the text starts at 80 + 133 = 213 and is 270 wide. Without one it starts at 80
    // and is 403 wide. The fish is shrunk to its width if need be, but not enlarged.
    if (Put(board, fish, grid.FromTop(left + kFishWidth / 2, kMiddleDepth))) {
        fish->setScale(std::min(1.f, grid.X(kFishWidth) / fish->getWidth()));
        left += kFishWidth;
    }
    Put(board, SystemLabel(text, kRoundedFont, 20, kWhite, grid.Box(kRight - left, 0)),
        grid.FromTop((left + kRight) / 2, kMiddleDepth));
}

// Splits a leading tag off the text: "a:10301|b" leaves "b" and gives the picture of fish 10301,
// and "10301|b" does the same. Without a bar the text stays whole and the result is null.
Sprite* ExchangeShowLayer::GetFishSpriteWithString(std::string& text) {
    const std::size_t bar = text.find('|');
    if (bar == std::string::npos) return nullptr;

    const std::string tag = text.substr(0, bar);
    text.erase(0, bar + 1);
    const std::size_t colon = tag.find(':');
    return NewFishPicture(colon == std::string::npos ? tag : tag.substr(colon + 1));
}

/// Darkens everything but the first card, and points at that.
Node* ExchangeShowLayer::MakeGuide() const {
    constexpr Color kShade{0, 0, 0, 170};
    constexpr Point kHintPlace{375, 256};
    constexpr int kHintZ = 2;
    // The opening is fixed here and not read from cards_, so moving the board or resizing the
    // cards calls for a change here too.
    constexpr Size kOpening{131, 119};

    Node* guide = Node::New({gStatic->getScreenW(), gStatic->getScreenH()});
    const Node* hint = Put(guide, Piece(Localized("exchange_click_doll_guide")), kHintPlace, kBottomLeft, kHintZ);

    // The opening runs from 375 to 506 across. With a hint 200 high its top is at 256 + 200 - 8 =
    // 448 and its bottom at 329.
    const float left = kHintPlace.x;
    const float right = left + kOpening.width;
    const float top = kHintPlace.y + hint->getHeight() - 8;
    const float bottom = top - kOpening.height;
    const float reach = guide->getWidth();  // far enough to leave the window on either side
    // The four shades meet without overlapping, as see-through layers would look darker where two
    // of them lie over each other.
    const auto shade = [&](Point corner, Size size) { Put(guide, ColorLayer::New(kShade, size), corner, kBottomLeft); };
    shade({left - reach, 0}, {reach, getHeight()});
    shade({right, 0}, {reach, getHeight()});
    shade({left, 0}, {right - left, bottom});
    shade({left, top}, {right - left, getHeight() - top});
    return guide;
}
