/*
 * Decides what falls and when. Init copies the player's gold, dolls and tools into stocks of its
 * own, and update drains these in ticks more than 200 ms apart while it steps the physics world
 * every frame. A tick drops half of the remaining coins, then one of each doll and tool, then the
 * torpedoes. The counter adds up coins as they are dropped, and is optional: without
 * MakeNumberItem the rain falls uncounted.
 */
#include "screens/menu/DropCoinLayer.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <numeric>

#include "base/Clock.h"
#include "core/EventManager.h"
#include "data/SceneData.h"
#include "hud/TorpedoNode.h"
#include "mirel/Luck.h"
#include "widgets/NumNode.h"
#include "widgets/Shorthand.h"

namespace {

constexpr std::int64_t kDropIntervalMs = 200;
constexpr int kCounterDigits = 6;
constexpr int kCounterMax = 999999;
/// Under 200 coins. The thousands that a vast fortune would pour out at once stop the game for minutes.
constexpr float kMostGoldShown = 9'999'999;
/// Dolls and tools likewise: a few hundred of them piled up take the physics longer than a frame.
constexpr std::size_t kMostItemsShown = 60;

}  // namespace

DropCoinLayer::DropCoinLayer(float jarScale) : jarScale_(jarScale) {}

// Defined here, where b2World is a complete type; with the header's forward declaration alone,
// unique_ptr could not delete it.
DropCoinLayer::~DropCoinLayer() = default;

DropCoinLayer* DropCoinLayer::New(Point jarPosition, Size jarSize, float jarScale, Size layerSize) {
    auto* layer = Create<DropCoinLayer>(jarScale);
    return layer->Init(jarPosition, jarSize, layerSize) ? layer : nullptr;
}

bool DropCoinLayer::Init(Point jarPosition, Size jarSize, Size layerSize) {
    setContentSize(layerSize);
    InitCoinNum(static_cast<int>(std::clamp(Player().getGoldNum(), 0.f, kMostGoldShown)));
    dollsToDrop_ = Player().getDollMap();
    toolsToDrop_ = Player().getCollectTool();
    // Every kind still falls, but of a vast collection only a few of each.
    const std::size_t kinds = std::max<std::size_t>(1, dollsToDrop_.size() + toolsToDrop_.size());
    // Rounded down but held at 1 or more: 8 kinds allow 7 of each, while 100 kinds still drop one
    // of each and so exceed the 60.
    const int mostOfEach = static_cast<int>(std::max<std::size_t>(1, kMostItemsShown / kinds));
    for (auto* items : {&dollsToDrop_, &toolsToDrop_}) {
        for (auto& [id, count] : *items) count = std::min(count, mostOfEach);
    }

    MakeWorld();
    MakeScreenEdage(jarPosition.x);
    MakeJar(jarPosition, jarSize);
    ScheduleUpdate();
    return true;
}

// Splits `gold` greedily from the largest denomination down, then breaks one coin of each kind
// into ten of the next. 1000 starts as a single coin and ends as nine 100s, nine 10s and ten 1s:
// 28 coins of the same total value.
void DropCoinLayer::InitCoinNum(int gold) {
    for (std::size_t i = 0; i < kDenominations.size(); ++i) {
        coinCounts_[i] = gold / kDenominations[i];
        gold %= kDenominations[i];
    }
    // One coin of each kind is changed, so that even a round sum makes a heap.
    for (std::size_t i = 0; i + 1 < kDenominations.size(); ++i) {
        if (coinCounts_[i] == 0) continue;
        --coinCounts_[i];
        // Ten, because each denomination is worth ten of the next; another ratio in kDenominations
        // would change the total here.
        coinCounts_[i + 1] += 10;
    }
    coinsLeft_ = std::accumulate(coinCounts_.begin(), coinCounts_.end(), 0);
}

void DropCoinLayer::MakeNumberItem(Node* parent, int z) {
    const Point hook{parent->getWidth() / 2, parent->getHeight()};
    Sprite* back = Put(parent, Frame("start_menu_bg1.png"), hook, kTopCentre);
    Sprite* front = Put(parent, Frame("start_menu_bg.png"), hook, kTopCentre, z);
    if (!back || !front) return;
    Put(back, Frame("start_menu_bg2.png"), back->getCentre());

    // The front picture counts as 163 units wide, so the digits and the coin keep their places on
    // it at another picture size.
    const float unit = front->getWidth() / 163;
    const float top = front->getHeight();
    counter_ = Put(front, NumNode::New(Size{107, 16} * unit, kCounterDigits, 0), {32 * unit, top - 2}, kTopLeft);

    Sprite* coin = Put(front, Sprite::New(), {22 * unit, top - 11 * unit});
    coin->setScale(0.4f);
    coin->Run(Forever(Animate(NumberedFrames("get_coin_10_", 1, 10, 0.1f))));
}

