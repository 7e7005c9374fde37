#pragma once

#include <map>
#include <string>
#include <vector>

#include "Prelude.h"
#include "mirel/ObjectArray.h"
#include "mirel/ObjectMap.h"

class BoxBase;
class ExchangeBase;
class FishBase;
class MallData;
class PathBase;

/// What one cannon level shoots.
struct _HookBase {
    int gold = 0;  ///< the cost of a shot at multiplier 1
    int id = 0;    ///< the cannon level
    float power = 0;
    float radius = 0;
};

/// The read-only tables of the game, loaded from the package at start-up. It owns the records that it hands out.
class GlobalData : public Object {
public:
    /// Frame names in play order, by action: "move", "capture" and, for some fish, "defence".
    using FishActions = std::map<std::string, std::vector<std::string>>;
    /// By the item's id as text, and so in the order of those texts.
    using Recipes = ObjectMap<std::string, ExchangeBase*>;

    GlobalData();
    ~GlobalData() override;

    /// Null when a table that the game needs cannot be loaded; `failedFile`, if given, then receives its name.
    static GlobalData* New(std::string* failedFile = nullptr);
    bool Init();
    bool InitFishBaseData(MRJson* list);
    bool InitHookBaseData(MRJson* list);
    bool InitFishAnimation(MRJson* assets);
    bool InitPathBases(MRJson* document);
    bool InitBoxBases();
    bool InitExchageBases();

    const ObjectArray<FishBase*>& getFishBaseData() const { return fishKinds_; }
    /// By cannon level.
    const std::map<int, _HookBase>& getHookBaseMap() const { return hooks_; }
    /// By look id.
    const std::map<std::string, FishActions>& getFishAnimations() const { return fishAnimations_; }
    const ObjectArray<PathBase*>& getPathBases() const { return paths_; }
    MallData* getMallData() const { return mallData_; }
    /// The recipes of the exchange file.
    const Recipes& getExchangeDict() const { return exchangeDict_; }
    /// The three built-in recipes.
    const Recipes& getFirsrPageDict() const { return firstPageDict_; }
    /// Null for an unknown id.
    BoxBase* GetBox(int id) const;

    /// The kind whose first look is `id`; with no id, a draw by weight that never gives the big fish. When neither
    /// finds one, the kind second from the end.
    FishBase* RandomFish(const std::string& id) const;
    /// The track at `index`, or a random one when that is negative. Null beyond the end.
    PathBase* RandomPath(int index, bool firstTenOnly) const;
    PathBase* RandomBigFishPath() const;
    /// The gold of the kind whose first or second look is `id`; 0 when there is none.
    int GetFishGold(const std::string& id) const;

private:
    bool Fail(const char* file);

    ObjectArray<FishBase*> fishKinds_;
    std::map<int, _HookBase> hooks_;
    std::map<std::string, FishActions> fishAnimations_;
    ObjectArray<PathBase*> paths_;
    Retained<MallData> mallData_;
    Recipes exchangeDict_;
    Recipes firstPageDict_;
    ObjectMap<std::string, BoxBase*> boxDict_;
    int totalFishWeight_ = 0;
    std::string failedFile_;
};
