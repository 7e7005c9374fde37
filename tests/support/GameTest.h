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
        const std::string failure = script.Run(input);
        return failure.empty() ? testing::AssertionSuccess() : testing::AssertionFailure() << failure;
    }

    playtest::Script script;
    playtest::Stage& stage = script.getStage();
};
