/*
 * Synthesises short recipes and checks the samples for pitch, silence and smooth ends.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "sounds/Sound.h"

using namespace packer;

namespace {

Track Play(const std::string& recipe) { return Synthesise(Json::Parse(recipe), {}); }

int CyclesBetween(const Track& track, double from, double to) {
    int cycles = 0;
    // Counts upward passes through zero, one to a cycle. It reads one sample ahead, so the range
    // must end before the track does.
    for (size_t at = SamplesIn(from); at < SamplesIn(to); ++at) cycles += track[at][0] < 0 && track[at + 1][0] >= 0;
    return cycles;
}

TEST(Sound, NotesHaveTheirPitchAndLength) {
    // The dash holds A4 for a second step and the dot rests, so F#3 sounds from 3 to 4.
    const Track track = Play(R"({"length": 4.5, "voices": [{"notes": "A4 - | . F#3", "step": 1}]})");
    EXPECT_NEAR(CyclesBetween(track, 0, 2), 880, 1);
    EXPECT_EQ(CyclesBetween(track, 2.1, 2.9), 0);
    EXPECT_NEAR(CyclesBetween(track, 3, 4), 185, 1);
}

TEST(Sound, NeitherAnEndNorTheJointOfALoopClicks) {
    // The tone outlasts the track. The joint comes 0.5 s into it, after 50.25 cycles, where the
    // wave is far from zero.
    const std::string rest = R"("length": 1, "loudness": 0, "voices": [{"pitch": 100.5, "at": 0.5, "hold": 0.8}]})";
    EXPECT_EQ(Play("{" + rest).back()[0], 0);

    const Track loop = Play(R"({"loop": true, )" + rest);
    EXPECT_GT(std::abs(loop.back()[0]), 0.5);
    EXPECT_LT(std::abs(loop.back()[0]), 0.8);
    EXPECT_NEAR(loop.back()[0], loop.front()[0], 0.02);
}

}  // namespace
