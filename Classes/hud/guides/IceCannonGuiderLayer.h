#pragma once

#include "core/BaseLayer.h"
#include "scene/CannonPull.h"

class GameUI;

/// Asks the player to push the cannon upwards, and starts the ice cannon's trial when they do. Nothing else closes it.
class IceCannonGuiderLayer : public BaseLayer {
public:
    static IceCannonGuiderLayer* New(GameUI* hud);

    bool TouchBegan(const Touch& touch) override;
    void TouchMoved(const Touch& touch) override;
    void TouchEnded(const Touch& touch) override;
    void TouchCancelled(const Touch& /*touch*/) override {}
    /// Leaves the cannon as it found it.
    void Close();

    bool ClickBack() override { return true; }

private:
    friend class BaseLayer;

    bool Init(GameUI* hud);
    void HandMoveOver(Node* hand);
    void ShowPointers(bool show);
    void StartTrial();

    GameUI* hud_ = nullptr;
    Node* cannon_ = nullptr;
    Point cannonHome_;
    Weak<Node> arrows_;
    Weak<Node> hand_;
    Point handHome_;
    CannonPull pull_;
};
