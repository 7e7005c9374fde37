// Schools and queues of fish, and the cache of views that they are made from.
#include "base/Random.h"
#include "hud/GameUI.h"
#include "mirel/Strings.h"
#include "scene/GameLayer.h"
#include "scene/GameState.h"
#include "scene/Rules.h"
#include "scene/fish/Fish.h"
#include "scene/fish/FishNode.h"
#include "scene/fish/Path.h"

namespace {

// Half of the test in JudgeShowFish: ordinary schools stop once this many views are in the sea.
// One school or queue may still carry the number past it, since the test comes before the fish are
// made.
constexpr std::size_t kCrowdedSea = 35;
constexpr std::size_t kCacheSize = 100;
constexpr float kSecondsBetweenSchools = 1;
constexpr float kSecondsBetweenLessonSchools = 5;

/// The more a kind is worth, the smaller its schools.
int DrawSchoolSize(const FishBase& kind) {
    // getMaxNum() is the width of the draw and not the upper end: with a minimum of 2 and a
    // maximum of 6 the size runs from 2 to 7.
    const int size = kind.getMinNum() + gDrawBelow(kind.getMaxNum());
    if (size <= 2) return size;
    switch (kind.getGold()) {
        // These caps only see sizes of 3 and more. A draw of 6 becomes 5 at gold 2, 4 at gold 4
        // and 3 at gold 7. Gold values not listed keep the full draw.
        case 1: return std::min(size, 7);
        case 2: return std::min(size, 5);
        case 4: return std::min(size, 4);
        case 7: return 3;
        case 10: return 2;
        default: return size;
    }
}

bool DrawGoldLook(const FishBase& kind) {
    const int extra = Player().GetExtraValue(mrFormat("special_fish_appear_%d", mrToInt(kind.getFishIds().front())));
    // The player's bonus scales the chance and is not added to it: a chance of 2 percent with an
    // extra of half kWholeBonus gives 3 percent.
    const float percent = kind.getSpecialFishAppearChance() * (1 + static_cast<float>(extra) / SceneData::kWholeBonus);
    // The draw counts hundredths of a percent, so a chance of 2.5 percent wins on 0 to 249 out of
    // 10000.
    return static_cast<float>(RandomBits() % 10000) < percent * 100;
}

/// Each fish of a school swims further from the track than the one before, in any quadrant.
Point DrawPlaceInSchool(int index) {
    // The two draws are independent. Fish 0 lands 0 to 29 away on each axis, fish 2 lands 30 to 59
    // away, and the signs are drawn afterwards.
    Point place{15 * index + gDrawBelow(30), 15 * index + gDrawBelow(30)};
    if (gDrawBelow(2) == 0) place.y = -place.y;
    if (gDrawBelow(2) == 0) place.x = -place.x;
    return place;
}

}  // namespace

void GameLayer::JudgeShowFish() {
    // The order matters: a lesson shuts out formations and ordinary schools, and a formation shuts
    // out ordinary schools.
    if (state_->isTutorial()) {
        ShowTutorialSchools();
    } else if (tide_.formationActive) {
        ReleaseFormationFish();
    } else if (shoal_.views.size() < kCrowdedSea && shoal_.clock >= kSecondsBetweenSchools && !tide_.changeDue &&
               !bigFish_.on) {
        RandomFish();
        shoal_.clock = 0;
    }
}

/// The lesson's schools come in pairs: the first into an empty sea, the second a little later.
void GameLayer::ShowTutorialSchools() {
    // The counter is the lesson's state. It goes 0 to 1 in an empty sea, 1 to 2 after the pause, 2
    // to 3 when the sea is empty again, 3 to 4 after another pause unless the state is over, and 4
    // to 5 in an empty sea. At 5 neither condition can hold, so no more schools come.
    if (shoal_.views.empty() && tutorial_.schools % 2 == 0) {
        RemoveTapHands();
        RandomFish();
        tutorial_.lastSchoolAt = shoal_.clock;
        ++tutorial_.schools;
    }
    const bool secondIsOwed = tutorial_.schools == 1 || (tutorial_.schools == 3 && !state_->IsOver());
    if (secondIsOwed && shoal_.clock - tutorial_.lastSchoolAt > kSecondsBetweenLessonSchools) {
        RandomFish();
        ++tutorial_.schools;
    }
}

