// A play-through must not pass for want of being run or understood.
#include "support/GameTest.h"

namespace {

using testing::HasSubstr;
using Scripts = GameTest;

TEST_F(Scripts, ALineThatMakesNoSenseFails) {
    // The lines with "not" matter most: if a misspelt word merely counted as unmet, "not" would
    // turn it into a pass.
    for (const char* line :
         {"swim 3", "wait soon", "expect glod 500", "expect not glod 500", "expect not gold >",
          "expect not gold gained 1", "press no_such.png", "press text No such words", "drag no_such.png 0 80 0.3"}) {
        EXPECT_FALSE(Play(line)) << line;
    }
    EXPECT_TRUE(Play("expect not gold 1\r\nexpect top GameLayer\r\n"));
}

TEST_F(Scripts, FlawsOutlastARestartAndLinesLeftUnrunAreOne) {
    Launch();
    NoteMissing("lost.png");
    // After the restart the game's own list of missing things is empty, yet the script must still
    // hold the flaw.
    EXPECT_TRUE(Play("host QuitGame \n\n # an hour later \n answer GetModel x \n restart 3600 \n expect missing []"));
    EXPECT_TRUE(stage.isRunning());
    EXPECT_THAT(script.getFlaws(), HasSubstr("lost.png"));

    // Quitting ends the run, so the second line is never reached and must be reported.
    EXPECT_FALSE(Play("host QuitGame \n expect gold 500"));
    EXPECT_THAT(script.getFlaws(), HasSubstr("ended before line 2"));
}

}  // namespace
