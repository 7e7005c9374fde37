/*
 * Loads the game's tables and answers lookups and random draws on them. Init runs the loaders one
 * after another and stops at the first required table that fails, leaving its file name for New to
 * pass on. Loading the fish also builds the total weight that RandomFish later draws against, so
 * the list and the total must change together.
 */
#include "data/GlobalData.h"

#include <cstdlib>
#include <iterator>

#include "base/Log.h"
#include "data/BoxBase.h"
#include "data/ExchangeBase.h"
#include "data/FishBase.h"
#include "data/ItemIds.h"
#include "data/MallData.h"
#include "data/PathBase.h"
#include "mirel/GameDataFile.h"
#include "mirel/Luck.h"
#include "mirel/MRJson.h"
#include "mirel/Nearest.h"
#include "mirel/Strings.h"

namespace {

constexpr char kFishFile[] = "res/data/fish_type_info.js";
constexpr char kTrackFile[] = "res/data/track.js";
constexpr char kBoxFile[] = "res/data/box_info.js";
constexpr char kExchangeFile[] = "res/data/exchange.js";

// Positions in paths_, not ids, so reordering the track file changes which tracks the big fish can
// take.
constexpr int kBigFishTracks[] = {0, 15, 21, 25, 38};
constexpr long kFirstTracks = 10;

bool Present(const MRJson* json, const char* complaint) {
    if (!json) LogError("%s", complaint);
    return json != nullptr;
}

/// The fraction is dropped at every step, so the total and the draw's running sum must both go through here.
int AddWeight(int sum, const FishBase& kind) { return Nearest<int>(static_cast<float>(sum) + kind.getAppearChance()); }

}  // namespace

GlobalData::GlobalData() = default;
GlobalData::~GlobalData() = default;

GlobalData* GlobalData::New(std::string* failedFile) {
    auto* tables = Create<GlobalData>();
    if (tables->Init()) return tables;
    // Copied out here because the caller gets no pointer to tables that failed.
    if (failedFile) *failedFile = tables->failedFile_;
    return nullptr;
}

bool GlobalData::Init() {
    LogDebug("1");
    const MRJson* fishTable = gGetJSFile(kFishFile);
    // Gives null for a file that did not load as well as for an absent member, so the null check
    // in each loader covers both cases.
    const auto member = [fishTable](const char* key) { return fishTable ? fishTable->Get(key) : nullptr; };
    LogDebug("2");
    MRJson* kinds = member("fish_types");
    LogDebug("3");
    if (!InitFishBaseData(kinds)) return Fail(kFishFile);
    LogDebug("4");
    if (!InitHookBaseData(member("fish_hook_list"))) return Fail(kFishFile);
    LogDebug("5");
    if (!InitFishAnimation(member("fish_assets"))) return Fail(kFishFile);

    if (!InitPathBases(gGetJSFile(kTrackFile))) return Fail(kTrackFile);
    if (!InitBoxBases()) return Fail(kBoxFile);
    InitExchageBases();  // the game can be played without recipes

    mallData_ = MallData::New();
    return mallData_ ? true : Fail(MallData::kFile);
}

bool GlobalData::Fail(const char* file) {
    failedFile_ = file;
    return false;
}

bool GlobalData::InitFishBaseData(MRJson* list) {
    if (!Present(list, "Global::InitFishBaseData():fish_list_json is null")) return false;
    for (MRJson* record : list->Elements()) {
        FishBase* kind = FishBase::New(record);
        if (!kind) continue;
        // Goes through AddWeight in list order, exactly as RandomFish does. With the fraction
        // dropped at each step, two weights of 2.5 give 2 and then 4, not 5.
        totalFishWeight_ = AddWeight(totalFishWeight_, *kind);
        // The order of the file is kept, and RandomFish relies on it: its fallback expects the big
        // fish to be last.
        fishKinds_.addObject(kind);
    }
    return true;
}

bool GlobalData::InitHookBaseData(MRJson* list) {
    if (!Present(list, "Global::InitHookBaseData():fish_list_json is null")) return false;
    for (const MRJson* row : list->Elements()) {
        const int id = row->GetInt32("id");
        // A later row with the same id replaces the earlier one.
        hooks_[id] = {row->GetInt32("gold"), id, static_cast<float>(row->GetInt32("power")),
                      static_cast<float>(row->GetInt32("radius"))};
    }
    return true;
}