void GameLayer::RandomFish() {
    /// Cheap fish sometimes come one behind the other instead of in a school.
    struct QueueType {
        int gold;
        int percent;
        int fewest;
        int sizes;
        float interval;
        bool& free;
        void (GameLayer::*release)();
        void (GameLayer::*finish)();
    };
    const QueueType queueTypes[] = {
        {1, 31, 5, 5, 0.75f, shoal_.queue1Free, &GameLayer::RandomFish1ForQueue, &GameLayer::QueueFinishForFish1},
        {2, 21, 4, 4, 0.95f, shoal_.queue2Free, &GameLayer::RandomFish2ForQueue, &GameLayer::QueueFinishForFish2}};

    FishBase* kind = state_->RandomFish();
    if (!kind) return;

    const QueueType* queue = nullptr;
    int count = kind->getMaxNum();
    if (!state_->isTutorial()) {
        for (const QueueType& type : queueTypes) {
            // The reference free makes this read the live flag in shoal_. While a queue of this
            // type is still running, the kind comes as a school instead.
            if (kind->getGold() == type.gold && gDrawBelow(100) < type.percent && type.free) queue = &type;
        }
        // Queues have 5 to 9 fish at gold 1 and 4 to 7 at gold 2. A lesson skips both draws and
        // keeps the count at getMaxNum().
        count = queue ? queue->fewest + gDrawBelow(queue->sizes) : DrawSchoolSize(*kind);
    }
    PathBase* track = state_->RandomPath(mrToInt(kind->getFishIds().front()) == kShark);
    const float speed = gDrawSpeed(*kind);
    if (!queue) {
        SpawnSchool(kind, track, speed, count);
        return;
    }

    // Writes through the reference into shoal_, so the flag outlasts this local table. The finish
    // method sets it again.
    queue->free = false;
    shoal_.queueTrack = track;
    shoal_.queueKind = kind;
    shoal_.queueSpeed = speed;
    // The first fish leaves at once, which is why the schedule below gets count - 1. The queue
    // fields must be set before this call, because it reads them.
    RandomFishForQueue();
    Schedule(queue->release, queue->interval, count - 1);
    // Six fish at 0.75 seconds keep the type taken for 4.5 seconds.
    ScheduleOnce(queue->finish, static_cast<float>(count) * queue->interval);
}

void GameLayer::SpawnSchool(FishBase* kind, PathBase* track, float speed, int count) {
    // Only a fish that comes alone can be gold. For larger schools the chance isn't even drawn.
    const bool special = count == 1 && DrawGoldLook(*kind);
    Retained<FishNode> view;
    for (int i = 0; i < count; ++i) {
        // All fish share the track and the speed, but each needs a Path of its own for its offset.
        view = GetFishNode(Path::New(track, DrawPlaceInSchool(i)), kind, false, special, speed);
        LaunchFish(view);
    }
    // After the loop view is the last fish launched, so that one gets the hand. It stays null when
    // count is 0.
    if (view && state_->IsNeedFishHand()) GiveTapHand(view);
}

void GameLayer::RandomFishForQueue() {
    // The empty offset keeps every fish of a queue on the track itself, so only the interval
    // separates them.
    LaunchFish(GetFishNode(Path::New(shoal_.queueTrack, {}), shoal_.queueKind, false, false, shoal_.queueSpeed));
}

void GameLayer::RandomFish1ForQueue() { RandomFishForQueue(); }
void GameLayer::RandomFish2ForQueue() { RandomFishForQueue(); }
void GameLayer::QueueFinishForFish1() { shoal_.queue1Free = true; }
void GameLayer::QueueFinishForFish2() { shoal_.queue2Free = true; }

Retained<FishNode> GameLayer::GetFishNode(Path* path, FishBase* kind, bool inGroup, bool special, float speed) {
    if (!path || !kind) return nullptr;
    if (special && !Player().getGoldFishGuide()) {
        hud_->ShowTeachMessage(kTeachGoldFish, Text("Gold fish will also drop a treasure chest."));
        Player().setGoldFishGuide(1);
    }

    // The last id is the gold look and the first the ordinary one. The cache is searched by this
    // id, so a view is reused only for the same look.
    const std::string& look = special ? kind->getFishIds().back() : kind->getFishIds().front();
    const auto cached = std::find_if(shoal_.cache.begin(), shoal_.cache.end(),
                                     [&](FishNode* view) { return view->getFish()->getFishId() == look; });
    if (cached == shoal_.cache.end()) return FishNode::New(Fish::New(kind, path, inGroup, special, speed), this);

    // Taken out before the erase, which makes the iterator invalid. The view keeps its old Fish;
    // only the group flag, path and speed are renewed.
    Retained<FishNode> view = *cached;
    shoal_.cache.erase(cached);
    view->getFish()->setInGroup(inGroup);
    view->Init(path, speed);
    return view;
}

void GameLayer::LaunchFish(FishNode* view, int z) {
    if (!view) return;
    // A fish in play is known in three places: this list, the layer's children and the player's
    // data. RemoveFish clears the first and last, but doesn't detach the node.
    shoal_.views.emplace_back(view);
    AddChild(view, z);
    Player().AddFish(view->getFish());
}

void GameLayer::AddCacheFish(FishNode* view) {
    // Done before the test, so the hand goes even from a view that isn't kept. Formation fish, the
    // big fish and views beyond the limit are not cached.
    view->RemoveChildByTag(kTapHandTag);
    const Fish& fish = *view->getFish();
    if (shoal_.cache.size() < kCacheSize && !fish.getInGroup() && fish.getLook() != kBigFish) {
        shoal_.cache.emplace_back(view);
    }
}

void GameLayer::RemoveFish(FishNode* view) {
    if (view->getFish()->getSpecial()) hud_->RemoveGoldFishTeachInfo();
    Player().RemoveFish(view->getFish());
    std::erase_if(shoal_.views, [view](FishNode* listed) { return listed == view; });
}
