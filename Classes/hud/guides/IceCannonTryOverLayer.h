#pragma once

#include "core/BaseLayer.h"

class GameUI;

/// Says that the ice cannon's trial is over and offers its exchange. Only its buttons close it.
class IceCannonTryOverLayer : public BaseLayer {
public:
    static IceCannonTryOverLayer* New(GameUI* hud, bool overOtherScreen);

    bool ClickBack() override { return true; }

private:
    friend class BaseLayer;

    bool Init(GameUI* hud);
    void ButtonCallBack(Node* sender);

    GameUI* hud_ = nullptr;
    bool overOtherScreen_ = false;
};
