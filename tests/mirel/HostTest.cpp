/*
 * Drives the sound and device functions and compares the exact messages that reach a recording
 * host, in order. Answers set on the host beforehand stand in for the device's replies.
 */
#include "mirel/JavaBridge.h"
#include "mirel/Sound.h"
#include "support/StateTest.h"

using testing::ElementsAre;
using Message = playtest::RecordingHost::Message;
using HostCommands = StateTest;

TEST_F(HostCommands, SoundAndDeviceQuestionsReachTheHost) {
    // Drops whatever was sent during set-up, since the comparison covers the whole list.
    stage.host.commands.clear();
    stage.host.answers["GetEffectVolume"] = "2.5";

    gStatic->setSound(false);
    gPlayEffect("unheard.mp3");
    gStatic->setSound(true);
    gPlayEffect("levelup.mp3", false, 5);
    // Volumes go out as whole tenths, cut off rather than rounded: 0.55 becomes 5, and the host's
    // 2.5 becomes 25.
    gSetEffectVolum(0.55f);
    gSetEffectVolum(gGetEffectVolum());
    gGetSystemInfo("GetModel");
    gGetSystemInfo("channel");
    // The unknown third argument stops the call before the host, so the list has one
    // GetEffectVolume, from the line above.
    EXPECT_EQ(mrCallJava(kHostClass, "unknown", "GetEffectVolume", ""), "");

    EXPECT_THAT(stage.host.commands, ElementsAre(Message{"PlayEffect", R"([5,0,"SharedResources/music/levelup.mp3"])"},
                                                 Message{"SetEffectVolume", "[5]"}, Message{"GetEffectVolume", ""},
                                                 Message{"SetEffectVolume", "[25]"}, Message{"GetModel", "[]"},
                                                 Message{"GetSystemInfo", R"(["channel"])"}));
}
