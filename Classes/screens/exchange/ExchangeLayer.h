#pragma once

#include <vector>

#include "core/BaseLayer.h"

class ExchangeBase;
class GameLayer;
class PageArrows;
class PageView;

/// The exchange: three cabinets of items that dolls can be traded for, with the special gear, the treasures that grant
/// bonuses and the trophies. Its creator slides the bars away.
class ExchangeLayer : public BaseLayer {
public:
    explicit ExchangeLayer(GameLayer* scene) : scene_(scene) {}

    static ExchangeLayer* New(GameLayer* scene);
    bool Init();

    GameLayer* getGameLayer() const { return scene_; }

    void ButtonCallback(Node* sender);
    void PageViewCallback();
    /// Returns to play.
    bool ClickBack() override;

private:
    enum Tag { kBackTag = 11, kDollShopTag };
    enum Page { kGearPage = 1, kTreasurePage, kTrophyPage };
    using Recipes = std::vector<ExchangeBase*>;

    Node* MakePage(const Recipes& recipes, Page page);
    void FillBays(Node* cabinet, const Recipes& recipes);
    void FillShelves(Node* cabinet, const Recipes& recipes);
    void MakeBottomNode(PageView* pager);

    GameLayer* scene_;
    PageArrows* arrows_ = nullptr;
};
