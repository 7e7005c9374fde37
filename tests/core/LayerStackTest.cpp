/*
 * Checks how stacked screens share the touches and the back key, and how they hide and uncover
 * each other. The test screen counts its touches and can replace the answer to the back key, which
 * shows which screen was asked.
 */
#include "core/BaseLayer.h"
#include "mirel/Placement.h"
#include "support/StateTest.h"

namespace {

class Screen : public BaseLayer {
public:
    using BaseLayer::BaseLayer;

    static Screen* New(bool hidePrevious = kKeepPrevious, bool builds = true) {
        return Open(Create<Screen>(), hidePrevious, builds);
    }
    // The base is set up in either case; a false argument then makes the whole build fail.
    bool Init(bool builds) { return BaseLayer::Init(kMask, kSwallowTouches, kDesignSized) && builds; }

    bool ClickBack() override { return back ? back() : BaseLayer::ClickBack(); }
    bool TouchBegan(const Touch& touch) override { return ++touches, BaseLayer::TouchBegan(touch); }

    std::function<bool()> back;
    int touches = 0;
};

class LayerStack : public StateTest {
protected:
    static Screen* Show(bool hidePrevious = false) {
        return Put(scene(), Screen::New(hidePrevious), scene()->getCentre());
    }
};

TEST_F(LayerStack, TheTopScreenTakesTheTouchesAndTheBackKey) {
    Screen* below = Show();
    const Weak<Screen> top = Show(BaseLayer::kHidePrevious);
    EXPECT_EQ(below->getTouchProity(), 10000);
    // Each new screen gets a number 100 lower, and the lower number is asked first.
    EXPECT_EQ(top->getTouchProity(), 9900);
    EXPECT_EQ(top->getBoundingBox(), Rect(100, 0, 1080, 720));
    EXPECT_FALSE(below->isVisible());

    // Left of the top screen, which begins at x = 100, and yet the screen below hears nothing.
    stage.Tap({5, 5});
    EXPECT_EQ(top->touches, 1);
    EXPECT_EQ(below->touches, 0);

    stage.PressBack();
    EXPECT_FALSE(top);
    EXPECT_TRUE(below->isVisible());
    stage.Tap({5, 5});
    EXPECT_EQ(below->touches, 1);
}

TEST_F(LayerStack, TheBackKeyWalksOnPastScreensThatWereClosedMeanwhile) {
    const Weak<Screen> bottom = Show();
    Screen* middle = Show();
    Screen* top = Show();
    // Closes two screens and answers false, so the key goes on. It must skip the closed middle
    // screen and close the bottom one.
    top->back = [=] {
        middle->QuitCallback();
        top->QuitCallback();
        return false;
    };
    stage.PressBack();
    EXPECT_FALSE(bottom);
    EXPECT_TRUE(stage.host.messageBoxes.empty());
    // Nothing is left to close; the press must merely be survived.
    stage.PressBack();
}

TEST_F(LayerStack, HoldsEachScreenOnceAndOnlyIfItWasBuilt) {
    Screen* first = Show();
    Screen* second = Show();
    // A screen that fails to build gives null and does not appear in the stack checked below.
    EXPECT_EQ(Screen::New(false, false), nullptr);
    gStatic->hide_exchange_layer();
    // Pushing a screen that is already there moves it to the top instead of listing it twice.
    gStatic->PushLayer(first, false);
    EXPECT_THAT(gStatic->getLayerStack().Snapshot(), testing::ElementsAre(second, first));
    EXPECT_TRUE(first->isVisible() && second->isVisible());

    gStatic->PushLayer(Create<Screen>(99), false);
    EXPECT_EQ(gStatic->NewTouchProity(), 9600);
    // The same call hid nothing above; with the screen made with 99 on the stack it hides the
    // second one.
    gStatic->hide_exchange_layer();
    EXPECT_FALSE(second->isVisible());
}

}  // namespace
