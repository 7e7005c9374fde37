/*
 * Decides what swims, how likely a catch is and when one phase of play gives way to the next.
 * Ordinary play draws from the tables and works out a rate from the cannon, the fish, the player's
 * gold and the buff phase. The first lesson is a step counter that `RandomFish` advances, beside
 * catch counts that `CaptureFish` keeps. `IsOver` reads both, and `NextState` closes the lesson
 * and gives ordinary play.
 */
#include "scene/GameState.h"

#include <algorithm>

#include "core/EventManager.h"
#include "core/HSStatic.h"
#include "data/FishBase.h"
#include "data/GlobalData.h"
#include "data/SceneData.h"
#include "hud/GameUI.h"
#include "scene/GameLayer.h"
#include "scene/Rules.h"

namespace {

/// Ordinary play, which never ends.
class StateNormal : public StateBase {
public:
    explicit StateNormal(GameLayer* layer) : StateBase(kGameStateNormal, layer) {}

    FishBase* RandomFish() override { return Tables().RandomFish(""); }
    PathBase* RandomPath(bool restricted) override { return Tables().RandomPath(-1, restricted); }
    void CaptureFish(int /*gold*/) override {}
    bool IsOver() override { return false; }
    Retained<StateBase> NextState() override { return nullptr; }
    bool IsNeedFishHand() override { return false; }

    /// A shot's price over the fish's worth, lowered as the player grows rich and raised in a buff's even phases.
    float GetCaptureRate(int cannonLevel, FishBase* kind) override {
        const auto& hooks = Tables().getHookBaseMap();
        const auto row = hooks.find(cannonLevel);
        // A level without a row in the table catches nothing.
        if (row == hooks.end()) return 0;
        const _HookBase& hook = row->second;

        const int boost = 1 + Player().GetExtraValue("cannon_power_increase") / SceneData::kWholeBonus;
        const float resistance = static_cast<float>(kind->getGold()) * (static_cast<float>(boost) * hook.power);
        // A product of zero makes the catch certain and keeps the next line from dividing by zero.
        if (resistance == 0) return 1;
        const float base = static_cast<float>(hook.gold) * kind->getCatchDifficulty() / resistance;

        const float gold = Player().getGoldNum();
        // An empty purse leaves the base as it is and 3,000,000 gold halves it: a base of 0.1
        // becomes 0.05.
        float rate = (1 - gold / (gold + kGoldThatHalvesLuck)) * base;
        const int phase = Player().getRateBuff();
        if ((phase == 2 || phase == 4 || phase == 6) && kind->getCatchDifficulty() != 0) {
            // Below 0.125 tripling is the smaller gain, above it adding 0.25 is: 0.05 becomes 0.15
            // and 0.4 becomes 0.65, before the division by the difficulty. The result may pass 1,
            // which the last line caps.
            rate = static_cast<float>(std::min(rate + 0.25, 3.0 * rate) / kind->getCatchDifficulty());
        }
        return std::min(rate, 1.0f);
    }

private:
    static constexpr float kGoldThatHalvesLuck = 3'000'000;
};

/// The first lesson: a few scripted schools of the two cheapest kinds, and no net ever misses.
class StateTeachOne : public StateBase {
public:
    // Shows its message at once, so the layer must have its display before this state is made.
    explicit StateTeachOne(GameLayer* layer) : StateBase(kGameStateTeachOne, layer) {
        layer->getGameUI()->ShowTeachMessage(kTeachFirstLesson, Text("Hunting fish will reward gold coins."),
                                             kOneGoldKind, Tables().RandomFish(kOneGoldKind)->getGold());
    }

    FishBase* RandomFish() override {
        switch (step_++) {
            case 0: return Tables().RandomFish(kOneGoldKind);
            case 1: return Tables().RandomFish(kTwoGoldKind);
            case 2:
                // Whoever has caught one kind is shown the other, and has then seen enough.
                if (oneGoldCatches_ > 0 || twoGoldCatches_ > 0) ++step_;
                return Tables().RandomFish(oneGoldCatches_ > 0 ? kTwoGoldKind : kOneGoldKind);
            // The increment has already made the step 4, which `IsOver` takes for the end, so 5 is
            // set to keep the lesson open while this school swims. The next call gives null and
            // moves on to 6, and the lesson is over.
            case 3: step_ = kLastChance; return Tables().RandomFish(kTwoGoldKind);
            default: return nullptr;
        }
    }

    PathBase* RandomPath(bool /*restricted*/) override { return Tables().RandomPath(kTrack, false); }

    // The kinds are told apart by their gold alone, so the lesson relies on its two kinds being
    // worth 1 and 2.
    void CaptureFish(int gold) override {
        if (gold == 1) ++oneGoldCatches_;
        if (gold == 2) ++twoGoldCatches_;
    }

    float GetCaptureRate(int /*cannonLevel*/, FishBase* /*kind*/) override { return 1; }
    bool IsOver() override {
        return (oneGoldCatches_ > 0 && twoGoldCatches_ > 0) || (step_ > 3 && step_ != kLastChance);
    }

    Retained<StateBase> NextState() override {
        GameUI* hud = getGameLayer()->getGameUI();
        hud->CloseTeachMessage(true);
        hud->ShowTeachMessage(kTeachLessonEnd, Text("That's the end of tutorial. Enjoy the game!"));
        // A player with 120 gold is raised to 500, and one with 800 keeps them.
        if (Player().getGoldNum() < kLessonGold) {
            Player().setGoldNum(kLessonGold);
            hud->UpdateValue(kLessonGold);
        }
        // Whoever hears this still finds the lesson in the layer, as the new state is made only
        // afterwards.
        Events().Post(kEventGameStateChanged, kGameStateNormal);
        return gCreateGameState(kGameStateNormal, getGameLayer());
    }

private:
    static constexpr char kOneGoldKind[] = "10101";
    static constexpr char kTwoGoldKind[] = "10201";
    static constexpr int kTrack = 10;
    static constexpr int kLastChance = 5;  ///< the step while the fourth school swims

    int step_ = 0;
    int oneGoldCatches_ = 0;
    int twoGoldCatches_ = 0;
};

}  // namespace

Retained<StateBase> gCreateGameState(GameStateType type, GameLayer* layer) {
    switch (type) {
        case kGameStateNormal: return CreateRetained<StateNormal>(layer).get();
        case kGameStateTeachOne: return CreateRetained<StateTeachOne>(layer).get();
        // `kGameStateTeachTwo` and `kGameStateTeachThree` end up here.
        default: return nullptr;
    }
}
