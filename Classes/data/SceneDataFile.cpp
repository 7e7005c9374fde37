// The player's state as the file "sd.sd". The keys are spelled as existing saves have them.

#include <algorithm>
#include <cmath>

#include "base/Log.h"
#include "core/HSStatic.h"
#include "core/SavedFile.h"
#include "data/ExchangeBase.h"
#include "data/GlobalData.h"
#include "data/SceneData.h"
#include "mirel/MRJson.h"
#include "mirel/Nearest.h"
#include "mirel/Strings.h"

namespace {

constexpr SavedFile kFile{"sd.sd"};

// A missing key is logged as an error, but loading goes on and the field keeps its start value.
constexpr const char* kRequiredKeys[] = {"cannon_level", "cur_exp", "level", "cur_power", "gold_num", "cash_num"};

/// What the single gauge of older saves holds once it has been moved into the list.
constexpr _ToperdoManager kMovedTorpedo{kScoreTimesOne, -1, 0, 0};

/// Counts that grow by one at a time, far beyond what anyone plays to and far from overflowing.
constexpr int kLongestStreak = 1'000'000;
constexpr int kMostBuffCycles = 1'000'000;

// JSON members are named by text, so each id is written as a string and turned back with mrToInt
// on loading.
MRJson* EncodeCounts(const std::map<int, int>& owned) {
    MRJson* counts = MRJson::NewObject();
    for (const auto& [id, count] : owned) counts->SetNumber(std::to_string(id), count);
    return counts;
}

/// Whether `entry` is an array of at least that many elements, all of them numbers.
bool IsRow(const MRJson* entry, int numbers) {
    // The type is tested first, since the size and the cells are only read from an array. Cells
    // beyond the required number are allowed, but they must be numbers too.
    if (entry->isArray() && entry->Size() >= numbers &&
        std::all_of(entry->BeginArray(), entry->EndArray(), [](const MRJson* cell) { return IsSoundNumber(cell); })) {
        return true;
    }
    LogWarning("SceneData::Decode(): skipping the entry %s", entry->ToString().c_str());
    return false;
}

/// The most of each bonus that the recipes grant: each recipe raises its bonus only up to its own maximum.
std::map<std::string, int> MostBonuses() {
    std::map<std::string, int> most;
    for (const auto& [id, recipe] : Tables().getExchangeDict()) {
        // Several recipes may raise the same bonus, so the largest maximum counts: recipes that
        // stop at 100 and 300 give a bound of 300.
        int& bound = most[recipe->getFunction()];
        bound = std::max(bound, recipe->getMax());
    }
    return most;
}

/// Saved as text; some older saves hold the object itself. Null when it is neither. A bonus that is no number is
/// dropped, as if it had never been bought, and one beyond what its recipes grant is brought within it.
MRJson* DecodeExtraValues(MRJson* saved) {
    LogDebug("has extra_value");
    if (saved->isString()) {
        LogDebug("extra_value is String");
        LogDebug("extra_str=%s", saved->GetString().c_str());
        saved = MRJson::Decode(saved->GetString());
    } else if (saved->isObject()) {
        LogDebug("extra_value is Json");
    }
    // This also catches text that decodes to nothing or to something other than an object. The
    // caller then keeps the bonuses it already has.
    if (!saved || !saved->isObject()) return nullptr;

    const std::map<std::string, int> most = MostBonuses();
    MRJson* values = MRJson::NewObject();
    for (const auto& [key, value] : saved->Members()) {
        if (!IsSoundNumber(value)) {
            LogWarning("SceneData::Decode(): the bonus \"%s\" is no number and is dropped", key.c_str());
            continue;
        }
        double bonus = value->GetDouble();
        // A bonus that no recipe names has no bound and is kept as saved. With a bound of 300, a
        // saved 450 becomes 300 and -20 becomes 0.
        if (const auto bound = most.find(key); bound != most.end() && (bonus < 0 || bonus > bound->second)) {
            LogWarning("SceneData::Decode(): the bonus \"%s\" cannot be %g; taking the nearest of 0 to %d", key.c_str(),
                       bonus, bound->second);
            bonus = std::clamp(bonus, 0.0, static_cast<double>(bound->second));
        }
        values->SetNumber(key, bonus);
    }
    return values;
}

// Rests on getTotalPower giving 0 for an unknown multiplier: 5 yields 1400 and passes, 3 yields 0
// and fails.
bool IsMultiplier(int times) { return SceneData::getTotalPower(times) > 0; }

// The caller works out the sound value, and an unchanged field returns without a log line, so this
// can be called for good values too.
void Mend(const char* key, int& field, int sound) {
    if (field == sound) return;
    LogWarning("SceneData::Decode(): \"%s\" cannot be %d; taking %d", key, field, sound);
    field = sound;
}

/// Gold or cash, which play never spends below nothing.
int Holding(const char* key, const MRJson& saved) {
    int amount = saved.GetInt32();
    // Mend writes through an int reference, which a Masked amount does not offer, so a local copy
    // is mended and then given to the setter.
    Mend(key, amount, std::max(amount, 0));
    return amount;
}

}  // namespace

