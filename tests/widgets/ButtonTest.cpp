/*
 * Touches buttons and popups through the stage and counts their callbacks in one shared counter.
 * Most tests put a button on a fixed spot and press there with Click, which empties the counter as
 * it reads it. The popup test taps pictures by name instead and reads the total at the end.
 */
#include "stage/Search.h"
#include "support/StateTest.h"
#include "widgets/ClippingNode.h"
#include "widgets/PopupLayer.h"
#include "widgets/Shorthand.h"
#include "widgets/TouchArea.h"

namespace {

constexpr Point kSpot{100, 100};

class Buttons : public StateTest {
protected:
    Button* AddButton(bool checkMove, Node* parent = scene()) {
        const auto click = [this] { ++clicks; };
        return Put(parent, Button::spriteWithNode(10, Node::New({40, 40}), Node::New(), scene(), click, checkMove),
                   kSpot);
    }

    /// How many clicks a press on the spot gives, when the finger is lifted this far from it.
    int Click(Point slip = {}) {
        // A callback that runs later, as after an animation, is not in the result but stays in the
        // counter.
        stage.TouchDown(kSpot);
        stage.TouchUp(kSpot + slip);
        return std::exchange(clicks, 0);
    }

    PopupLayer* Ask(const std::string& text) {
        ResManager::AddSpriteCache("res/texture/popup.plist");
        PopupLayer* popup = Put(scene(), PopupLayer::New(text, true, false, nullptr), scene()->getCentre());
        popup->SetOkCallback(scene(), [this] { ++clicks; });
        return popup;
    }

    void TapPicture(const std::string& name) {
        const auto found = playtest::FindPicture(name);
        // Needs exactly one such picture on the screen. A failure here leaves only this helper,
        // and the test goes on.
        ASSERT_EQ(found.size(), 1U) << name;
        stage.Tap(found[0]->ToWorld(found[0]->getCentre()));
    }

    int clicks = 0;
};

}  // namespace

TEST_F(Buttons, AnUnguardedOneClicksOnEveryRelease) {
    Button* button = AddButton(kUnguarded);
    // Adds 100 where the button adds 1, so the sum tells which of the two took the touch.
    gAddChild(scene(),
              WHTouchableSpriteSimple::touchableLayerWithSize({99, 99}, 11, scene(), [this] { clicks += 100; }), kSpot);
    gStatic->setSound(true);

    stage.TouchDown(kSpot);
    EXPECT_FALSE(button->getNormalNode()->isVisible());
    stage.TouchUp({900, 600});
    EXPECT_TRUE(button->getNormalNode()->isVisible());
    // One click comes from the release far away at (900, 600) and one from this press.
    EXPECT_EQ(Click(), 2);
    EXPECT_EQ(stage.host.ArgumentsOf("PlayEffect").size(), 2U);

    button->setEnable(false);
    EXPECT_EQ(Click(), 100) << "the touch goes on to what lies below";
}

TEST_F(Buttons, AGuardedOneIgnoresDragsAndHaste) {
    Button* button = AddButton(kGuarded);
    EXPECT_EQ(Click({0, 10}), 0);
    // A slip of 10 on one axis is a drag, yet 9.9 on both still clicks although the finger has
    // moved 14 in all, so each axis is judged by itself.
    EXPECT_EQ(Click({-9.9, 9.9}), 1);
    stage.Wait(0.3);
    EXPECT_EQ(Click(), 0);
    // About 0.5 seconds have now passed since the accepted click, but only 0.2 since the ignored
    // one.
    stage.Wait(0.2);
    EXPECT_EQ(Click(), 1) << "the ignored click does not count";
    button->setCheckTime(false);
    EXPECT_EQ(Click(), 1);
}

TEST_F(Buttons, OnlyWhatCanBeSeenCanBeTouched) {
    // The window ends at x = 99, one short of the pressed spot at x = 100, although the button
    // reaches further left. At a width of 100 the spot lies on the edge, which counts as inside.
    ClippingNode* window = Put(scene(), ClippingNode::New({99, 200}), {}, kBottomLeft);
    Button* button = AddButton(kUnguarded, window);
    EXPECT_EQ(Click(), 0);
    window->setContentSize({100, 200});
    EXPECT_EQ(Click(), 1);
    window->setVisible(false);
    EXPECT_EQ(Click(), 0);
    window->setVisible(true);
    button->setTouchRect({0, 0, 10, 10});
    EXPECT_EQ(Click(), 0);
}

TEST_F(Buttons, AnAnimatedOneCallsBackOnceAfterItsAnimation) {
    ResManager::AddSpriteCache("res/texture/aquatic.plist");
    Animation* sway = NumberedFrames("haidi_aquatic_1_", 1, 3, 0.1f);
    gAddChild(scene(), Button::spriteWithAnimation({40, 40}, 10, sway, sway, scene(), [this] { ++clicks; }), kSpot);
    EXPECT_EQ(Click(), 0);
    // Long enough for the three frames of 0.1 seconds; the counter is read directly because the
    // press has already returned.
    stage.Wait(2);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Buttons, APopupCallsBackOnOkAloneAndAlwaysCloses) {
    // A weak reference, so that the test can see the popup destroyed after one more step.
    const Weak<PopupLayer> accepted = Ask("Sure?");
    TapPicture("popup_ok.png");
    stage.Step();
    EXPECT_EQ(accepted, nullptr);
    EXPECT_TRUE(Player().getInOtherLayer());

    Ask("Sure?");
    TapPicture("popup_no.png");
    EXPECT_FALSE(Player().getInOtherLayer());

    // This text stands for a popup with its own wording and no No button, so only the back key can
    // refuse it.
    Ask(PopupLayer::kLeastFive);
    EXPECT_TRUE(playtest::ShowsText(Text("Need 5 diary star")));
    EXPECT_THAT(playtest::FindPicture("popup_no.png"), testing::IsEmpty());
    stage.PressBack();
    EXPECT_FALSE(Player().getInOtherLayer()) << "the back key acts as No";

    // Three popups were answered, and only the one closed by OK has called back.
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(gStatic->getLayerStack().empty());
}
