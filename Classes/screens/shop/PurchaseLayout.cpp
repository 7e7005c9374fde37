/*
 * Lays out the purchase board in one of three forms: for gold, for dolls sold by count, or for a
 * permanent doll with its own product id. AddContents hangs the empty panel above the layer, lets
 * one of the offer methods fill it, then adds the back button and starts the fall. Positions come
 * from Grid in units of the drawing, while pieces that follow one another take their place from
 * the piece before, so those must be put in order. The buttons all report to ButtonCallback, under
 * the tag they were added with.
 */
#include "screens/shop/PurchaseLayer.h"

#include "data/MallData.h"
#include "data/SceneData.h"
#include "screens/shop/ShopPieces.h"
#include "widgets/Grid.h"
#include "widgets/Shorthand.h"

namespace {

constexpr Size kPanelDrawing{587, 602};
constexpr Size kPriceBlockDrawing{176, 176};
constexpr int kButtonLead = 1;
constexpr int kCloseLead = 10;
// The first id whose picture is named "collect_" instead of "doll_": 90999 gives "doll_90999.png",
// 91000 gives "collect_91000.png".
constexpr int kFirstTrophy = 91000;
constexpr int kKeepsakeDoll = 81001;

constexpr char kPriceFont[] = "Verdana-Bold";
constexpr Color kTitleColor{242, 227, 0};
constexpr Color kKindColor{253, 242, 244};
constexpr Color kNoteColor{156, 67, 2};

/// What the left half of the board tells about a doll.
struct DollStory {
    std::string picture;
    std::string titleKey;
    std::string descriptionKey;
    std::string useKey;
    float descriptionHeight;
};

void AddLabel(Node* parent, const std::string& key, float fontSize, Color color, Point topLeft, Size box) {
    Put(parent, SystemLabel(Text(key), kPlainFont, fontSize, color, box, TextAlign::kLeft), topLeft, kTopLeft);
}

void AddPriceCaption(Node* block, const std::string& key, Point topLeft) {
    AddLabel(block, key, 18, kGoldFigureColor, topLeft, {200, 20});
}

/// A caption, an icon if there is one, and a figure, side by side on a plank.
Node* NewFigureRow(const std::string& captionKey, Node* icon, int figure, Color color) {
    Sprite* row = Frame("mall_buy_bg_2.png");
    if (!row) return nullptr;
    const float unit = row->getWidth() / 220;
    Point pen{20 * unit, row->getHeight() / 2};
    const auto append = [&](Node* piece, float gap) {
        // The pen moves only past a piece that Put returned, so the gold amount row, which passes
        // no icon, has its figure right after the caption's gap.
        if (Put(row, piece, pen, kMiddleLeft)) pen.x += piece->getWidth() + gap;
    };
    append(SystemLabel(Text(captionKey), kRoundedFont, 20), 10 * unit);
    append(icon, 4 * unit);
    append(SystemLabel(std::to_string(figure), kRoundedFont, 24, color), 0);
    return row;
}

void AddStory(Node* panel, const DollStory& story) {
    Sprite* block = Put(panel, Frame("mall_buy_left_bg.png"), Grid(panel, kPanelDrawing).FromTop(45, 513), kBottomLeft);
    if (!block) return;
    const Grid grid(block, {286, 315});

    if (Sprite* plaque = Put(block, Frame("mall_buy_icon_bg.png"), grid.FromTop(-54, 14), kTopLeft)) {
        Put(plaque, Frame(story.picture), plaque->getCentre());
        // The plaque is anchored by its top left corner, so this is its top right corner raised by
        // 4. The labels below step down from it by 30 and 50.
        const Point title = plaque->getPosition() + Point{plaque->getWidth(), 4};
        AddLabel(block, story.titleKey, 20, kTitleColor, title, {200, 30});
        AddLabel(block, "(Mall Doll)", 14, kKindColor, title - Point{0, 30}, {200, 20});
        AddLabel(block, story.descriptionKey, 14, kWhite, title - Point{0, 50}, {140, story.descriptionHeight});
    }
    if (Sprite* slip = Put(block, Frame("mall_buy_desc_bg.png"), grid.FromTop(16, 298), kBottomLeft)) {
        const Grid onSlip(slip, {263, 141});
        AddLabel(slip, story.useKey, 16, kWhite, onSlip.FromTop(20, 32), onSlip.Box(222, 96));
    }
}

}  // namespace

