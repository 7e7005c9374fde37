#pragma once

#include <string>

#include "core/BaseLayer.h"
#include "widgets/PageThreeView.h"

class GameLayer;
class GameUI;
class WHTouchableSpriteWithAnimation;
struct DiaryDay;

namespace mirel {
class MRJson;
}

/// The catch diary: a page for each day with its fish, its gold and its stars, and a box that opens once on a day of
/// five stars.
class DiaryLayer : public BaseLayer, public PageThreeDataSource {
public:
    static DiaryLayer* New(GameUI* hud, GameLayer* scene);

    PageThreeCell* CellAtIndex(PageThreeCell* cell, unsigned index) override;
    bool ClickBack() override;

    static int GoldAmountToStar(int gold);
    /// The tile of one kind of fish.
    static Node* GetFishItem(const std::string& fishId, int count);

private:
    friend class BaseLayer;

    enum Tag { kCloseTag = 1, kFiveStarBoxTag = 3, kLockedBoxTag = 4 };

    bool Init(GameUI* hud, GameLayer* scene);
    void AddPager();
    PageThreeCell* MakeDirayContent(mirel::MRJson* record, const std::string& key);
    Node* NewBox(const DiaryDay& day);
    void ButtonCallback(WHTouchableSpriteWithAnimation* sender);
    void OpenBox(WHTouchableSpriteWithAnimation* button);

    GameUI* hud_ = nullptr;
    GameLayer* scene_ = nullptr;
    PageThreeView* pager_ = nullptr;
    int bestGold_ = -1;
};
