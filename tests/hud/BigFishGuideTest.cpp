/*
 * Checks that the guide holds the big fish still and stays on top until three full swipes have
 * crossed it, and that half swipes and the back key do not end it early.
 */
#include "hud/HudTest.h"
#include "hud/guides/BigFishGuide.h"
#include "mirel/MRDraw.h"

namespace {

using BigFishGuideTest = HudTest;

TEST_F(BigFishGuideTest, HoldsTheFishUntilThreeWholeSwipes) {
    EXPECT_EQ(BigFishGuide::New(Hud()), nullptr) << "there is no fish yet";
    Player().setHaveBigFishGuide(1);
    Sea()->ToShowBigFish();
    ASSERT_TRUE(Play("until 120 big_fish 1"));
    // Heights here run from 200 to 520, so swipes that reach 200 to either side of the fish stay
    // between 0 and 720.
    const Rect water{200, 200, 880, 320};
    for (int frame = 0; frame < 3600 && Sea()->getDraw(); ++frame) {
        if (water.Contains(playtest::MiddleOf(Sea()->getDraw()))) break;
        stage.Step();
    }
    ASSERT_TRUE(gOpenScreen(Sea(), BigFishGuide::New(Hud())));

    const Point middle = playtest::MiddleOf(Sea()->getDraw());
    const Point reach{0, 200};
    stage.Drag(middle - reach, middle + reach, 0.3);
    stage.Drag(middle + reach, middle - reach, 0.3);
    stage.Drag(middle - reach, middle, 0.3);  // these two halves make no swipe
    stage.Drag(middle, middle + reach, 0.3);
    // Two whole swipes are done by now, one short of what is needed.
    EXPECT_TRUE(Play("back \n expect top BigFishGuide"));
    EXPECT_EQ(playtest::MiddleOf(Sea()->getDraw()), middle);

    stage.Drag(middle - reach, middle + reach, 0.3);
    EXPECT_TRUE(Play("expect top GameLayer \n wait 1"));
    EXPECT_NE(playtest::MiddleOf(Sea()->getDraw()), middle);
}

}  // namespace
