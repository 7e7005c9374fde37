/*
 * Loads each packed particle file and checks that it can emit: either in a burst, or at a rate
 * above zero for a duration other than zero.
 */
#include <filesystem>

#include "nodes/ParticleDefinition.h"
#include "platform/Files.h"
#include "support/EngineTest.h"

namespace {

using PackedEffects = EngineTest;

TEST_F(PackedEffects, AllLoadAndEmitSomething) {
    for (const auto& file : std::filesystem::directory_iterator(engine::files::FullPath("res/particle"))) {
        const auto* effect = engine::ParticleDefinition::Load(file.path());
        // Stops at a failed load, since the next line reads through the pointer.
        ASSERT_NE(effect, nullptr) << file;
        EXPECT_TRUE(effect->burst > 0 || (effect->rate > 0 && effect->duration != 0)) << file;
    }
}

}  // namespace
