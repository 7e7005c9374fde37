// How an award looks: groups of flying coins, each with its number.
#include "base/Log.h"
#include "hud/Pieces.h"
#include "scene/CoinNode.h"
#include "scene/GameLayer.h"
#include "scene/Rules.h"
#include "widgets/Shorthand.h"

namespace {

// Together these are both the first filling of the cache and its limit, 60 coins.
constexpr int kCachedOnes = 20;
constexpr int kCachedTens = 40;

/// An award of this much, before its multiplier, is shown as a shower of groups, one at a time.
constexpr float kShowerGold = 1000;
constexpr int kFirstGroupGold = 100;
constexpr int kGroupGold = 200;
constexpr int kMsBetweenGroups = 800;

constexpr int kCoinSpacing = 30;
constexpr int kRowSpacing = 25;
constexpr int kCoinsInRow = 10;

// Shifts a group back so that its far end doesn't pass `highest`: a start of 900 and an extent of
// 300 with a limit of 800 give 500.
float KeepWithin(float start, float extent, float lowest, float highest) {
    return start <= lowest ? lowest : std::min(start, highest - extent);
}

}  // namespace

void GameLayer::ShowAward(Point position, float gold, int multiplier) {
    // `gold` already contains the multiplier. An award of 3000 at 5 is 600 plain, below the shower
    // limit, so it is one group of 600 whose label multiplies it back to 3000.
    const float plain = gold / static_cast<float>(multiplier);
    if (plain < kShowerGold) {
        MakeCoinGroup(position, static_cast<int>(std::max(plain, 0.0f)), multiplier);
        return;
    }
    payout_.showers.push_back({position, multiplier, static_cast<int>(gold / kGroupGold - 1)});
    MakeCoinGroup(position, kFirstGroupGold, multiplier);
}

// Needs at least one waiting shower, as it reads the front of the list. The oldest shower is
// finished before the next begins.
void GameLayer::ShowNextCoinGroup() {
    if (!gPace(payout_.lastCoinGroupMs, kMsBetweenGroups)) return;
    concern::CoinShower& shower = payout_.showers.front();
    // Successive groups stand alternately 10 below and 10 above the award's place.
    MakeCoinGroup(shower.position + Point{0, shower.shown % 2 == 0 ? -10 : 10}, kGroupGold, shower.multiplier);
    // The erase comes last because `shower` refers into the vector.
    if (++shower.shown >= shower.groups) payout_.showers.erase(payout_.showers.begin());
}

// Tens are not capped at nine: 137 gives 13 ten-coins and 7 ones.
int GameLayer::GetCoinNumWithType(int type, int value) { return type == kTenGoldCoin ? value / 10 : value % 10; }

// A value of 137 makes 20 coins in 2 rows, a group of 300 by 60. A value of 0 makes no coins but
// still flies its label.
void GameLayer::MakeCoinGroup(Point position, int value, int multiplier) {
    gPlayEffect("getcoin.mp3", false, 1);
    const int ones = GetCoinNumWithType(kOneGoldCoin, value);
    const int count = ones + GetCoinNumWithType(kTenGoldCoin, value);
    const int rows = std::max(1, count / kCoinsInRow);
    const Size size = Size{rows > 1 ? kCoinsInRow : count, rows} * kCoinSpacing;
    const Point corner{KeepWithin(position.x, size.width, 15, getWidth() - 200),
                       KeepWithin(position.y, size.height, 50, getHeight() - 60)};

    Point next = corner - Point{0, kRowSpacing};
    float delay = 0;
    for (int i = 0; i < count; ++i) {
        // Every other coin stands 5 higher, which makes the row zigzag.
        const Point place = next + Point{0, i % 2 * 5};
        gAddChild(this, NewCoinWithType(i < ones ? kOneGoldCoin : kTenGoldCoin, place, delay), place, kBottomLeft,
                  kCoinZ);
        next.x += kCoinSpacing;
        // Each coin starts a tenth of a second after the one before, up to about half a second; a
        // new row starts again at 0.
        if (delay < 0.5f) delay += 0.1f;
        if (i > 0 && i % kCoinsInRow == 0) {
            next = {corner.x, next.y + kRowSpacing};
            delay = 0;
        }
    }
    // `delay` is already one step past the last coin, so the step is taken back: three coins start
    // at 0, 0.1 and 0.2, and the label at 0.2. It can't fall below 0 when a row has just ended.
    ShowFlyLabel(mrFormat(":%d", multiplier * value), next + Point{kCoinSpacing, -size.height / 2},
                 std::max(delay - 0.1f, 0.0f));
}

void GameLayer::ShowFlyLabel(const std::string& text, Point position, float delay) {
    DigitLabel* label = Put(this, GoldDigits(text, 49), position, kBottomLeft, kCoinZ);
    if (!label) {
        LogError("GameLayer::ShowFlyLabel():label is null");
        return;
    }
    label->setScale(gSeaScale());
    // Hidden until the delay is over, when `Show` brings it up to rise and fade.
    label->setVisible(false);
    label->Run(Sequence(Delay(delay), Show(), Together(FadeIn(0.2f), MoveBy(0.3f, {0, 60})), FadeOut(0.5f),
                        Call(this, &GameLayer::GoldPlayCallBack)));
}

void GameLayer::GoldPlayCallBack(Node* node) { node->RemoveFromParent(); }

void GameLayer::FillCoinCache() {
    for (int i = 0; i < kCachedOnes + kCachedTens; ++i) {
        CoinNode* coin = CoinNode::New(i < kCachedOnes ? kOneGoldCoin : kTenGoldCoin, {}, 0, this);
        if (!coin) continue;
        coin->Cleanup();  // a flight that never starts would keep its coin alive for ever
        AddCoinCache(coin);
    }
}

// A coin offered to a full cache is not kept. The limit counts both kinds together.
void GameLayer::AddCoinCache(CoinNode* coin) {
    if (payout_.coinCache.size() < kCachedOnes + kCachedTens) payout_.coinCache.emplace_back(coin);
}

// Prefers a cached coin of the same type and makes a new one only when there is none. The result
// is a `Retained`, which keeps the coin alive until the caller has given it a parent.
Retained<CoinNode> GameLayer::NewCoinWithType(int type, Point position, float delay) {
    auto& cache = payout_.coinCache;
    const auto cached =
        std::find_if(cache.begin(), cache.end(), [type](CoinNode* coin) { return coin->getType() == type; });
    if (cached == cache.end()) return CoinNode::New(type, position, delay, this);

    // Taken before the erase, which drops the cache's own reference.
    Retained<CoinNode> coin = *cached;
    cache.erase(cached);
    coin->Reset(position, delay);
    return coin;
}
