#pragma once

#include "core/HSStatic.h"
#include "data/SceneData.h"
#include "playing/Script.h"
#include "playing/Sight.h"
#include "stage/Search.h"
#include "support/EngineTest.h"

/// The real game on its real package, with a fresh home folder. It starts with the first `Play` or `Launch`, so that a
/// test can first put saves and host answers in place.
class GameTest : public testing::Test {
protected:
    explicit GameTest(const playtest::StageOptions& options = {}) : script(options) {}

    void Launch() { ASSERT_TRUE(script.Launch()); }

    /// Runs lines of a play-through: `ASSERT_TRUE(Play("back \n expect top MainMenu"))`.
    testing::AssertionResult Play(const std::string& lines) {
        std::istringstream input(lines);
        std::string failure = script.Run(input);
        if (failure.empty() && input) failure = "the game ended before the script did";
        return failure.empty() ? testing::AssertionSuccess() : testing::AssertionFailure() << failure;
    }

    /// Marks today's bonus and this version's gift as taken, so that neither interrupts after a restart.
    static void TakeGifts() {
        Player().setVersionUpToDate();
        Player().checkIsLaterDay(gGetWHTime(NowMs()));
        Player().setIsGetBonus(1);
    }

    playtest::Script script;
    playtest::Stage& stage = script.getStage();
};