void DropCoinLayer::onEnter() {
    Node::onEnter();
    Events().Register(kEventSensorGravity, this, &DropCoinLayer::EventCallback);
}

void DropCoinLayer::onExit() {
    Events().Unregister(kEventSensorGravity, this);
    Node::onExit();
}

void DropCoinLayer::update(float dt) {
    if (NowMs() - lastDropMs_ > kDropIntervalMs) {
        PerformDropCoin();
        lastDropMs_ = NowMs();
    }
    StepWorld(dt);
}

void DropCoinLayer::PerformDropCoin() {
    DropCoins();
    // The first kind to run out ends the tick: a finished doll holds back the tools, and either
    // holds back the torpedoes. Empty maps return true, so a player without items gets torpedoes
    // on the first tick.
    if (DropOneOfEach(dollsToDrop_, "doll_", &DropCoinLayer::AnywhereAtTop) &&
        DropOneOfEach(toolsToDrop_, "collect_", &DropCoinLayer::MiddleAtTop)) {
        DropTorpedoes();
    }
}

void DropCoinLayer::DropCoins() {
    if (coinsLeft_ == 0) return;
    gPlayEffect("returncoin.mp3");
    // `kept` is fixed before the loop, so a tick drops half, rounded up: 28 coins fall as 14, 7,
    // 4, 2 and 1.
    for (const int kept = coinsLeft_ / 2; coinsLeft_ > kept; --coinsLeft_) {
        const int index = PickDenomination();
        --coinCounts_[index];
        AddCoin(index, AnywhereAtTop());
        countedGold_ += kDenominations[index];
    }
    if (counter_) counter_->UpdateValue(std::min(countedGold_, kCounterMax));
}

bool DropCoinLayer::DropOneOfEach(std::map<int, int>& items, const std::string& prefix,
                                  Point (DropCoinLayer::*place)() const) {
    for (auto item = items.begin(); item != items.end(); ++item) {
        if (item->second <= 0) continue;
        AddDoll(prefix + std::to_string(item->first), (this->*place)());
        if (--item->second == 0) {
            // Erasing invalidates `item`, so the loop must end here; the kinds after it wait for
            // the next tick.
            items.erase(item);
            return false;
        }
    }
    return true;
}

void DropCoinLayer::DropTorpedoes() {
    // Asked again on each call, so a torpedo that becomes ready while the menu is open still
    // falls, once.
    const int store = Player().getTorpedoExsit(Player().getScoreTimes());
    const auto dropOnce = [&](bool& pending, TorpedoNode::Ready alone, const char* name) {
        if (!pending || (store != alone && store != TorpedoNode::kBothReady)) return;
        pending = false;
        AddDoll(name, AnywhereAtTop());
    };
    dropOnce(firstTorpedoPending_, TorpedoNode::kFirstReady, "drop_tin_fish");
    dropOnce(secondTorpedoPending_, TorpedoNode::kSecondReady, "drop_tin_fish2");
}

// Draws among the kinds in stock, not among the coins, so a plentiful kind gets no extra weight.
// Needs at least one coin left, which the loop in DropCoins ensures.
int DropCoinLayer::PickDenomination() const {
    std::array<int, kDenominations.size()> inStock{};
    int kinds = 0;
    for (int i = 0; i < std::ssize(coinCounts_); ++i) {
        if (coinCounts_[i] > 0) inStock[kinds++] = i;
    }
    return inStock[gDrawBelow(kinds)];
}

Point DropCoinLayer::AnywhereAtTop() const {
    return {10 + gDrawBelow(static_cast<int>(getWidth()) - 20), getHeight() - gDrawBelow(20)};
}

Point DropCoinLayer::MiddleAtTop() const {
    return {getWidth() / 2 + gDrawBelow(20), getHeight() - 15 - gDrawBelow(20)};
}
