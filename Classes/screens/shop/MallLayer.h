#pragma once

#include <array>

#include "core/BaseLayer.h"
#include "data/MallData.h"

class Event;
class GameLayer;

enum MallPageType : int { kMallPageDoll, kMallPageGold, kMallPageCash, kMallPagePromotion };

/// The shop: tabs on the left, a scrolling shelf of offers for each, and the player's purse on top. Gold and dolls
/// cost cash; cash and promotions are paid through the host. Its creator slides the bars away.
class MallLayer : public BaseLayer {
public:
    MallLayer(GameLayer* scene, MallPageType page) : scene_(scene), curPageType_(page) {}

    static MallLayer* New(GameLayer* scene, MallPageType page);
    bool Init();

    GameLayer* getGameLayer() const { return scene_; }
    MallPageType getCurPageType() const { return curPageType_; }
    void ShowPage(MallPageType page);

    void ButtonCallback(Node* sender);
    /// Closes the shop and, unless the exchange lies below it, returns to play.
    bool ClickBack() override;

    void onEnter() override;
    void onExit() override;

private:
    enum Tag {
        kGoldTabTag = 1,
        kDollTabTag = 2,
        kCashTabTag = 4,
        kPromotionTabTag = 5,
        kTwinTagOffset = 5,
        kBackTag = 11,
        kCashCounterTag = 12,
    };

    struct Page {
        Node* tab = nullptr;
        Node* selectedTab = nullptr;
        Node* shelf = nullptr;  ///< null when there is nothing on offer
    };

    bool AddContents();
    Node* MakeLeft();
    Node* MakeRight();
    Node* MakeShelf(const MallData::List& offers, Size size);
    Node* CreateGoldNode();
    Node* CreateCashNode();
    void UpdateCounters();

    void EventCallback(Event* event);

    GameLayer* scene_;
    MallPageType curPageType_;
    std::array<Page, kMallPagePromotion + 1> pages_;
    Label* goldLabel_ = nullptr;
    Label* cashLabel_ = nullptr;
};
