#pragma once

#include <cstdint>
#include <vector>

#include "core/BaseLayer.h"
#include "screens/exchange/RecipeStatus.h"

class GameLayer;
class MallItem;
class PageArrows;
class PageView;

/// Sells, in one purchase for cash, the dolls that are missing for a recipe. Its lines and its total are fixed when it
/// opens; a doll that the shop does not sell is left out.
class BuyLeftDollsLayer : public BaseLayer {
public:
    explicit BuyLeftDollsLayer(GameLayer* scene) : scene_(scene) {}

    /// Hides the screen below.
    static BuyLeftDollsLayer* New(const ExchangeBase* recipe, const DollCounts& missing, GameLayer* scene);
    bool Init(const ExchangeBase* recipe, const DollCounts& missing);

    void ButtonCallBack(Node* sender);
    void PageViewCallBack();
    void LackCashCallback();

private:
    enum Tag { kBackTag = 1, kBuyTag };

    struct Line {
        const MallItem* offer;  ///< owned by the catalogue
        int count;
    };

    void MakeLeft(int itemId);
    void MakeRight();
    Node* MakePage(int first, int count) const;
    void MakeArrowButton(Node* board, PageView* pager);
    void Buy();

    GameLayer* scene_;
    PageArrows* arrows_ = nullptr;
    std::vector<Line> lines_;
    std::int64_t total_ = 0;
    bool bought_ = false;
};
