#pragma once

#include <optional>
#include <set>
#include <string>

#include "Prelude.h"

class GameLayer;

namespace playtest {

class Stage;

/// A sensible player. It aims at fish, swipes the big fish, opens chests, picks cards, confirms popups, follows guides
/// and backs out of every other screen, by touches and the back key alone. It never buys.
class Angler {
public:
    explicit Angler(Stage& stage) : stage_(stage) {}

    void Play(double seconds);
    /// Makes one move, which takes at least a frame.
    void Move();
    /// Finishes whatever is going on, and fires one shot in plain play. Gives nothing for success, else the obstacle.
    std::string Settle(double seconds);
    /// From now on it does not press this picture.
    void Spare(const std::string& picture) { spared_.insert(picture); }

private:
    bool FireShot();
    void HandleScreen(const std::string& screen);
    void GoFishing(GameLayer& sea);
    void SwipeBigFish(const GameLayer& sea);
    bool PressAny(std::initializer_list<const char*> pictures);
    std::optional<Point> ChooseTarget(const GameLayer& sea) const;

    Stage& stage_;
    std::set<std::string> spared_;
    double nextErrandAt_ = 0;
};

}  // namespace playtest
