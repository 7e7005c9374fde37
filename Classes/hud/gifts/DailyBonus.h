#pragma once

#include "core/BaseLayer.h"

class GameUI;

/// The reward for coming back: a week of days with today's marked, which is granted when the screen is closed.
/// Opening it also starts the big fish's day anew.
class DailyBonus : public BaseLayer {
public:
    static DailyBonus* New(GameUI* hud, bool barsHidden);

    bool ClickBack() override;

private:
    friend class BaseLayer;

    bool Init(GameUI* hud, bool barsHidden);
    void ResetBigFishDay();
    static Node* creatItems();
    void MakeButton();
    void ButtonCallBack(Object* sender);
    void playBonusAnimation();

    GameUI* hud_ = nullptr;
};
