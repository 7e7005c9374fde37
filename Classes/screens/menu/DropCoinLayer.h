#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "Prelude.h"
#include "nodes/Node.h"

class b2World;
class Event;
class NumNode;
struct b2FixtureDef;

/// The menu's show of wealth: the player's gold, dolls, collect items and torpedoes rain down, bounce off the menu's
/// panel (the "jar") and pile up, while a counter adds up the coins. Tilting the device tilts gravity. It changes
/// nothing in the player's state.
class DropCoinLayer : public Node {
public:
    static constexpr std::array<int, 6> kDenominations{100000, 10000, 1000, 100, 10, 1};

    explicit DropCoinLayer(float jarScale);
    ~DropCoinLayer() override;

    /// `jarPosition` is the jar's centre in this node's space, `jarSize` its size before `jarScale`.
    static DropCoinLayer* New(Point jarPosition, Size jarSize, float jarScale, Size layerSize);
    bool Init(Point jarPosition, Size jarSize, Size layerSize);

    /// Hangs the counter from the top of `parent`, with its front at `z`.
    void MakeNumberItem(Node* parent, int z);

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

private:
    void InitCoinNum(int gold);
    void MakeWorld();
    void MakeScreenEdage(float jarX);
    void MakeJar(Point position, Size size);

    void PerformDropCoin();
    void DropCoins();
    /// Drops one of each item. False when one ran out, which ends the tick.
    bool DropOneOfEach(std::map<int, int>& items, const std::string& prefix, Point (DropCoinLayer::*place)() const);
    void DropTorpedoes();
    int PickDenomination() const;
    Point AnywhereAtTop() const;
    Point MiddleAtTop() const;

    void AddCoin(int denominationIndex, Point position);
    void AddDoll(const std::string& name, Point position);
    void Throw(Sprite* sprite, Point position, b2FixtureDef fixture);

    void StepWorld(float dt);
    void EventCallback(Event* event);

    std::unique_ptr<b2World> world_;
    float jarScale_;
    std::int64_t lastDropMs_ = 0;

    std::array<int, kDenominations.size()> coinCounts_{};
    int coinsLeft_ = 0;
    int countedGold_ = 0;
    Weak<NumNode> counter_;

    std::map<int, int> dollsToDrop_;
    std::map<int, int> toolsToDrop_;
    bool firstTorpedoPending_ = true;
    bool secondTorpedoPending_ = true;
};
