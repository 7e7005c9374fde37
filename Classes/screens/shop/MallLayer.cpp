/*
 * Runs the shop once it is laid out: it switches pages, keeps the purse up to date and leaves
 * again. Init needs the tabs and labels from AddContents before it fills the counters and shows
 * the first page. While the shop is on stage, gold and cash events lead to UpdateCounters, and the
 * flag for an open screen is set in Player().
 */
#include "screens/shop/MallLayer.h"

#include <cmath>

#include "core/EventManager.h"
#include "data/SceneData.h"
#include "hud/PlayFlow.h"
#include "scene/GameLayer.h"
#include "widgets/Shorthand.h"

MallLayer* MallLayer::New(GameLayer* scene, MallPageType page) {
    return Open(Create<MallLayer>(scene, page), kKeepPrevious);
}

bool MallLayer::Init() {
    BaseLayer::Init(kMask, kSwallowTouches, kDesignSized);
    if (!AddContents()) return false;
    Player().setInOtherLayer(true);
    UpdateCounters();
    ShowPage(curPageType_);
    return true;
}

void MallLayer::onEnter() {
    BaseLayer::onEnter();
    Player().setInOtherLayer(true);
    Events().Register(kEventGoldChanged, this, &MallLayer::EventCallback);
    Events().Register(kEventCashChanged, this, &MallLayer::EventCallback);
}

void MallLayer::onExit() {
    Events().Unregister(kEventGoldChanged, this);
    Events().Unregister(kEventCashChanged, this);
    // The flag stays set if the exchange is still open beneath the shop, as play has not resumed
    // then.
    Player().setInOtherLayer(Player().getIsInExchangeLayer());
    BaseLayer::onExit();
}

void MallLayer::ShowPage(MallPageType page) {
    curPageType_ = page;
    for (int type = 0; type < std::ssize(pages_); ++type) {
        const bool shown = type == page;
        pages_[type].tab->setVisible(!shown);
        pages_[type].selectedTab->setVisible(shown);
        if (Node* shelf = pages_[type].shelf) shelf->setVisible(shown);
    }
}

void MallLayer::ButtonCallback(Node* sender) {
    switch (sender->getTag()) {
        case kGoldTabTag: ShowPage(kMallPageGold); break;
        case kDollTabTag: ShowPage(kMallPageDoll); break;
        case kCashTabTag:
        case kCashCounterTag: ShowPage(kMallPageCash); break;
        case kPromotionTabTag: ShowPage(kMallPagePromotion); break;
        case kBackTag: ClickBack(); break;
        // Selected tabs end up here, so tapping one does nothing: their tags are those of the
        // plain tabs plus 5, from 6 to 10, and have no case.
        default: break;
    }
}

bool MallLayer::ClickBack() {
    if (!Player().getIsInExchangeLayer()) gReturnToPlay(scene_->getGameUI());
    QuitCallback();
    return true;
}

void MallLayer::UpdateCounters() {
    // Gold is a fraction inside, and the format alone would round it up: 99.9 has to read 99, not
    // 100.
    goldLabel_->setText(mrFormat("x %.0f", std::trunc(Player().getGoldNum())));
    cashLabel_->setText(mrFormat("x %d", Player().getCashNum()));
}

void MallLayer::EventCallback(Event* event) {
    UpdateCounters();
    // A second bounce on top of the first would leave the figure out of place.
    if (event->getType() == kEventGoldChanged && goldLabel_->getActionCount() == 0) {
        goldLabel_->Run(Sequence(MoveBy(0.2f, {0, -4}), MoveBy(0.2f, {0, 4})));
    }
}