bool GlobalData::InitFishAnimation(MRJson* assets) {
    if (!Present(assets, "Global::InitFishAnimation():fish_list_json is null")) return false;
    for (const auto& [look, lists] : assets->Members()) {
        FishActions& actions = fishAnimations_[look];
        actions["capture"] = mrSplit(lists->GetString("capture"), ",");
        actions["move"] = mrSplit(lists->GetString("move"), ",");
        // The key is stored just for looks that have such frames, so a reader must test for
        // "defence" and not expect an empty list.
        if (lists->Get("defence")) actions["defence"] = mrSplit(lists->GetString("defence"), ",");
    }
    return true;
}

bool GlobalData::InitPathBases(MRJson* document) {
    if (!Present(document, "Global::InitPathBases():path_js is null")) return false;
    // Counts skipped records too, so a track's id is its place in the file. If record 3 is
    // skipped, record 4 keeps id 4 but sits at index 3 of paths_.
    int position = 0;
    for (MRJson* record : document->Elements()) {
        if (PathBase* track = PathBase::New(record, false)) {
            track->setId(position);
            paths_.addObject(track);
        }
        ++position;
    }
    return true;
}

bool GlobalData::InitBoxBases() {
    const MRJson* document = gGetJSFile(kBoxFile);
    if (!Present(document, "GlobalData::InitBoxBases():json is null")) return false;
    for (const auto& [id, record] : document->Members()) {
        // Stored under the key as the file writes it, while GetBox searches for
        // std::to_string(id), so the keys must be plain decimal numbers without leading zeros.
        if (BoxBase* box = BoxBase::New(record, mrToInt(id))) boxDict_.setObject(box, id);
    }
    return true;
}

bool GlobalData::InitExchageBases() {
    const MRJson* document = gGetJSFile(kExchangeFile);
    if (!Present(document, "GlobalData::InitExchageBases():json is null")) return false;
    if (const MRJson* recipes = document->Get("info")) {
        for (const auto& [id, record] : recipes->Members()) {
            if (ExchangeBase* recipe = ExchangeBase::New(record, mrToInt(id))) exchangeDict_.setObject(recipe, id);
        }
    }
    // Reached even when the file has no "info", but not when the file is absent: both dictionaries
    // then stay empty. As texts the keys sort as 100000, 110000, 90000, which puts the cannon
    // last.
    for (int id : {kCannonItem, kTorpedoItem, kIceCannonItem}) {
        firstPageDict_.setObject(ExchangeBase::New(id), std::to_string(id));
    }
    return true;
}

BoxBase* GlobalData::GetBox(int id) const { return boxDict_.getObjectForKey(std::to_string(id)); }

// The first kind whose running sum reaches the drawn number wins. With weights 10, 20 and 30 the
// sums are 10, 30 and 60, so a draw of 25 gives the second kind.
FishBase* GlobalData::RandomFish(const std::string& id) const {
    if (id.empty()) {
        const long drawn = gDrawBelow(totalFishWeight_ + 1L);
        int sum = 0;
        for (FishBase* kind : fishKinds_) {
            sum = AddWeight(sum, *kind);
            // The big fish's weight still counts in the sum. A draw that lands on it passes to the
            // next kind, or to the fallback below when it is the last.
            if (sum >= drawn && kind->getFishIds().front() != kBigFishId) return kind;
        }
    } else {
        for (FishBase* kind : fishKinds_) {
            if (kind->getFishIds().front() == id) return kind;
        }
    }
    // Counts on a list of at least two kinds.
    return fishKinds_.getObjectAtIndex(fishKinds_.count() - 2);  // the last one is the big fish
}

PathBase* GlobalData::RandomPath(int index, bool firstTenOnly) const {
    const long tracks = paths_.count();
    // Drawn even when `index` is given, and then ignored. With fewer than ten tracks,
    // `firstTenOnly` makes no difference.
    const long drawn = gDrawBelow(firstTenOnly && tracks > kFirstTracks ? kFirstTracks : tracks);
    return paths_.getObjectAtIndex(index >= 0 ? index : drawn);
}

// The highest position listed is 38, so with fewer than 39 tracks a draw can point beyond the end.
PathBase* GlobalData::RandomBigFishPath() const {
    return paths_.getObjectAtIndex(kBigFishTracks[gDrawBelow(std::ssize(kBigFishTracks))]);
}

int GlobalData::GetFishGold(const std::string& id) const {
    for (const FishBase* kind : fishKinds_) {
        const auto& looks = kind->getFishIds();
        // The size is tested first because a kind may have a single look. A third or later look is
        // not compared.
        if (looks[0] == id || (looks.size() > 1 && looks[1] == id)) return kind->getGold();
    }
    return 0;
}
