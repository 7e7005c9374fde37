/*
 * Holds the player's gold, cash, experience, torpedo gauges and belongings in memory, starting
 * from the values that Init sets and that a save may later replace. Gold, cash, level, dolls and
 * tools are changed first and their event is posted afterwards, so a listener reads the new state.
 * A reward waits in the map of promises until Withdraw takes it out, and Credit then passes it to
 * the same setters that direct changes use. The torpedo setters find their gauge by the current
 * multiplier.
 */
#include "data/SceneData.h"

#include <box2d/b2_dynamic_tree.h>

#include <algorithm>
#include <cstdlib>

#include "base/Clock.h"
#include "base/Log.h"
#include "core/EventManager.h"
#include "core/HSStatic.h"
#include "data/ExchangeBase.h"
#include "data/GlobalData.h"
#include "mirel/JavaBridge.h"
#include "mirel/Luck.h"
#include "mirel/MRJson.h"
#include "mirel/Nearest.h"
#include "mirel/Strings.h"

namespace {

constexpr float kStartGold = 500;
/// The host hears when the gold falls to this or below.
constexpr float kLowGold = 7;

constexpr int kLeastSecondScore = 5000;
constexpr int kMostSecondScore = 10000;

/// Each is the one before times 1.5, and from level 15 on times 1.2.
constexpr std::array<int, SceneData::kLastLevel + 1> kExpList = {
    0,       200,     300,     450,     675,     1012,    1518,    2277,   3415,   5122,   7683,
    11524,   17286,   25929,   38893,   46671,   56005,   67206,   80647,  96776,  116131, 139357,
    167228,  200673,  240807,  288968,  346761,  416113,  499335,  599202, 719042, 862850, 1035420,
    1242504, 1491004, 1789204, 2147044, 2576452, 3091742, 3710090, 4452108};

int CountOf(const std::map<int, int>& owned, int id) {
    const auto found = owned.find(id);
    return found == owned.end() ? 0 : found->second;
}

// The sum is taken in double, so two large ints cannot overflow before it is narrowed. A negative
// count stops at 0: 3 held and -5 given leave an entry of 0 in the map.
void Give(std::map<int, int>& owned, int id, int count) {
    int& held = owned[id];
    held = std::max(0, Nearest<int>(static_cast<double>(held) + count));
}

// Taking as many as are held, or more, erases the entry: of 3 held, taking 2 leaves 1 and taking 5
// leaves no entry.
void Take(std::map<int, int>& owned, int id, int count) {
    const auto found = owned.find(id);
    if (found == owned.end()) return;
    if (count < found->second) {
        found->second -= count;
    } else {
        owned.erase(found);
    }
}

/// Null when the multiplier has no gauge.
template <class Gauges>
auto* FindGauge(Gauges& gauges, int times) {
    const auto found =
        std::find_if(gauges.begin(), gauges.end(), [=](auto& gauge) { return gauge.scoreTimes == times; });
    return found == gauges.end() ? nullptr : &*found;
}

}  // namespace

// Defined here, where b2DynamicTree is a complete type: the header only declares it, and the
// unique_ptr needs the full type to delete the tree.
SceneData::SceneData() = default;
SceneData::~SceneData() = default;

SceneData* SceneData::New() {
    auto* player = Create<SceneData>();
    return player->Init() ? player : nullptr;
}

// The countdown in comeTime is left alone, so one that is running goes on into the new day.
void SceneData::StartBigFishDay() {
    bigFish_.appearTimes = 1;
    bigFish_.occurred = 0;
    bigFish_.secondScore = kLeastSecondScore + gDrawBelow(kMostSecondScore - kLeastSecondScore + 1);
    setDelayResetBigFIshDate(false);
}

bool SceneData::Init() {
    fishTree_ = std::make_unique<b2DynamicTree>();
    extraValues_ = MRJson::NewObject();
    streak_.lastPlayed = gGetWHTime(NowMs());
    setGoldNum(kStartGold);
    setCashNum(0);
    StartBigFishDay();

    deviceId_ = mrCallJavaSimple("GetDeviceId", "");
    currentVersion_ = mrToInt(mrCallJavaSimple("CheckCurrentVersion", ""));
    LogDebug("my deviice id is %s", deviceId_.c_str());
    return true;
}

// Gold and cash.

void SceneData::setGoldNum(float gold) {
    // Compared before the new amount is stored, so the host hears only of the crossing: 8 to 6
    // calls it, 6 to 5 does not.
    if (gold <= kLowGold && getGoldNum() > kLowGold) mrCallJavaSimple("first_7_coin", "");
    gold_.set(gold);
    Events().Post(kEventGoldChanged);
}

int SceneData::getCashNum() const { return Nearest<int>(cash_.get()); }

void SceneData::setCashNum(int cash) {
    cash_.set(static_cast<float>(cash));
    Events().Post(kEventCashChanged);
}

