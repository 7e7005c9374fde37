// A finger on the big fish, as the scene and the guide both follow it.
#pragma once

#include "Prelude.h"
#include "input/Touch.h"
#include "widgets/PooledParticle.h"

/// The streak, fire and smoke that follow the finger.
class SwipeTrail {
public:
    /// Shows the trail on `scene`, unless it is there already, and moves it to the touch.
    void Follow(Node* scene, const Touch& touch);
    void Remove();

private:
    Weak<Node> streak_;
    PooledParticle fire_;
    PooledParticle smoke_;
};

/// Tells swipes from other movements: a swipe comes from outside a zone, crosses into it and leaves it again.
class SwipeDetector {
public:
    /// True when this movement completes a swipe. Never for a zone that is null or has no parent.
    bool Follow(const Node* zone, const Touch& touch);
    /// Forgets a half-made swipe, as when the finger is lifted.
    void Reset() { wasOutside_ = entered_ = false; }

private:
    bool wasOutside_ = false;
    bool entered_ = false;
};
