#pragma once

#include <box2d/b2_polygon_shape.h>

#include <cstdint>
#include <string>

#include "Prelude.h"

class FishBase;
class Path;
class PathBase;
class StateBase;

enum FishState { kFishSwimming = 1, kFishCaught = 2, kFishDefending = 3 };

/// How a kind answers a net that missed it: it speeds up, also cannot be caught, or stops and cannot be caught.
enum DefenceType { kDefenceFlee = 1, kDefenceDodge = 2, kDefenceHide = 3 };

/// The looks that have rules of their own, as the numbers that their ids spell.
enum FishLook {
    kDamselfish = 10101,
    kCardinalfish = 10201,
    kClownfish = 10301,
    kTang = 10401,
    kPufferfish = 10501,
    kLionfish = 10601,
    kJellyfish = 10701,
    kTurtle = 10801,
    kManta = 10901,
    kGoldManta = 10902,
    kShark = 11101,
    kGoldShark = 11102,
    kLadyFish = 11201,
    kBigFish = 11301,
};

/// One fish apart from its picture: where it is, how it answers a net and what it is worth. It only sets its next
/// state; its view makes that the current one when it starts the matching animation.
class Fish : public Object {
public:
    /// A fish of a formation has no `path` until `MakeIntoGroup`. `special` is the gold look. Null without a kind.
    static Fish* New(FishBase* base, Path* path, bool inGroup, bool special, float speed);

    /// Starts a new run, as a fish that nothing has happened to. `speed` is in points per fifth of a second.
    bool Init(Path* path, float speed);
    void MakeIntoGroup(Point offset, PathBase* track, float speed);

    /// `fast` hurries a fish that is not in a formation.
    void RunLogic(float dt, bool fast);
    /// One roll against a net; `power` is its cannon level or `GameLayer::kBlast`.
    bool JudgeCapture(int power, StateBase* state);
    void PerformDefence();
    /// What a catch pays before the multiplier.
    float GetGold() const;
    /// True at the end of its track, or without one.
    bool HasLeft() const;

    FishBase* getFishBase() const { return base_; }
    Path* getPath() const { return path_; }
    Point getCurPos() const { return curPos_; }
    /// Degrees, counter-clockwise from the +x axis.
    float getRotate() const { return rotate_; }
    const std::string& getFishId() const { return fishId_; }
    /// The id as a number.
    int getLook() const { return look_; }
    const b2PolygonShape* getShape() const { return &shape_; }
    int getPoxyId() const { return poxyId_; }
    void setPoxyId(int id) { poxyId_ = id; }
    FishState getState() const { return state_; }
    void setState(FishState state) { state_ = state; }
    FishState getNextState() const { return nextState_; }
    void setNextState(FishState state) { nextState_ = state; }
    bool getMoveFast() const { return defence_.moveFast; }
    bool getCanCapture() const { return defence_.canCapture; }
    bool getCanMove() const { return defence_.canMove; }
    bool getInGroup() const { return inGroup_; }
    void setInGroup(bool inGroup) { inGroup_ = inGroup; }
    bool getSpecial() const { return special_; }
    bool getByTorpedo() const { return byTorpedo_; }
    void setByTorpedo(bool byTorpedo) { byTorpedo_ = byTorpedo; }
    /// The multiplier of the net that caught it.
    int getCapturedState() const { return capturedState_; }
    void setCapturedState(int multiplier) { capturedState_ = multiplier; }
    /// Points per tenth of a second.
    float getSpeed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed; }
    bool getIced() const { return ice_.iced; }
    /// Whether the view has laid its ice cover.
    bool getIceShown() const { return ice_.shown; }
    void setIceShown(bool shown) { ice_.shown = shown; }

private:
    struct Defence {
        bool moveFast = false;
        bool canCapture = true;
        bool canMove = true;
        std::int64_t startMs = 0;
        std::int64_t lengthMs = 0;
    };
    struct Ice {
        bool iced = false;
        bool shown = false;
        std::int64_t startMs = 0;
    };

    bool Init(FishBase* base, Path* path, bool inGroup, bool special, float speed);
    void InitPath(float speed);
    void Swim(float dt, bool fast);

    Retained<FishBase> base_;
    Retained<Path> path_;
    Point curPos_;
    float rotate_ = 0;
    std::string fishId_;
    int look_ = 0;
    b2PolygonShape shape_;
    int poxyId_ = -1;
    FishState state_ = kFishSwimming;
    FishState nextState_ = kFishSwimming;
    bool inGroup_ = false;
    bool special_ = false;
    bool byTorpedo_ = false;
    int capturedState_ = 1;
    float speed_ = 0;
    Defence defence_;
    Ice ice_;
};
