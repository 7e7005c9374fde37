/*
 * Drives the main menu, which the fixture reaches by pressing back after the game has started, and
 * checks it when it is used again, while it is leaving and under fast taps.
 */
#include "nodes/ParticleSystem.h"
#include "nodes/Sprite.h"
#include "support/GameTest.h"

namespace {

class Menu : public GameTest {
protected:
    void SetUp() override { ASSERT_TRUE(Play("wait 1 \n back \n wait 1")); }
};

TEST_F(Menu, ItsFadedBubblesAreVisibleWhenTheyAreNextUsed) {
    ASSERT_TRUE(Play("press start_bg_center.png \n wait 1 \n shoot 30 until top GameLayer \n back \n wait 1"));
    const auto bubbles = playtest::FindVisible<ParticleSystem>(playtest::FindPicture("start_logo_en.png").at(0));
    ASSERT_EQ(bubbles.size(), 2u);
    for (const ParticleSystem* spring : bubbles) EXPECT_EQ(spring->getOpacity(), 255);
}

TEST_F(Menu, OpensNothingWhileItIsLeaving) {
    // No wait stands between the two presses, so the back key arrives before the menu has gone.
    EXPECT_TRUE(Play("press start_bg_center.png \n back \n expect top MainMenu"));
}

TEST_F(Menu, ARedeemCodeIsSentOnceHoweverFastTheButtonIsPressed) {
    ASSERT_TRUE(Play("press reward.png"));
    // The place is looked up once, so the second tap hits the same spot even if the first changes
    // the button.
    const Point send = playtest::Locate("exchange_code_send_en.png").value();
    stage.Tap(send);
    stage.Tap(send);
    EXPECT_THAT(stage.host.ArgumentsOf("RequestRedeem"), testing::ElementsAre("[\"\"]"));
}

}  // namespace
