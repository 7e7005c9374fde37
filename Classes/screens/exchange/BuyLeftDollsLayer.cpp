/*
 * Sells all the dolls that a recipe still lacks in one purchase. Init turns the missing counts
 * into lines with an offer and a total, and both halves of the screen are then built from these:
 * the item with the total and the buy button on the left, the pages of lines on the right. The
 * pager calls back for its pages, and its page changes are passed on to the arrows. Buying pays
 * the total once, hands out every line and closes the layer, while a lack of cash leads to the
 * cash page.
 */
#include "screens/exchange/BuyLeftDollsLayer.h"

#include <algorithm>
#include <limits>

#include "data/ExchangeBase.h"
#include "data/GlobalData.h"
#include "data/MallData.h"
#include "hud/Pieces.h"
#include "screens/exchange/ExchangePieces.h"
#include "screens/shop/Checkout.h"
#include "screens/shop/ShopPieces.h"
#include "widgets/PageArrows.h"
#include "widgets/PageView.h"

namespace {

/// How far ahead of the screen each is offered a touch.
enum Lead { kButtonLead = 1, kPagerLead = 2 };
enum Z { kPlateZ = -1, kBackZ = 2, kShowcaseZ = 10, kBuyZ = 10, kTotalZ = 20 };

constexpr int kColumns = 2;
constexpr int kRows = 3;
constexpr float kPageGap = 50;
constexpr char kLinePlate[] = "BuyAllDolls_right_bottom.png";
constexpr Color kLinePriceColor{255, 0, 0};
/// Beyond anybody's cash, and leaves room to add any line's price.
constexpr std::int64_t kHighestTotal = std::numeric_limits<std::int64_t>::max() / 2;

/// A cash icon with `text` on its right.
Node* NewCashFigure(const std::string& text, Color color) {
    Node* icon = Piece("daily_bonus_cash_icon.png");
    Put(icon, SystemLabel(text, kRoundedFont, 20, color), {icon->getWidth(), 0}, kBottomLeft);
    return icon;
}

Node* NewLine(const MallItem& offer, int count) {
    Node* plate = Piece(kLinePlate);
    const auto [width, height] = plate->getContentSize();
    Node* doll = Scaled(Piece(gItemFrame(offer.getValue())), kSmallDollScale);
    Put(plate, doll, {doll->getWidth() / 2.8f, height / 2});
    // The upper figure is the price of one doll times the count, the lower one in red their
    // product as gPriceOf gives it.
    Put(plate, NewCashFigure(mrFormat("%d  X  %d", offer.getCash(), count), kWhite), {width / 1.8f, height / 1.5f});
    Put(plate, NewCashFigure(std::to_string(gPriceOf(offer, count)), kLinePriceColor), {width / 1.6f, height / 2.5f});
    return plate;
}

}  // namespace

BuyLeftDollsLayer* BuyLeftDollsLayer::New(const ExchangeBase* recipe, const DollCounts& missing, GameLayer* scene) {
    return Open(Create<BuyLeftDollsLayer>(scene), kHidePrevious, recipe, missing);
}

bool BuyLeftDollsLayer::Init(const ExchangeBase* recipe, const DollCounts& missing) {
    BaseLayer::Init(kMask, kSwallowTouches, kDesignSized);
    for (const auto& [doll, count] : missing) {
        const MallItem* offer = Tables().getMallData()->GetDollItem(doll);
        // A doll that the shop doesn't offer gets no line, so it is neither charged for nor handed
        // out.
        if (!offer) continue;
        lines_.push_back({offer, count});
        // Capped at every step, not once at the end, so that each sum starts from a value that
        // leaves room for the next price.
        total_ = std::min(total_ + gPriceOf(*offer, count), kHighestTotal);
    }
    // Both halves read lines_ and total_, so they can only be made after the loop.
    MakeLeft(recipe->getId());
    MakeRight();
    gAddShopBack(this, &BuyLeftDollsLayer::ButtonCallBack, getTouchProity() - kButtonLead, kBackTag, kBackZ);
    return true;
}

