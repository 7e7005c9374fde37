/*
 * Takes a recipe from its opening to the exchange and out again. The counts in status_ tie the
 * parts together: doll events refresh them, they decide which button shows, and Exchange checks
 * them anew before it takes anything. An exchange takes the dolls, adds the item and opens the
 * reveal. A tool event for the same item then closes this screen after a short delay, leaving the
 * return to play to whichever of the two closes last.
 */
#include "screens/exchange/ExchangeShowLayer.h"

#include "core/EventManager.h"
#include "data/GlobalData.h"
#include "data/ItemIds.h"
#include "data/MallData.h"
#include "data/SceneData.h"
#include "hud/GameUI.h"
#include "hud/PlayFlow.h"
#include "scene/GameLayer.h"
#include "screens/exchange/BuyLeftDollsLayer.h"
#include "screens/exchange/CollectShow.h"
#include "screens/exchange/ExchangeShowDollItem.h"
#include "screens/shop/Checkout.h"
#include "screens/shop/ShopPieces.h"
#include "widgets/Shorthand.h"

namespace {

constexpr float kCloseDelay = 0.1f;

}  // namespace

ExchangeShowLayer* ExchangeShowLayer::New(ExchangeBase* recipe, GameLayer* scene, bool fromGameUI) {
    return Open(Create<ExchangeShowLayer>(scene, fromGameUI), fromGameUI ? kKeepPrevious : kHidePrevious, recipe);
}

bool ExchangeShowLayer::Init(ExchangeBase* recipe) {
    MarkOpen(true);
    BaseLayer::Init(kMask, kSwallowTouches, kDesignSized);
    recipe_ = recipe;
    // The contents are built with the first count at hand. The buttons are set afterwards, because
    // UpdateUncollectDolls passes over a button pointer that is still null.
    status_ = RecipeStatus::Of(*recipe);
    AddContents();
    UpdateUncollectDolls();
    return true;
}

void ExchangeShowLayer::MarkOpen(bool open) const {
    Player().setIsInExchangeLayer(open);
    // When the list lies below, the second flag belongs to the list. Clearing it here would make
    // the reveal bring back the bars while the list is still open.
    if (fromGameUI_) Player().setInOtherLayer(open);
}

void ExchangeShowLayer::onEnter() {
    BaseLayer::onEnter();
    // Init has done this already, but onExit clears the flags, so a screen that leaves the stage
    // and comes back must set them again.
    MarkOpen(true);
    Events().Register(kEventExchangeInit, this, &ExchangeShowLayer::EventCallback);
    Events().Register(kEventToolChanged, this, &ExchangeShowLayer::EventCallback);
    Events().Register(kEventDollChanged, this, &ExchangeShowLayer::AddDollEventCallback);
}

void ExchangeShowLayer::onExit() {
    for (const EventType type : {kEventExchangeInit, kEventToolChanged, kEventDollChanged}) {
        Events().Unregister(type, this);
    }
    MarkOpen(false);
    BaseLayer::onExit();
}

/// The showcase is there at once. The board then drops in, and on a first visit the guide follows it.
void ExchangeShowLayer::ActionCallback(Node* panel) {
    // One callback serves both panels and tells them apart by tag. The board carries
    // kDollBoardTag, so its own arrival takes the other branch and the chain ends.
    if (panel->getTag() != kDollBoardTag) {
        Node* board = getChildByTag(kDollBoardTag);
        // With a height of 480 this is 530, and the margin above the top edge grows in step with
        // the height.
        const float top = getHeight() + 50 * getHeight() / 480;
        board->Run(Sequence(gDropIn(board, top), Call(this, &ExchangeShowLayer::ActionCallback)));
    } else if (Player().getCollectGuide() == 0) {
        Put(this, MakeGuide(), {0, 0}, kBottomLeft, kGuideZ, kGuideTag);
        // Set as soon as the guide is put up, so it is not shown again even if the player leaves
        // without dismissing it.
        Player().setCollectGuide(1);
    }
}

bool ExchangeShowLayer::DismissGuide() {
    Node* guide = getChildByTag(kGuideTag);
    RemoveChild(guide);
    return guide != nullptr;
}

bool ExchangeShowLayer::TouchBegan(const Touch& /*touch*/) {
    DismissGuide();
    return Player().getCollectGuide() == 1;
}

