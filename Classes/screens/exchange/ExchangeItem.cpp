/*
 * Builds a shelf tile as one button with two looks, normal and pressed, and rebuilds it when an
 * event changes what it shows. UpdateCollectDolls refreshes the counts in status_, MakeItemContent
 * then draws from them, and MakeNode is called once for each look. The tile listens only between
 * onEnter and onExit, so the two must stay paired. A tap opens the recipe's detail above the list.
 */
#include "screens/exchange/ExchangeItem.h"

#include <algorithm>

#include "core/EventManager.h"
#include "data/ItemIds.h"
#include "hud/Pieces.h"
#include "hud/PlayFlow.h"
#include "screens/exchange/ExchangeLayer.h"
#include "screens/exchange/ExchangePieces.h"
#include "screens/exchange/ExchangeShowLayer.h"
#include "widgets/Factories.h"
#include "widgets/Grid.h"
#include "widgets/WHGraySprite.h"

namespace {

/// The top of a tile reaches into the shelf above, and must leave that shelf its touches.
constexpr float kUntouchableTop = 40;
constexpr float kBadgeInset = 8;
constexpr float kBadgeScale = 0.8f;

}  // namespace

ExchangeItem* ExchangeItem::New(ExchangeBase* recipe, ExchangeLayer* list) {
    auto* tile = Create<ExchangeItem>(list);
    return tile->Init(recipe) ? tile : nullptr;
}

bool ExchangeItem::Init(ExchangeBase* recipe) {
    recipe_ = recipe;
    MakeItemContent();
    return true;
}

void ExchangeItem::onEnter() {
    Node::onEnter();
    Events().Register(kEventToolChanged, this, &ExchangeItem::EventCallback);
    Events().Register(kEventDollChanged, this, &ExchangeItem::EventCallback);
}

void ExchangeItem::onExit() {
    Events().Unregister(kEventToolChanged, this);
    Events().Unregister(kEventDollChanged, this);
    Node::onExit();
}

void ExchangeItem::UpdateCollectDolls() {
    status_ = RecipeStatus::Of(*recipe_);
    setIsLeftDolls(!status_.missing.empty());
}

void ExchangeItem::MakeItemContent() {
    // The old button goes first, so this can run again at every change. The count must come before
    // MakeNode, which reads the lock and the caption from status_.
    RemoveAllChildren();
    UpdateCollectDolls();
    Button* button = Button::spriteWithNode(list_->getTouchProity() - 1, MakeNode(false), MakeNode(true), this,
                                            &ExchangeItem::ButtonCallback, kGuarded);
    button->setTouchRect({0, 0, button->getWidth(), button->getHeight() - kUntouchableTop});
    setContentSize(button->getContentSize());
    Put(this, button, {0, 0}, kBottomLeft);
}

Node* ExchangeItem::MakeNode(bool pressed) const {
    const int id = recipe_->getId();
    const int held = Player().GetCollectedToolNum(id);
    // An item not yet held is greyed. It uses the plain gItemFrame, so the cannon's untrimmed
    // picture appears only when a cannon is held.
    Sprite* picture = held > 0 ? Frame(gShownItemFrame(id)) : WHGraySprite::createWithSpriteFrameName(gItemFrame(id));
    // An empty sprite stands in for a missing frame, because the size below is taken from the
    // picture.
    if (!picture) picture = Sprite::New();
    const std::string stem = getIsOk() ? "exchange_view_exchange_btn" : "exchange_show_view";
    Sprite* caption = Piece(Localized(pressed ? stem + "_down" : stem));

    // The look is as large as the larger of picture and caption in each direction, and both stand
    // on its bottom edge, so neither sticks out.
    const float width = std::max(picture->getWidth(), caption->getWidth());
    const float height = std::max(picture->getHeight(), caption->getHeight());
    Node* look = Node::New({width, height});
    Put(look, picture, {width / 2, 0}, kBottomCentre);
    Put(look, caption, {width / 2, 0}, kBottomCentre);
    if (status_.locked) Put(look, gNewLockNode(recipe_->getLevelLock()), {width / 2 - 75, height / 2}, kMiddleLeft);
    if (held > 0 && !gIsOnceOnlyItem(id)) {
        Node* badge = Scaled(gNewCountBadge(held, kBadgeInset), kBadgeScale);
        const Grid grid(badge, kBadgeDrawing);
        Put(look, badge, {width + grid.X(5), caption->getHeight() - grid.Y(90)}, kBottomRight);
    }
    return look;
}

void ExchangeItem::ButtonCallback() {
    // False tells the detail that this list lies below it, so closing the detail does not return
    // to play.
    gOpenScreen(list_->getParent(), ExchangeShowLayer::New(recipe_, list_->getGameLayer(), false));
}

void ExchangeItem::EventCallback(Event* event) {
    const int id = recipe_->getId();
    if (event->getType() == kEventDollChanged) {
        const bool couldExchange = getIsOk();
        UpdateCollectDolls();
        // The caption depends on whether the exchange is possible, so a new doll that does not
        // change that costs no rebuild. Going from 1 to 2 dolls of 3 needed redraws nothing;
        // reaching the third does, if nothing else is lacking.
        if (getIsOk() != couldExchange) MakeItemContent();
    } else if (event->getIntValue() == id || id == kCannonItem) {  // the cannon's picture depends on another item
        // The recipe is set up again before the tile is rebuilt, so that the recount in
        // MakeItemContent uses the new price.
        if (id >= kFirstDollItem && !gIsOnceOnlyItem(id)) recipe_->Init();  // a trophy's price has risen
        MakeItemContent();
    }
}
