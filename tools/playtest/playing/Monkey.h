#pragma once

#include <random>
#include <string>

#include "Prelude.h"

namespace playtest {

class Stage;

/// Touches, drags, presses the back key and sends well-formed host commands at random, about five times a second. It
/// never confirms quitting.
class Monkey {
public:
    Monkey(Stage& stage, unsigned seed) : stage_(stage), dice_(seed) {}

    /// Stops early, with a description, when the player's state has become unsound.
    std::string Play(double seconds);

private:
    void Move();
    void SendHostCommand();
    Point Anywhere();
    Point OnSomeButton();
    int Roll(int sides) { return static_cast<int>(dice_() % static_cast<unsigned>(sides)); }

    Stage& stage_;
    std::mt19937 dice_;
};

}  // namespace playtest