// The one list of keys serves both directions: Encode passes a const object and reads the fields,
// DecodeNumbers passes a mutable one and fills them. A new whole number needs just a line here,
// while a changed key would leave the value in existing saves unread.
template <class Self, class Visitor>
void SceneData::VisitSavedNumbers(Self& self, Visitor visit) {
    visit("cannon_level", self.cannonLevel_);
    visit("cur_exp", self.curExp_);
    visit("level", self.level_);
    visit("score_times", self.scoreTimes_);
    visit("lock_times_state", self.lockTimesState_);
    // Still saved after the old gauge has been moved, because the zeros written here, with the
    // charge of -1, keep the next load from moving it again.
    visit("pow_state", self.legacyTorpedo_.powState);
    visit("torpedo_exsit", self.legacyTorpedo_.torpedoState);

    visit("continuous_play_days", self.streak_.days);
    visit("yesterday_date_day", self.streak_.lastPlayed.day);
    visit("yesterday_date_month", self.streak_.lastPlayed.month);
    visit("yesterday_date_year", self.streak_.lastPlayed.year);
    visit("is_get_bonus", self.streak_.bonusTaken);
    visit("is_first_show_dialy_layer", self.streak_.bonusShown);

    visit("last_version", self.lastVersion_);
    visit("is_first_buy", self.firstBuyDone_);
    visit("showloading", self.showLoading_);
    visit("invitation_count", self.invitation_.count);

    visit("can_use_ice", self.ice_.canUse);
    visit("is_using_ice", self.ice_.inUse);
    visit("trying_ice_time", self.ice_.trialTime);
    visit("have_ice_guide", self.ice_.guideDone);
    visit("is_first_exchange_ice_cannon", self.ice_.exchanged);

    visit("big_fish_appear_times", self.bigFish_.appearTimes);
    visit("big_fish_Come_time", self.bigFish_.comeTime);
    visit("big_fish_come_delay", self.bigFish_.comeDelay);
    visit("have_bigfish_guide", self.bigFish_.guideDone);
    visit("big_fish_occured", self.bigFish_.occurred);
    visit("bigfish_second_score", self.bigFish_.secondScore);

    visit("buff_occur_times", self.buffs_.occurTimes);
    visit("time_two_buffed", self.buffs_.twoGiven);
    visit("time_five_buffed", self.buffs_.fiveGiven);
    visit("time_ten_buffed", self.buffs_.tenGiven);

    visit("diary_guide", self.guides_.diary);
    visit("doll_guide", self.guides_.doll);
    visit("gold_fish_guide", self.guides_.goldFish);
    visit("collect_guide", self.guides_.collect);
    visit("invitation_guide", self.guides_.invitation);
    visit("tinfish_guide", self.guides_.torpedo);
}