/// Counts the dolls again and shows the button that applies, if any.
void ExchangeShowLayer::UpdateUncollectDolls() {
    status_ = RecipeStatus::Of(*recipe_);
    if (exchangeButton_) exchangeButton_->setVisible(status_.canExchange());
    if (buyAllButton_) buyAllButton_->setVisible(status_.canBuyMissing());
}

void ExchangeShowLayer::ButtonCallback(Node* sender) {
    switch (sender->getTag()) {
        case kBackTag: ClickBack(); break;
        case kExchangeTag: Exchange(); break;
        case kBuyAllTag: gOpenScreen(getParent(), BuyLeftDollsLayer::New(recipe_, status_.missing, scene_)); break;
        default: break;
    }
}

void ExchangeShowLayer::Exchange() {
    UpdateUncollectDolls();
    // The count alone would not stop a second tap before the screen closes. With 4 dolls owned and
    // 2 needed, 2 are left after the first exchange and canExchange could still hold; exchanged_
    // keeps it to one for each opening.
    if (exchanged_ || !status_.canExchange()) return;
    exchanged_ = true;

    if (fromGameUI_) Player().setIsFromGaneUI(true);
    // The dolls are taken before the item is added. A tool event makes a trophy's tile call Init
    // on its recipe, which can change the very price that is being walked here.
    for (const auto& [doll, count] : recipe_->getDolls()) {
        Player().RemoveDoll(doll, count);
        if (const MallItem* offer = Tables().getMallData()->GetDollItem(doll)) {
            gReportOffer("Analytics_use", *offer, count);
        }
    }
    Player().AddTool(recipe_->getId(), 1);
    if (recipe_->getId() == kIceCannonItem) KeepIceCannon();

    reveal_ = CollectShow::New(recipe_->getId(), scene_->getGameUI());
    gOpenScreen(getParent(), reveal_);
}

/// Ends the ice cannon's trial, and sees to it that none is offered again.
void ExchangeShowLayer::KeepIceCannon() {
    scene_->getGameUI()->DeleteTyringIceTimeCount();
    scene_->StopIceTrialTimer();
    Player().setTryingIceTime(SceneData::kNotRunning);
    Player().setCanUseIce(1);
    Player().setVersionUpToDate();
    if (Player().getIsFirstExchangeIceCannon() == 0) {
        Player().setIsFirstShowDialyLayer(1);
        Player().setIsFirstExchangeIceCannon(1);
    }
}

/// Returning to play is left to the reveal, unless that has already been closed.
void ExchangeShowLayer::CloseAfterExchange() {
    // The reveal is held weakly, since the player may close it before this runs. QuitCallback
    // closes this screen without the return to play in ClickBack, so play does not resume under a
    // reveal that is still up.
    if (reveal_ && reveal_->isRunning()) {
        QuitCallback();
    } else {
        ClickBack();
    }
}

bool ExchangeShowLayer::ClickBack() {
    // Opened from the list, this screen only gives way to it, and the list returns to play when it
    // is closed itself.
    if (fromGameUI_) {
        scene_->getGameUI()->UpdateLock();
        gReturnToPlay(scene_->getGameUI());
    }
    return BaseLayer::ClickBack();
}

void ExchangeShowLayer::EventCallback(Event* event) {
    if (event->getIntValue() != recipe_->getId()) return;
    if (event->getType() == kEventToolChanged) {
        // The delay lets Exchange finish first. If the event is sent from within AddTool, reveal_
        // is not set yet, and closing at once would take the path for a reveal that has gone.
        ScheduleOnce(&ExchangeShowLayer::CloseAfterExchange, kCloseDelay);
        return;
    }
    // A trophy that the table priced in other dolls no longer needs those.
    const DollCounts& price = recipe_->getDolls();
    // The cards stay as they are and get new numbers. One whose doll has left the price is set to
    // 0 needed and so shows its tick.
    for (ExchangeShowDollItem* card : cards_) {
        const auto needed = price.find(card->getDollId());
        card->SetNum(Player().GetCollectedDollNum(card->getDollId()), needed != price.end() ? needed->second : 0);
    }
}

void ExchangeShowLayer::AddDollEventCallback(Event* /*event*/) { UpdateUncollectDolls(); }
