/*
 * Checks at several window shapes that the sea's background leaves no uncovered pixel. BarePixels
 * hides the other visible children of the scene, takes a screenshot, shows them again and counts
 * the black pixels. The test does this for the first picture, then plays on until a tide has
 * brought the second.
 */
#include "render/Image.h"
#include "scene/GameLayer.h"
#include "scene/Stage.h"
#include "support/GameTest.h"

namespace {

class Backdrop : public GameTest, public testing::WithParamInterface<Size> {
protected:
    Backdrop() : GameTest({.size = GetParam()}) {}

    /// The pixels that the sea's picture leaves black, with everything in front of it hidden.
    int BarePixels() {
        GameLayer& sea = *playtest::FishingScene();
        std::vector<Node*> hidden;
        for (Node* child : sea.getChildren()) {
            // Children that are already hidden are left out of the list, so the loop after the
            // screenshot does not reveal them.
            if (child->getTag() == kBackgroundTag || !child->isVisible()) continue;
            child->setVisible(false);
            hidden.push_back(child);
        }
        const Image frame = stage.Screenshot();
        for (Node* child : hidden) child->setVisible(true);

        EXPECT_EQ(frame.getWidth(), GetParam().width);
        int bare = 0;
        for (int y = 0; y < frame.getHeight(); ++y) {
            for (int x = 0; x < frame.getWidth(); ++x) {
                const Color pixel = frame.At(x, y);
                // The sum is compared with 0 as a whole, and each match adds one.
                bare += pixel.r + pixel.g + pixel.b == 0;
            }
        }
        return bare;
    }
};

}  // namespace

TEST_P(Backdrop, BothPicturesOfThePairCoverTheWholeWindow) {
    Launch();
    EXPECT_EQ(BarePixels(), 0);
    // Past the first lesson, a tide puts up the other picture.
    ASSERT_TRUE(Play("shoot 90 until ice 1 \n restart \n shoot 10 until top GameLayer \n until 1000 tide 1 \n wait 2"));
    EXPECT_EQ(BarePixels(), 0);
}

INSTANTIATE_TEST_SUITE_P(Windows, Backdrop,
                         testing::Values(Size{2520, 1080}, Size{2400, 1080}, Size{1280, 720}, Size{1024, 768}),
                         [](const auto& window) {
                             // Test names may hold only letters, digits and underscores, so the
                             // sizes are cut to whole numbers to keep a decimal point out.
                             return std::to_string(int(window.param.width)) + "x" +
                                    std::to_string(int(window.param.height));
                         });