bool PurchaseLayer::AddContents() {
    panel_ = Frame("mall_buy_bg.png");
    if (!panel_) return false;
    // The panel's top is a whole panel height above the layer, so its bottom edge just touches the
    // layer's top and nothing shows yet. Its x must be set by now, as gDropIn keeps it.
    Put(this, panel_, {getWidth() / 2, getHeight() + panel_->getHeight()}, kTopCentre);

    if (item_->getItemType() == kMallItemGold) {
        AddGoldOffer();
    } else if (isPermanentDoll()) {
        AddPermanentDollOffer();
    } else {
        AddDollOffer();
    }
    // The back button joins the layer, not the panel, so it stays in place while the panel falls.
    gAddShopBack(this, &PurchaseLayer::ButtonCallback, getTouchProity() - kCloseLead, kCloseTag);
    // The fall ends with the panel's top 25 drawing units above the layer's top edge.
    panel_->Run(gDropIn(panel_, getHeight() + Grid(panel_, kPanelDrawing).Y(25)));
    return true;
}

void PurchaseLayer::AddGoldOffer() {
    const Grid grid(panel_, kPanelDrawing);
    Sprite* block = Put(panel_, Frame("mall_buy_price_bg.png"), grid.FromTop(64, 434), kBottomLeft);
    if (!block) return;

    const int gold = item_->getValue();
    if (Sprite* icon = Put(block, Frame(item_->getIcon() + ".png"), block->getCentre())) {
        // A fifth digit widens the figure, so it starts further left: on an icon 172 wide, 9999
        // starts at 72 and 10000 at 72 - 15 = 57.
        gWriteGoldAmount(icon, gold, gold > 9999 ? 72 - 15 * icon->getWidth() / 172 : 72);
    }
    const Point rows = block->getPosition() + Point{block->getWidth() + grid.X(20), block->getHeight() / 2};
    const Point gap{0, grid.Y(10)};
    Put(panel_, NewFigureRow("amount label", nullptr, gold, kGoldFigureColor), rows + gap, kBottomLeft);
    Put(panel_, NewFigureRow("price label", Frame("mall_buy_cash_icon.png"), item_->getCash(), kPriceColor), rows - gap,
        kTopLeft);
    Put(panel_, MakeBuyButton(), grid.FromTop(kPanelDrawing.width / 2, 496), kBottomCentre, 0, kBuyTag);
}

void PurchaseLayer::AddDollOffer() {
    const std::string id = std::to_string(getItemId());
    AddStory(panel_, {.picture = (getItemId() < kFirstTrophy ? "doll_" : "collect_") + id + ".png",
                      .titleKey = "mall doll title " + id,
                      .descriptionKey = "mall doll desc " + id,
                      .useKey = "mall doll desc func " + id,
                      .descriptionHeight = 120});

    const Grid grid(panel_, kPanelDrawing);
    Node* prices = Put(panel_, MakeDollPrices(), grid.FromTop(351, 210), kTopLeft);
    Node* control = MakeCountControl();
    // The control hangs from the prices and the buy button from the control, so if either is
    // missing the board gets no buy button.
    if (!prices || !control) return;
    // At the drawn sizes the prices start at (351, 602 - 210 = 392) and are 176 high, so the
    // control's top left corner is at (341, 216).
    Put(panel_, control, prices->getPosition() - Point{grid.X(10), prices->getHeight()}, kTopLeft);
    const Point below = control->getPosition() + Point{control->getWidth() / 2, -control->getHeight() - grid.X(20)};
    Put(panel_, MakeBuyButton(), below, kTopCentre, 0, kBuyTag);
}

