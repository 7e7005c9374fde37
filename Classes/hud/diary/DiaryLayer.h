#pragma once

#include <string>

#include "core/BaseLayer.h"
#include "widgets/PageThreeView.h"

class GameLayer;
class GameUI;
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

private:
    friend class BaseLayer;

    enum Tag { kCloseTag = 1, kFiveStarBoxTag = 3, kLockedBoxTag = 4 };

    bool Init(GameUI* hud, GameLayer* scene);
    void AddPager();
    PageThreeCell* MakeDirayContent(mirel::MRJson* record, const std::string& key);
    void AddBox(Node* paper, const DiaryDay& day);
    static Node* GetFishItem(const std::string& fishId, int count);
    void ButtonCallback(Object* sender);
    void OpenBox(Node* button);

    GameUI* hud_ = nullptr;
    GameLayer* scene_ = nullptr;
    PageThreeView* pager_ = nullptr;
    int bestGold_ = -1;
};
