#pragma once

#include <optional>
#include <random>
#include <set>
#include <string>

#include "Prelude.h"

namespace playtest {

class Angler;
class Stage;

/// Touches with two fingers, drags, types, presses the back key, leaves for the background and sends well-formed host
/// commands at random, about five times a second. Now and then it makes a sensible move, which gets it past the guides.
/// It never confirms quitting.
class Monkey {
public:
    Monkey(Stage& stage, Angler& angler, unsigned seed) : stage_(stage), angler_(angler), dice_(seed) {}

    /// Stops early, with a description, when the player's state has become unsound.
    std::string Play(double seconds);
    /// The screens that it has come across, and "big_fish", "tide" and "torpedo".
    const std::set<std::string>& getMet() const { return met_; }

private:
    void Move();
    void LookAround();

    void PressBack();
    void ActSensibly();
    void SendHostCommand();
    void HideOrShowBars();
    void Drag();
    void PullCannon();
    void RestOrLiftFinger();
    void Type();
    void LeaveAndComeBack();
    void TapSomeButton();

    Point Anywhere();
    Point OnSomeButton();
    int Roll(int sides) { return static_cast<int>(dice_() % static_cast<unsigned>(sides)); }

    Stage& stage_;
    Angler& angler_;
    std::mt19937 dice_;
    std::optional<Point> fingerDown_;
    bool barsHidden_ = false;
    std::set<std::string> met_;
};

}  // namespace playtest
