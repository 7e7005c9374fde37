#pragma once

#include "Prelude.h"
#include "input/Touch.h"

/// A finger that pulls the cannon upwards to swap it for the other one. The cannon rises with the finger, up to a
/// limit, and does not sink until it is sent home.
class CannonPull {
public:
    void Begin(const Touch& touch);
    /// Does nothing unless a pull is under way.
    void Follow(const Touch& touch, Node* cannon, Point home);
    void End() { active_ = false; }
    bool isActive() const { return active_; }

    static bool IsFarEnough(const Node* cannon, Point home);
    static void SendHome(Node* cannon, Point home);

private:
    bool active_ = false;
    float startY_ = 0;  ///< of the touch, in the world
    float highestY_ = 0;
};
