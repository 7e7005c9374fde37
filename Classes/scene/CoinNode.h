#pragma once

#include "Prelude.h"
#include "nodes/Node.h"
#include "widgets/PooledParticle.h"

class GameLayer;

enum CoinType : int { kTenGoldCoin = 0, kOneGoldCoin = 1 };

/// A spinning coin that hops up, dives into the gold counter and goes back to the scene's cache.
class CoinNode : public Node {
public:
    /// Null when its frames are missing.
    static CoinNode* New(int type, Point position, float delay, GameLayer* layer);

    /// Starts a flight from `position`; the coin stays hidden for `delay` seconds.
    void Reset(Point position, float delay);

    virtual int getType() const { return type_; }

private:
    bool Init(int type, GameLayer* layer);
    static Animation* GetCoinAnimation(int type, Size& frameSize);
    Action GetCoinFlyAction(Point position, float delay);
    void StartEmitter();
    void AnimationCallback();

    Retained<Animation> spin_;
    PooledParticle trail_;
    Sprite* coin_ = nullptr;  ///< a child
    GameLayer* layer_ = nullptr;
    int type_ = kTenGoldCoin;
};
