#pragma once

#include "Prelude.h"

class FishBase;
class GameLayer;
class PathBase;

enum GameStateType { kGameStateNormal = 0, kGameStateTeachOne = 1, kGameStateTeachTwo = 2, kGameStateTeachThree = 3 };

/// The least gold that a player has when the lesson ends, and what one who runs dry during it is given.
inline constexpr int kLessonGold = 500;

/// A phase of play. It decides which fish come, where they swim, how easily they are caught and what follows.
class StateBase : public Object {
public:
    StateBase(GameStateType type, GameLayer* layer) : layer_(layer), type_(type) {}

    /// The kind of the next school; null for no school now.
    virtual FishBase* RandomFish() = 0;
    /// `restricted` asks for one of the tracks that suit a shark.
    virtual PathBase* RandomPath(bool restricted) = 0;
    /// Hears of every fish that is caught.
    virtual void CaptureFish(int gold) = 0;
    /// From 0 to 1.
    virtual float GetCaptureRate(int cannonLevel, FishBase* kind) = 0;
    virtual bool IsOver() = 0;
    /// Ends this phase and gives the next; null for none.
    virtual Retained<StateBase> NextState() = 0;
    virtual bool IsNeedFishHand() { return true; }
    virtual bool IsNeedMoveHand() { return false; }

    GameLayer* getGameLayer() const { return layer_; }
    GameStateType getStateType() const { return type_; }
    bool isTutorial() const { return type_ != kGameStateNormal; }

private:
    GameLayer* layer_;
    GameStateType type_;
};

/// Null for a type that has no state.
Retained<StateBase> gCreateGameState(GameStateType type, GameLayer* layer);
