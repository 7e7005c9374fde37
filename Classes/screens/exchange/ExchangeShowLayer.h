#pragma once

#include <string>
#include <vector>

#include "core/BaseLayer.h"
#include "data/ExchangeBase.h"
#include "screens/exchange/RecipeStatus.h"

class Event;
class ExchangeShowDollItem;
class GameLayer;
class PageArrows;
class PageView;

/// One recipe in detail, and the place where it is exchanged: the item in a showcase on the left, above a button that
/// exchanges it or buys what is missing, and a board of the dolls that it needs on the right.
class ExchangeShowLayer : public BaseLayer {
public:
    ExchangeShowLayer(GameLayer* scene, bool fromGameUI) : scene_(scene), fromGameUI_(fromGameUI) {}

    /// `fromGameUI` says that no other screen lies below, so that this one covers the scene and returns to play.
    /// Otherwise the screen below is hidden meanwhile.
    static ExchangeShowLayer* New(ExchangeBase* recipe, GameLayer* scene, bool fromGameUI);
    bool Init(ExchangeBase* recipe);

    ExchangeBase* getBase() const { return recipe_; }
    GameLayer* getGameLayer() const { return scene_; }
    float getGuideBoxPosX() const { return 0; }
    float getGuideBoxPosY() const { return 0; }

    /// Takes a leading tag such as "fish:10301|" off `text` and gives that fish's picture; null without a tag.
    static Sprite* GetFishSpriteWithString(std::string& text);

    /// Removes the first visit's guide. False when it was not showing.
    bool DismissGuide();

    void ButtonCallback(Node* sender);
    void PageViewCallback();
    bool ClickBack() override;

    void onEnter() override;
    void onExit() override;
    bool TouchBegan(const Touch& touch) override;

private:
    enum Tag { kBackTag = 1, kDollBoardTag = 2, kExchangeTag = 15, kGuideTag = 18, kBuyAllTag = 19 };
    enum Z { kGuideZ = 1, kBackZ };

    // Layout.
    void AddContents();
    Node* MakeIconDisplay();
    Node* MakeIntroduce() const;
    Node* MakeDolls();
    Node* MakeDollPage(int first, int count);
    void MakeArrowButton(Node* board, PageView* pager);
    void AddBenefit(Node* board) const;
    Node* MakeGuide() const;

    void ActionCallback(Node* panel);
    void MarkOpen(bool open) const;
    void UpdateUncollectDolls();
    void Exchange();
    void KeepIceCannon();
    void CloseAfterExchange();
    void EventCallback(Event* event);
    void AddDollEventCallback(Event* event);

    GameLayer* scene_;
    bool fromGameUI_;
    Retained<ExchangeBase> recipe_;
    RecipeStatus status_;
    bool exchanged_ = false;
    std::vector<ExchangeShowDollItem*> cards_;
    PageArrows* arrows_ = nullptr;
    Node* exchangeButton_ = nullptr;
    Node* buyAllButton_ = nullptr;
    Weak<Node> reveal_;
};
