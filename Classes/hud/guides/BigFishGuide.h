#pragma once

#include "core/BaseLayer.h"
#include "scene/Swiping.h"

class GameLayer;
class GameUI;

/// Holds the big fish still and teaches the swipe; the game goes on once the player has swiped through it three times.
class BigFishGuide : public BaseLayer {
public:
    /// The big fish must be on the scene.
    static BigFishGuide* New(GameUI* hud);

    bool TouchBegan(const Touch& touch) override;
    void TouchMoved(const Touch& touch) override;
    void TouchEnded(const Touch& touch) override;
    void TouchCancelled(const Touch& /*touch*/) override {}
    bool ClickBack() override { return true; }

private:
    friend class BaseLayer;

    bool Init(GameUI* hud);
    void HandMoveOver(Node* hand);

    GameLayer* scene_ = nullptr;
    Weak<Node> zone_;
    Weak<Node> hand_;
    Point handStart_;
    SwipeTrail trail_;
    SwipeDetector detector_;
    int swipes_ = 0;
};