void BuyLeftDollsLayer::MakeLeft(int itemId) {
    Node* showcase =
        Put(this, Piece("exchange_left_bg.png"), {getWidth() / 5, getHeight() / 1.2f}, kCentre, kShowcaseZ);
    gPutInShowcase(showcase, itemId, gShowcaseDepth(itemId));
    Put(this, SystemLabel(std::to_string(total_), kRoundedFont, 24), {getWidth() / 4, getHeight() / 2.25f}, kCentre,
        kTotalZ);

    Button* buy =
        LocalizedButton("BuyAllDolls_buy", getTouchProity() - kButtonLead, this, &BuyLeftDollsLayer::ButtonCallBack);
    // The price plate is placed by the button's height and holds it, so without a button both are
    // left out.
    if (!buy) return;
    Node* plate = Put(showcase, Piece(Localized("BuyAllDolls_total_price")),
                      {showcase->getWidth() / 2, -buy->getHeight() / 12}, kCentre, kPlateZ);
    Put(plate, buy, {plate->getWidth() / 2, -buy->getHeight() / 4}, kCentre, kBuyZ, kBuyTag);
}

void BuyLeftDollsLayer::MakeRight() {
    Node* board = Put(this, Piece("BuyAllDolls_right_bg.png"), {getWidth() / 1.6f, getHeight() / 1.6f});
    // Six lines fit on a page. Eight lines need two pages, with the last two on the second.
    PageView* pager = gNewDollPager(static_cast<int>(lines_.size()), kColumns * kRows, getTouchProity() - kPagerLead,
                                    kPageGap, [this](int first, int count) { return MakePage(first, count); });
    Put(this, pager, {getWidth() / 1.65f, getHeight() / 1.9f});
    MakeArrowButton(board, pager);
}

Node* BuyLeftDollsLayer::MakePage(int first, int count) const {
    // This plate is made only to be measured; NewLine builds those that are shown.
    const Size plate = Piece(kLinePlate)->getContentSize();
    // Rows sit closer than a plate is high: plates of 110 are placed 100 apart.
    const float rowPitch = plate.height / 1.1f;
    Node* page = Node::New({kColumns * plate.width, kRows * rowPitch});
    for (int i = 0; i < count; ++i) {
        const Line& line = lines_[first + i];
        const int row = i / kColumns;
        // Plates hang from their top left corner, so y starts at the page's full height and falls
        // by one pitch per row.
        Put(page, NewLine(*line.offer, line.count), {(i % kColumns) * plate.width, page->getHeight() - row * rowPitch},
            kTopLeft);
    }
    return page;
}

void BuyLeftDollsLayer::MakeArrowButton(Node* board, PageView* pager) {
    const float y = 1.8f * Piece("page_left.png")->getHeight();
    // The position is the board's width over the divisor, so a larger divisor lies further left
    // and 2 is the middle.
    const auto at = [&](float divisor) { return Point{board->getWidth() / divisor, y}; };
    PageArrows::Layout layout{at(2.8f), at(1.58f), {at(2)}};
    // A single page keeps its one dot in the middle. With more pages there are two dots, one on
    // each side of it.
    if (pager->getPageCount() > 1) layout.dots = {at(2.2f), at(1.9f)};
    arrows_ = Put(board, PageArrows::New(pager, layout, getTouchProity() - kButtonLead, kUnguarded), Point{});
    // Connected after arrows_ is set, because the callback uses it without a check.
    pager->SetPageChangedCallback(this, &BuyLeftDollsLayer::PageViewCallBack);
}

void BuyLeftDollsLayer::PageViewCallBack() { arrows_->ShowCurrentPage(); }

void BuyLeftDollsLayer::ButtonCallBack(Node* sender) {
    if (sender->getTag() == kBackTag) QuitCallback();
    if (sender->getTag() == kBuyTag) Buy();
}

void BuyLeftDollsLayer::Buy() {
    // Another tap after the purchase must not pay a second time.
    if (bought_) return;
    // Nothing has been handed out when the payment fails, and bought_ is still false, so the
    // player can try again.
    if (!gPayCash(total_)) {
        gShowLackOfCash(this, [this] { LackCashCallback(); });
        return;
    }
    // Set as soon as the payment has gone through, before the dolls are handed out and the layer
    // is asked to close.
    bought_ = true;
    for (const Line& line : lines_) {
        Player().AddDoll(line.offer->getValue(), line.count);
        gReportOffer("Analytics_buy", *line.offer, line.count);
    }
    QuitCallback();
}

void BuyLeftDollsLayer::LackCashCallback() { gOpenCashPage(scene_); }
