#pragma once

#include <string>

#include "core/BaseLayer.h"
#include "data/Reward.h"

class GameUI;

/// What an `UpdateBonus` announces. Any other number counts as the ice-cannon trial.
enum BonusType : int {
    kBonusNewVersion = 1,
    kBonusValidated = 2,  ///< an invitation code was accepted
    kBonusBoughtCash = 3,
    kBonusFreeCash = 4,
    kBonusIceTrial = 5,
    kBonusBigFish = 6,
    kBonusFreeGold = 7,
};

/// A popup that announces a reward and grants it when it is closed.
class UpdateBonus : public BaseLayer {
public:
    /// `overOtherScreen` says that the scene is covered already; the popup then leaves the bars and that mark alone.
    static UpdateBonus* New(GameUI* hud, bool overOtherScreen, int type);
    static UpdateBonus* New(int amount, GameUI* hud, bool overOtherScreen, int type, const std::string& text = {});

    bool ClickBack() override;

private:
    friend class BaseLayer;

    bool Init(GameUI* hud, bool overOtherScreen, int type);
    void AddTitle();
    void AddPanels();
    void MakeButton();
    void ButtonCallBack(Object* sender);
    void Close(bool showBars);
    void Grant();
    void playBonusAnimation();
    void CheckDailyBonus();

    GameUI* hud_ = nullptr;
    int amount_ = 0;
    RewardTicket owed_{};  ///< promised from the moment that the popup opens
    Reward bigFishPrize_;  ///< taken from the scene when the popup opens
    int type_ = -1;
    bool overOtherScreen_ = false;
};