void SceneData::Credit(const Reward& reward) {
    if (reward.gold != 0) setGoldNum(getGoldNum() + static_cast<float>(reward.gold));
    if (reward.cash != 0) setCashNum(Nearest<int>(static_cast<double>(getCashNum()) + reward.cash));
    if (reward.doll != 0) AddDoll(reward.doll, 1);
}

RewardTicket SceneData::Promise(const Reward& reward) {
    // Numbers start at 1, so a default ticket, which is 0, matches no promise.
    const RewardTicket ticket{++ticketsIssued_};
    promised_[ticket] = reward;
    return ticket;
}

Reward SceneData::Withdraw(RewardTicket ticket) {
    // The entry leaves the map as it is read, so a second call with the same ticket finds nothing
    // and returns an empty reward.
    const auto promise = promised_.extract(ticket);
    return promise ? promise.mapped() : Reward{};
}

// Experience.

const std::array<int, SceneData::kLastLevel + 1>& SceneData::getExpList() { return kExpList; }

int SceneData::SetExp(int amount) {
    const int sum = Nearest<int>(static_cast<double>(curExp_) + amount);
    const int needed = getTotalExp();
    if (sum < needed) {
        curExp_ = sum;
        return 0;
    }
    // The last level has no next one: the experience stays at the full amount and the surplus is
    // dropped.
    if (level_ == kLastLevel) {
        curExp_ = needed;
        return 1;
    }
    ++level_;
    curExp_ = 0;
    Events().Post(kEventLevelUp);
    // The rest counts towards the next level and may complete that too. At level 1 with 150,
    // adding 400 gives 550: 200 complete level 1, 300 complete level 2, and 50 remain at level 3.
    SetExp(sum - needed);
    return 1;
}

// Torpedoes.

double SceneData::getTotalPower(int times) {
    // Decode takes a positive result as the sign that a multiplier exists, so the default must
    // stay 0.
    switch (times) {
        case kScoreTimesOne: return 1200;
        case kScoreTimesTwo: return 1300;
        case kScoreTimesFive: return 1400;
        case kScoreTimesTen: return 1500;
        default: return 0;
    }
}

double SceneData::getCurPower(int times) const {
    const auto* gauge = FindGauge(torpedoes_, times);
    return gauge ? gauge->charge : 0;
}

int SceneData::getPowState(int times) const {
    const auto* gauge = FindGauge(torpedoes_, times);
    return gauge ? gauge->powState : 0;
}

int SceneData::getTorpedoExsit(int times) const {
    const auto* gauge = FindGauge(torpedoes_, times);
    return gauge ? gauge->torpedoState : 0;
}

void SceneData::setCurPower(double charge) {
    if (auto* gauge = FindGauge(torpedoes_, scoreTimes_)) gauge->charge = charge;
}

void SceneData::setPowState(int state) {
    if (auto* gauge = FindGauge(torpedoes_, scoreTimes_)) gauge->powState = state;
}

void SceneData::setTorpedoExsit(int state) {
    if (auto* gauge = FindGauge(torpedoes_, scoreTimes_)) gauge->torpedoState = state;
}

// Belongings.

void SceneData::AddBox(_TeasureBox* box) {
    if (box) boxes_.emplace_back(box);
}

bool SceneData::Remove(const _TeasureBox* box) {
    return std::erase_if(boxes_, [box](const auto& held) { return held.get() == box; }) > 0;
}

int SceneData::GetCollectedDollNum(int id) const { return CountOf(dolls_, id); }

void SceneData::AddDoll(int id, int count) {
    Give(dolls_, id, count);
    Events().Post(kEventDollChanged, id);
}

void SceneData::RemoveDoll(int id, int count) {
    Take(dolls_, id, count);
    Events().Post(kEventDollChanged, id);
}

int SceneData::GetCollectedToolNum(int id) const { return CountOf(tools_, id); }

void SceneData::AddTool(int id, int count) {
    Give(tools_, id, count);
    // An item without a recipe is only counted. One with a recipe raises its bonus at each call,
    // also when the item is read from a save.
    if (const ExchangeBase* recipe = Tables().getExchangeDict().getObjectForKey(std::to_string(id))) {
        AddExtraValue(recipe->getFunction(), recipe->getValue(), recipe->getMax());
    }
    Events().Post(kEventToolChanged, id);
}

void SceneData::RemoveTool(int id, int count) {
    Take(tools_, id, count);
    Events().Post(kEventToolChanged, id);
}

int SceneData::GetExtraValue(const std::string& key) const {
    const MRJson* value = extraValues_->Get(key);
    return value ? value->GetInt32() : 0;
}

void SceneData::AddExtraValue(const std::string& key, int value, int max) {
    // Only the upper end is held: 80 and 30 with a maximum of 100 give 100.
    extraValues_->SetNumber(key, std::min<double>(static_cast<double>(GetExtraValue(key)) + value, max));
}