void PurchaseLayer::AddPermanentDollOffer() {
    const std::string& product = item_->getIap();
    AddStory(panel_, {.picture = item_->getIcon() + ".png",
                      .titleKey = "mall title " + product,
                      .descriptionKey = "mall desc " + product,
                      .useKey = "mall detail " + product,
                      .descriptionHeight = 160});

    const Grid grid(panel_, kPanelDrawing);
    Sprite* prices = Put(panel_, Frame("mall_buy_price_bg.png"), grid.FromTop(351, 210), kTopLeft);
    if (!prices) return;
    const Point caption = Grid(prices, kPriceBlockDrawing).FromTop(20, 23);
    AddPriceCaption(prices, "unit price label", caption);
    Put(prices, SystemLabel(item_->GetIapInfo(product), kPriceFont, 28), caption - Point{0, 50}, kTopLeft);

    const Point note = prices->getPosition() - Point{0, prices->getHeight()};
    const Size noteBox = grid.Box(193, 74);
    AddLabel(panel_, "mall special " + product, 16, kNoteColor, note, noteBox);
    // A player who already has doll 81001 still sees the whole offer, but without the button to
    // buy it again.
    if (product == "doll_81001" && Player().GetCollectedDollNum(kKeepsakeDoll) > 0) return;
    Put(panel_, MakeBuyButton(), note + Point{prices->getWidth() / 2, -noteBox.height}, kTopCentre, 0, kBuyTag);
}

Node* PurchaseLayer::MakeDollPrices() {
    Sprite* block = Frame("mall_buy_price_bg.png");
    if (!block) return nullptr;
    const Grid grid(block, kPriceBlockDrawing);
    // Both calls of addPrice share the pen: the first lowers it by the gem's height, which puts
    // the total under the unit price.
    Point pen = grid.FromTop(20, 23);
    const auto addPrice = [&](const char* captionKey) -> Label* {
        AddPriceCaption(block, captionKey, pen);
        Sprite* gem = Put(block, Frame("mall_cash_icon.png"), {grid.X(22), pen.y - 10}, kTopLeft);
        if (!gem) return nullptr;
        pen.y -= gem->getHeight();
        return Put(block, SystemLabel(std::to_string(item_->getCash()), kPriceFont, 24),
                   {pen.x + gem->getWidth(), gem->getY() - gem->getHeight() / 2}, kMiddleLeft);
    };
    addPrice("unit price label");
    // Both rows start with the price of one doll, as count_ starts at 1. The other two offers
    // leave totalLabel_ and countLabel_ unset.
    totalLabel_ = addPrice("total price label");
    return block;
}

Node* PurchaseLayer::MakeCountControl() {
    const auto step = [this](const std::string& stem) {
        return FrameButton(stem + ".png", stem + "_down.png", getTouchProity() - kButtonLead, this,
                           &PurchaseLayer::ButtonCallback);
    };
    Button* fewer = step("mall_buy_minus");
    Button* more = step("mall_buy_add");
    Sprite* window = Frame("mall_buy_count_bg.png");
    if (!fewer || !more || !window) return nullptr;

    // Exactly as wide as its three pieces, so that AddDollOffer can centre the buy button under
    // it.
    Node* control = Node::New({fewer->getWidth() + window->getWidth() + more->getWidth(), more->getHeight()});
    Put(control, fewer, {}, kBottomLeft, 0, kFewerTag);
    Put(control, window, {fewer->getWidth(), fewer->getHeight() / 2}, kMiddleLeft);
    Put(control, more, window->getPosition() + Point{window->getWidth(), 0}, kMiddleLeft, 0, kMoreTag);
    countLabel_ = Put(window, Digits(count_, "res/ui/font/mall_buy_count_number.png", {22, 26}), window->getCentre());
    return control;
}

Node* PurchaseLayer::MakeBuyButton() {
    return gNewBuyButton(this, &PurchaseLayer::ButtonCallback, getTouchProity() - kButtonLead);
}