// Works on copies of the holdings, so saving changes nothing in memory and may happen while
// rewards are still promised. After a reload those rewards are part of the holdings and the map of
// promises starts empty, so they are not granted twice.
bool SceneData::Encode() const {
    LogDebug("perform SceneData::Encode()");
    MRJson* save = MRJson::NewObject();
    VisitSavedNumbers(*this, [save](const char* key, int number) { save->SetNumber(key, number); });
    save->SetNumber("cur_power", legacyTorpedo_.charge);
    save->SetString("invitation_code", invitation_.code);
    save->SetString("need_input", invitation_.needInput);
    // Written as text inside the JSON, which is the form that DecodeExtraValues decodes first.
    save->SetString("extra_value", extraValues_->ToString());

    // The fraction of the gold is cut before promises are added: 812.7 held and 5000 promised are
    // saved as 5812. The sums run in double, so they do not overflow an int.
    double gold = std::trunc(getGoldNum());
    double cash = getCashNum();
    std::map<int, int> dolls = dolls_;
    for (const auto& [ticket, reward] : promised_) {
        gold += reward.gold;
        cash += reward.cash;
        // A reward carries one doll at most, and a doll not yet owned starts from the 0 that the
        // map creates.
        if (reward.doll != 0) dolls[reward.doll] = Nearest<int>(dolls[reward.doll] + 1.0);
    }
    save->SetNumber("gold_num", gold);
    save->SetNumber("cash_num", cash);
    save->Set("doll_data", EncodeCounts(dolls));
    save->Set("tool_data", EncodeCounts(tools_));

    MRJson* boxes = save->Set("box_data", MRJson::NewArray());
    for (const _TeasureBox* box : boxes_) {
        // DecodeBelongings reads the cells by position, so the order of id, x, y and count must
        // stay the same in both places.
        boxes->Append(MRJson::ArrayOf(box->id, std::trunc(box->position.x), std::trunc(box->position.y), box->count));
    }
    MRJson* gauges = save->Set("torpedo_data", MRJson::NewArray());
    for (const _ToperdoManager& gauge : torpedoes_) {
        gauges->Append(MRJson::ArrayOf(gauge.scoreTimes, gauge.charge, gauge.powState, gauge.torpedoState));
    }

    if (!kFile.Write(*save)) return false;
    LogDebug("perform SceneData::Encode() ok");
    return true;
}

bool SceneData::Decode() {
    LogDebug("perform SceneData::Decode()");
    // Without a file the start values are written out and count as loaded.
    if (!kFile.Exists()) {
        Encode();
        return true;
    }
    const MRJson* save = kFile.Read("SceneData::Decode():data is NULL", "SceneData::Decode():json is null");
    if (!save) return false;

    // The order matters. DecodeTorpedoes needs the old gauge that DecodeNumbers fills, and
    // MendLoadedValues comes last because it checks the fields that were read.
    DecodeNumbers(*save);
    DecodeBelongings(*save);
    DecodeTorpedoes(*save);
    if (const MRJson* code = SavedMember(*save, "invitation_code", kMRJsonString)) invitation_.code = code->GetString();
    if (const MRJson* flag = SavedMember(*save, "need_input", kMRJsonString)) invitation_.needInput = flag->GetString();
    MendLoadedValues();
    return true;
}

void SceneData::DecodeNumbers(const MRJson& save) {
    for (const char* key : kRequiredKeys) {
        if (!save.Get(key)) LogError("MRJson attribute \"%s\" not found in %s", key, save.ToString().c_str());
    }
    const auto number = [&save](const char* key) { return SavedMember(save, key, kMRJsonNumber); };
    // A key without a usable number leaves its field at the start value, which is how saves that
    // lack a newer key still load.
    VisitSavedNumbers(*this, [&](const char* key, int& field) {
        if (const MRJson* saved = number(key)) field = saved->GetInt32();
    });
    if (const MRJson* charge = number("cur_power")) legacyTorpedo_.charge = charge->GetDouble();
    // Going through the setters posts the events, and a fresh object holds 500 gold, so a save
    // with 7 or less also makes setGoldNum call the host.
    if (const MRJson* gold = number("gold_num")) setGoldNum(static_cast<float>(Holding("gold_num", *gold)));
    if (const MRJson* cash = number("cash_num")) setCashNum(Holding("cash_num", *cash));
}

