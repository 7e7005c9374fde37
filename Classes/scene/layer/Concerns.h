// The fields of `GameLayer`, grouped by the concern that keeps them. Times named `...Ms` are wall-clock milliseconds.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "Prelude.h"
#include "scene/CannonPull.h"
#include "scene/Swiping.h"

class BulletNode;
class CoinNode;
class FishBase;
class FishGroup;
class FishNode;
class ManyGoldLayer;
class PathBase;
class StateBase;
struct _TeasureBox;

namespace mirel {
class MRDraw;
}

/// An award that waits to be paid.
struct _GoldInfo {
    Point position;
    float value = 0;
    bool countsAsCatch = false;
    int multiplier = 1;
};

struct BigFishPrize {
    int gold = 0;
    int cash = 0;
};

namespace concern {

struct Shoal {
    std::vector<Retained<FishNode>> views;
    std::vector<Retained<FishNode>> cache;
    float clock = 0;  ///< seconds since the last school

    /// Both kinds of queue share one record, so the later queue takes over what is left of the earlier.
    PathBase* queueTrack = nullptr;
    FishBase* queueKind = nullptr;
    float queueSpeed = 0;
    bool queue1Free = true;
    bool queue2Free = true;
};

struct Tutorial {
    int schools = 0;
    float lastSchoolAt = 0;           ///< on the shoal's clock
    std::array<Weak<Node>, 2> hands;  ///< on a fish worth 1 and on one worth 2
    int nextHand = 0;
};

struct Gun {
    Node* cannon = nullptr;  ///< the display's active one
    Point home;
    std::vector<Retained<BulletNode>> bullets;
    Retained<BulletNode> pendingTorpedo;  ///< waits for the launcher to finish its turn
    CannonPull pull;
    std::int64_t lastPullMs = 0;
    std::int64_t lastShotMs = 0;
    int shots = 0;
    double goldSpent = 0;  ///< by those shots
    int zeroGoldTouches = 0;
    bool aimMarkerShown = false;
};

struct Day {
    int catchScore = 0;
    bool boxOpened = false;
};

/// The coin groups that are still to be shown for an award too large for one.
struct CoinShower {
    Point position;
    int multiplier = 1;
    int groups = 0;
    int shown = 0;
};

struct Payout {
    std::vector<_GoldInfo> gold;
    std::int64_t lastGoldMs = 0;
    double caughtGold = 0;  ///< paid for catches that earn experience, so none by a torpedo
    std::vector<CoinShower> showers;
    std::int64_t lastCoinGroupMs = 0;
    std::vector<Retained<CoinNode>> coinCache;
};

struct LevelUp {
    bool running = false;
    int nets = 0;
    int levels = 0;  ///< gained while the nets fall, each owed its own card game
};

struct Multiplier {
    int shown = 1;  ///< becomes the player's when the curtain falls
    Node* button = nullptr;
    Weak<Node> label;
    float sincePress = 0;  ///< seconds
    bool changing = false;
    bool coverShown = false;
    bool forced = false;  ///< the change is a drop for lack of gold
    bool topReached = false;
};

struct Buff {
    static constexpr int kNotStarted = -1;
    int seconds = kNotStarted;  ///< into the running cycle
};

struct AutoGold {
    bool running = false;
    int countdown = 0;  ///< seconds
    std::int64_t lastGrantMs = 0;
};

struct BigFish {
    /// Which of the day's big fish was last announced: the values of `SceneData::getBigFishAppearTimes`.
    enum Stage { kNoneYet = 1, kFirst = 2, kSecond = 3 };

    int threshold = 0;  ///< the catch score that announces the day's first
    bool due = false;
    bool coming = false;  ///< the wave that brings it is running
    bool on = false;
    bool stopped = false;
    Weak<FishNode> view;
    Weak<mirel::MRDraw> zone;
    float speed = 0;
    float savedVolume = 0;
    BigFishPrize prize;
};

struct Swipe {
    static constexpr int kToCatch = 60;

    SwipeDetector detector;
    SwipeTrail trail;
    int count = 0;
    int guideCount = 0;
};

struct Chest {
    Retained<Node> button;
    Retained<_TeasureBox> box;
};

struct Card {
    int mode = 0;
    Point scale;
    Point position;
    int amount = 0;  ///< or a doll's id
    int giftType = 0;
};

struct Tide {
    int seconds = 0;
    bool changeDue = false;  ///< no new school starts, and the fish hurry off
    bool changing = false;
    bool formationActive = true;
    Retained<FishGroup> formation;
};

struct Backdrop {
    std::vector<std::string> names;
    std::string current;
};

}  // namespace concern
