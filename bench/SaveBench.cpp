// What the saves cost: the player's state, written every half minute of play, and diaries of one year and of ten.
#include <benchmark/benchmark.h>

#include "core/DiaryFormat.h"
#include "core/GameApplication.h"
#include "core/HSStatic.h"
#include "data/ItemIds.h"
#include "data/SceneData.h"
#include "mirel/MRJson.h"
#include "stage/Stage.h"

namespace {

constexpr double kDaySeconds = 86'400;
constexpr int kKindsCaughtDaily = 8;

/// The game-wide state, with no fishing scene.
class SavedGame {
public:
    // After a failed launch the game data is not set up, which the benchmarks notice by a null
    // `gStatic`.
    SavedGame() {
        if (stage.Launch(game_)) HSStatic::InitGameData();
    }

private:
    // Declared before `stage`, so it is built first and destroyed last, and the stage never refers
    // to a dead game.
    GameApplication game_;

public:
    playtest::Stage stage;
};

// Moves the stage's clock on by a day for each record it hands over, then saves once, so that a
// load has a diary to read.
void PlayForDays(playtest::Stage& stage, long days) {
    for (long day = 0; day < days; ++day) {
        stage.clock.Advance(kDaySeconds);
        MRJson* record = MRJson::NewObject();
        for (int kind = 0; kind < kKindsCaughtDaily; ++kind) {
            // The keys run 10101, 10201 and so on to 10801, with counts from 40 to 47.
            MRJson* counts = record->Set(std::to_string(10101 + 100 * kind), MRJson::NewObject());
            for (const diary::Counter& counter : diary::kCounters) counts->SetNumber(counter.key, 40 + kind);
        }
        gStatic->SetDiaryData(record);
    }
    gStatic->SaveDiary();
    // Empties the pool before the timing starts, or the first timed drain would pay for the setup
    // too.
    DrainAutoreleasePool();
}

// Times the encoding of a player who owns some of each doll kind, as many tools and as many boxes.
// The drain is part of the measured round, so temporary objects neither pile up nor go uncounted.
void EncodePlayer(benchmark::State& state) {
    const SavedGame game;
    if (!gStatic) return state.SkipWithError("the game did not start");
    for (int kind = 0; kind < kDollKinds; ++kind) {
        Player().AddDoll(kFirstDoll + kind, 9);
        Player().AddTool(kFirstDollItem + kind, 2);
        Player().AddBox(_TeasureBox::New({100, 200}, 40004));
    }
    for ([[maybe_unused]] auto iteration : state) {
        Player().Encode();
        DrainAutoreleasePool();
    }
}

// The member pointer lets one body time both loading and saving.
void Diary(benchmark::State& state, void (HSStatic::*operation)()) {
    SavedGame game;
    if (!gStatic) return state.SkipWithError("the game did not start");
    PlayForDays(game.stage, state.range(0));
    for ([[maybe_unused]] auto iteration : state) {
        (gStatic->*operation)();
        DrainAutoreleasePool();
    }
    // An item is a day of the diary, which makes the rates for one year and ten comparable.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(EncodePlayer)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Diary, Load, &HSStatic::LoadDiary)->Arg(365)->Arg(3650)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Diary, Save, &HSStatic::SaveDiary)->Arg(365)->Arg(3650)->Unit(benchmark::kMillisecond);

}  // namespace
