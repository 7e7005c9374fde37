/*
 * Shows one doll's owned and needed numbers on a button, and keeps them current while the card is
 * on stage. Every change goes through SetNum, which stores both numbers and redraws the picture,
 * colours and tick together, so they cannot disagree. Changes arrive from two sides: the card's
 * own doll event, and the detail screen when the recipe's price changes.
 */
#include "screens/exchange/ExchangeShowDollItem.h"

#include "core/EventManager.h"
#include "data/GlobalData.h"
#include "data/MallData.h"
#include "hud/Pieces.h"
#include "hud/PlayFlow.h"
#include "screens/exchange/ExchangePieces.h"
#include "screens/exchange/ExchangeShowLayer.h"
#include "screens/shop/PurchaseLayer.h"
#include "widgets/Grid.h"
#include "widgets/WHGraySprite.h"

namespace {

enum Tag { kOwnedTag = 3, kNeededTag };

constexpr Size kCardDrawing{92, 125};
constexpr int kTickZ = 10;
constexpr Color kShortColor{255, 0, 0};
constexpr Color kEnoughColor{0, 255, 0};

}  // namespace

ExchangeShowDollItem* ExchangeShowDollItem::New(int dollId, int needed, int owned, int touchPriority,
                                                ExchangeShowLayer* screen) {
    auto* card = Create<ExchangeShowDollItem>(dollId, touchPriority, screen);
    return card->Init(needed, owned) ? card : nullptr;
}

bool ExchangeShowDollItem::Init(int needed, int owned) {
    Button* button = FrameButton("exchange_item_bg.png", "exchange_item_bg_down.png", touchPriority_, this,
                                 &ExchangeShowDollItem::ButtonCallback, kGuarded);
    if (!Put(this, button, {0, 0}, kBottomLeft)) return false;
    setContentSize(button->getContentSize());

    const Grid grid(this, kCardDrawing);
    // Both labels are anchored here, the owned number ending at the point and the needed one
    // starting from it. Each grows away from the middle, so \"12/5\" stays as well centred as
    // \"1/5\".
    const Point slash{getWidth() / 2, 5};
    ownedLabel_ = Put(this, SystemLabel("", kRoundedFont, 20, kWhite, grid.Box(34, 24), TextAlign::kRight), slash,
                      kBottomRight, 0, kOwnedTag);
    neededLabel_ = Put(this, SystemLabel("", kRoundedFont, 20, kWhite, grid.Box(42, 24), TextAlign::kLeft), slash,
                       kBottomLeft, 0, kNeededTag);
    tick_ = Put(this, Piece("exchange_yes.png"), grid.FromTop(kCardDrawing.width, 88), kBottomRight, kTickZ);
    // SetNum writes to both labels straight away, so the card is given up first if either is
    // missing.
    if (!ownedLabel_ || !neededLabel_) return false;

    SetNum(owned, needed);
    return true;
}

void ExchangeShowDollItem::onEnter() {
    Node::onEnter();
    Events().Register(kEventDollChanged, this, &ExchangeShowDollItem::AddDollEventCallback);
}

void ExchangeShowDollItem::onExit() {
    Events().Unregister(kEventDollChanged, this);
    Node::onExit();
}

// Takes the owned number first, whereas New and Init take the needed one first. Both are ints, so
// a swap would compile without complaint.
void ExchangeShowDollItem::SetNum(int owned, int needed) {
    owned_ = owned;
    needed_ = needed;
    UpdateItemStatus();
}

void ExchangeShowDollItem::UpdateItemStatus() {
    const std::string frame = gItemFrame(dollId_);
    // Grey and coloured pictures are different sprites, so the old one is replaced, not
    // recoloured.
    RemoveChild(picture_);
    Sprite* picture = owned_ > 0 ? Frame(frame) : WHGraySprite::createWithSpriteFrameName(frame);
    picture_ = Put(this, Scaled(picture, kSmallDollScale), Grid(this, kCardDrawing).FromTop(43.5f, 45));

    // A doll that is no longer needed comes here with needed_ at 0. It then counts as enough even
    // when none is owned: \"0/0\" in green with a tick, over a grey picture.
    const bool enough = owned_ >= needed_;
    ownedLabel_->setText(std::to_string(owned_));
    ownedLabel_->setColor(enough ? kEnoughColor : kShortColor);
    neededLabel_->setText(mrFormat("/%d", needed_));
    neededLabel_->setColor(enough ? kEnoughColor : kWhite);
    tick_->setVisible(enough);
}

void ExchangeShowDollItem::AddDollEventCallback(Event* event) {
    // The event says only which doll changed; the number is read from the player. The needed
    // number stays as it was.
    if (event->getIntValue() == dollId_) SetNum(Player().GetCollectedDollNum(dollId_), needed_);
}

void ExchangeShowDollItem::ButtonCallback() {
    // While the guide is showing, the first tap only removes it, and a second one is needed to
    // reach the offer. A doll that the shop does not list does nothing.
    if (screen_->DismissGuide()) return;
    if (MallItem* offer = Tables().getMallData()->GetDollItem(dollId_)) {
        gOpenScreen(screen_->getParent(), PurchaseLayer::New(offer, screen_->getGameLayer()));
    }
}
