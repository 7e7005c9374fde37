/*
 * Drops in a panel that offers gold for money and passes a tap on to the host. Whether the player
 * has bought before decides the pictures as well as the product code, and both go by
 * IsFirstPurchase. The amount and price on show are fixed texts. Nothing is credited here: the
 * layer closes and sends "BuyGold".
 */
#include "screens/shop/MessageBuyLayer.h"

#include "data/SceneData.h"
#include "mirel/JavaBridge.h"
#include "mirel/MRJson.h"
#include "screens/shop/ShopPieces.h"
#include "widgets/Shorthand.h"

namespace {

constexpr char kFirstProduct[] = "fish009";
constexpr char kLaterProduct[] = "fish010";
/// Only shown: what is charged and credited is up to the host.
constexpr char kShownAmount[] = "250";
constexpr char kShownPrice[] = "$  0.99";
constexpr float kFigureSize = 24;
constexpr int kButtonZ = 10;

// Zero means that no purchase has been made yet, despite what the getter's name suggests.
bool IsFirstPurchase() { return Player().getIsFirstBuy() == 0; }

/// A plank with a caption and, each a fifth of its neighbour's width further right, the pieces.
Node* NewRow(const std::string& captionKey, std::initializer_list<Node*> pieces) {
    Sprite* row = Frame("mall_buy_bg_2.png");
    if (!row) return nullptr;
    Node* last = Put(row, SystemLabel(Text(captionKey), kPlainFont, 20), {10, row->getHeight() / 2}, kMiddleLeft);
    for (Node* piece : pieces) {
        // Each piece becomes a child of the one before, so its place is counted from that
        // neighbour: after one 50 wide it starts at 60. A null piece is skipped and the next one
        // takes its place.
        if (last && piece) last = Put(last, piece, {1.2f * last->getWidth(), last->getHeight() / 2}, kMiddleLeft);
    }
    return row;
}

Node* NewAmountRow() {
    Label* amount = SystemLabel(kShownAmount, kPlainFont, kFigureSize, kGoldFigureColor);
    // Null for a returning buyer, which NewRow leaves out of the row.
    Sprite* doubled = IsFirstPurchase() ? Frame("message_buy_double.png") : nullptr;
    return NewRow("amount label", {Frame("message_buy_gold.png"), amount, doubled});
}

Node* NewPriceRow() { return NewRow("price label", {SystemLabel(kShownPrice, kPlainFont, kFigureSize, kPriceColor)}); }

Node* NewSackBlock() {
    Sprite* block = Frame("mall_buy_price_bg.png");
    Sprite* sack = Frame("message_buy_icon.png");
    // Without the sack the bare block is returned, and without the block null.
    if (!block || !sack) return block;
    // The tip and the amount are hung on the sack below, so they shrink to 0.9 with it.
    Put(block, sack, block->getCentre())->setScale(0.9f);

    if (Sprite* tip = IsFirstPurchase() ? Frame(Localized("message_buy_tips")) : nullptr) {
        Put(sack, tip, {sack->getWidth() / 2, tip->getHeight() / 3});
    }
    if (Sprite* amount = Frame(IsFirstPurchase() ? "message_buy_account2.png" : "message_buy_account1.png")) {
        Put(sack, amount, {sack->getWidth() / 1.8f, sack->getHeight() - 0.9f * amount->getHeight()});
    }
    return block;
}

}  // namespace

MessageBuyLayer* MessageBuyLayer::New() { return Open(Create<MessageBuyLayer>(), kKeepPrevious); }

bool MessageBuyLayer::Init() {
    BaseLayer::Init(kNoMask, kSwallowTouches, kDesignSized);
    const int priority = getTouchProity() - 1;
    Sprite* panel = Frame("mall_buy_bg.png");
    Button* buy = gNewBuyButton(this, &MessageBuyLayer::ButtonCallBack, priority);
    Button* close = FrameButton("message_buy_close.png", {}, priority, this, &MessageBuyLayer::ButtonCallBack);
    if (!panel || !buy) return false;

    const auto [width, height] = panel->getContentSize();
    // The panel starts above the top of the layer, out of sight, and gDropIn brings it down. In a
    // layer 640 high it comes to rest at about 376.
    Put(this, panel, {getWidth() / 2, getHeight() + height});
    Put(panel, NewSackBlock(), {width / 3.5f, height / 2.2f});
    Put(panel, NewAmountRow(), {width / 1.5f, height / 2});
    Put(panel, NewPriceRow(), {width / 1.5f, height / 2.6f});
    Put(panel, buy, {width / 2, 2 * buy->getHeight()}, kBottomCentre, kButtonZ, kBuyTag);
    Put(panel, close, {0.92f * width, height / 1.45f}, kCentre, kButtonZ, kCloseTag);
    panel->Run(gDropIn(panel, getHeight() / 1.7f));
    return true;
}

void MessageBuyLayer::ButtonCallBack(Node* sender) {
    const int tag = sender->getTag();
    // The tag was copied first, so nothing after the closing needs the sender or the layer itself.
    if (tag == kBuyTag || tag == kCloseTag) QuitCallback();
    if (tag == kBuyTag) {
        mrCallJavaSimple("BuyGold", MRJson::ArrayOf(IsFirstPurchase() ? kFirstProduct : kLaterProduct)->ToString());
    }
}