void SceneData::DecodeBelongings(const MRJson& save) {
    if (const MRJson* boxes = SavedMember(save, "box_data", kMRJsonArray)) {
        for (const MRJson* entry : boxes->Elements()) {
            if (!IsRow(entry, 3)) continue;
            const std::vector<int> row = entry->GetIntVector();
            // The saved row puts the id first: 12, 300, 200, 5 becomes box 12 at (300, 200) with
            // multiplier 5. A row of three cells has no multiplier and gets 1.
            AddBox(_TeasureBox::New({row[1], row[2]}, row[0], row.size() > 3 ? row[3] : 1));
        }
    }

    // The counts are added to what the maps hold, so the object must be fresh: loading twice would
    // double them. Each tool id makes one AddTool call whatever its count, which grants its bonus
    // once.
    const auto addAll = [&](const char* key, void (SceneData::*add)(int, int)) {
        const MRJson* counts = SavedMember(save, key, kMRJsonObject);
        if (!counts) return;
        for (const auto& [id, count] : counts->Members()) {
            if (IsSoundNumber(count)) (this->*add)(mrToInt(id), count->GetInt32());
        }
    };
    addAll("doll_data", &SceneData::AddDoll);
    addAll("tool_data", &SceneData::AddTool);

    // The saved bonuses replace those that the collect items have just granted again.
    if (MRJson* saved = save.Get("extra_value")) {
        // When the saved bonuses cannot be read, those just granted by AddTool stay in force.
        if (MRJson* values = DecodeExtraValues(saved)) extraValues_ = values;
    }
}

void SceneData::DecodeTorpedoes(const MRJson& save) {
    const _ToperdoManager& legacy = legacyTorpedo_;
    // Moves the single gauge into the first place of the list unless it carries the mark of a
    // gauge already moved. A charge of 600 with both states at 2 goes to the gauge of multiplier
    // 1, and the old one becomes -1, 0, 0.
    if (legacy.charge != kMovedTorpedo.charge && legacy.powState != 0 && legacy.torpedoState != 0) {
        torpedoes_.front() = std::exchange(legacyTorpedo_, kMovedTorpedo);
    }

    // Read after the move, so a sound first row overrides what the old gauge has put there.
    const MRJson* rows = SavedMember(save, "torpedo_data", kMRJsonArray);
    if (!rows) return;
    // The shorter of the two lengths bounds the loop. Rows belong to gauges by position, so a
    // skipped row does not shift the later ones, and the multiplier in cell 0 is not read back.
    for (int i = 0; i < std::min<int>(rows->Size(), torpedoes_.size()); ++i) {
        const MRJson* row = rows->Get(i);
        if (!IsRow(row, 4)) continue;
        torpedoes_[i].charge = row->Get(1)->GetDouble();
        torpedoes_[i].powState = row->Get(2)->GetInt32();
        torpedoes_[i].torpedoState = row->Get(3)->GetInt32();
    }
}

void SceneData::MendLoadedValues() {
    // Must come before the experience is mended: getTotalExp uses the level as an index into a
    // list of 41 entries, and a level of 99 would read past its end.
    Mend("level", level_, std::clamp(level_, 1, kLastLevel));
    // The full amount itself is allowed, since SetExp leaves exactly that at the last level.
    Mend("cur_exp", curExp_, std::clamp(curExp_, 0, getTotalExp()));
    Mend("continuous_play_days", streak_.days, std::clamp(streak_.days, 1, kLongestStreak));
    // Has no lower bound here, so the -1 that stands for no buff yet passes unchanged.
    Mend("buff_occur_times", buffs_.occurTimes, std::min(buffs_.occurTimes, kMostBuffCycles));
    // A running countdown lies between 0 and 179. A saved 180 becomes -1, and a saved -1 enters
    // the branch too but is already equal, so nothing is logged.
    if (bigFish_.comeTime < 0 || bigFish_.comeTime >= kBigFishCountdown) {
        Mend("big_fish_Come_time", bigFish_.comeTime, kNotRunning);
    }
    if (!IsMultiplier(scoreTimes_)) Mend("score_times", scoreTimes_, kScoreTimesOne);
    // Falls back to the current multiplier, which the line above has already mended: a current 5
    // with a saved lock of 3 gives a lock of 5.
    if (!IsMultiplier(lockTimesState_)) Mend("lock_times_state", lockTimesState_, scoreTimes_);

    const auto& hooks = Tables().getHookBaseMap();
    // The level must be a key of the hook table. An unknown one becomes 7, or 1 when the table has
    // no 7.
    if (!hooks.contains(cannonLevel_)) {
        Mend("cannon_level", cannonLevel_, hooks.contains(kStartCannonLevel) ? kStartCannonLevel : 1);
    }
}
