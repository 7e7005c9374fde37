/*
 * Checks the layout in five window shapes: buttons of the opened screens must lie inside the
 * window, and the bars must lie outside it when a screen covers the scene. Both tests turn a
 * node's box into window coordinates and measure the share of it that falls within the window. The
 * window size is the test parameter, handed to the stage before the game starts.
 */
#include "hud/HudTest.h"
#include "nodes/Sprite.h"
#include "stage/Search.h"
#include "widgets/Button.h"
#include "widgets/ClippingNode.h"
#include "widgets/ScissorNode.h"

namespace {

/// Play with no screen open, in windows from 4:3 to 21:9.
class WindowShapes : public HudTest, public testing::WithParamInterface<Size> {
protected:
    WindowShapes() : HudTest({.size = GetParam()}) {}

    static Rect InWorld(const Node& node) { return node.getTransformToWorld().Bound({{}, node.getContentSize()}); }

    /// What shows of the node: the window that clips it, if any, or else itself.
    static const Node& Shown(const Node& node) {
        // Walks up from the parent and stops at the nearest clipping node, so a node that clips
        // its own children still counts as itself.
        for (const Node* above = node.getParent(); above; above = above->getParent()) {
            if (dynamic_cast<const ClippingNode*>(above) || dynamic_cast<const ScissorNode*>(above)) return *above;
        }
        return node;
    }

    /// The share of the node's box that the window shows.
    static float ShownShare(const Node& node) {
        const Rect box = InWorld(node);
        const Size window = GetParam();
        const float across = std::min(box.getMaxX(), window.width) - std::max(box.origin.x, 0.0f);
        const float up = std::min(box.getMaxY(), window.height) - std::max(box.origin.y, 0.0f);
        const float area = box.size.width * box.size.height;
        // A box 100 wide with 40 of it beyond the left edge gives 0.6. The early 0 keeps two
        // negative overlaps from multiplying to a positive share, and avoids dividing by an empty
        // box.
        return across <= 0 || up <= 0 || area <= 0 ? 0 : across * up / area;
    }
};

}  // namespace

TEST_P(WindowShapes, EveryButtonOfTheScreensLiesInTheWindow) {
    struct Opening {
        const char* lines;
        const char* screen;
    };
    // Each script starts from play with no screen open, so the ones for the menu's own screens go
    // back to the menu first.
    const Opening openings[] = {
        {"back", "MainMenu"},
        {"back \n wait 1 \n press message_buy_help.png", "HelpInfoLayer"},
        {"back \n wait 1 \n press reward.png", "ExchangeNumberDialog"},
        {"press exchange.png", "MallLayer"},
        {"press duihuan.png", "ExchangeLayer"},
        {"press diary_normal.png", "DiaryLayer"},
    };
    for (const auto& [lines, screen] : openings) {
        SCOPED_TRACE(screen);
        ASSERT_TRUE(Play(std::string(lines) + "\n wait 1.5 \n expect top " + screen));
        const auto buttons = playtest::FindVisible<WHTouchableSpriteWithAnimation>(playtest::TopScreen());
        EXPECT_FALSE(buttons.empty());
        // Only buttons of the top screen are looked at, not those of the scene below it.
        for (const WHTouchableSpriteWithAnimation* button : buttons) {
            // One in a scrolling window or a pager is the window's business.
            if (&Shown(*button) != button) continue;
            EXPECT_GT(ShownShare(*button), 0.9f)
                << "a button at " << InWorld(*button).origin.x << ", " << InWorld(*button).origin.y;
        }
        // Returns to plain play, which the next opening counts on.
        ASSERT_TRUE(Play("settle 20"));
    }
}

TEST_P(WindowShapes, ACoveringScreenTakesTheBarsWhollyOutOfTheWindow) {
    ASSERT_TRUE(Play("back \n wait 1.5 \n expect top MainMenu"));
    for (Node* bar : {Hud()->getTopBar(), Hud()->getBottomBar()}) {
        for (const Sprite* piece : playtest::FindVisible<Sprite>(bar)) {
            // The bars are moved away, not hidden, so their pieces are still found as visible. A
            // clipped piece is judged by its clipping window, as its own box may reach further
            // than what is drawn.
            EXPECT_EQ(ShownShare(Shown(*piece)), 0) << piece->getPictureName();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowShapes,
                         testing::Values(Size{1024, 768}, Size{1280, 720}, Size{1920, 1080}, Size{2400, 1080},
                                         Size{2560, 1080}),
                         [](const auto& window) {
                             // Test names take only letters, digits and underscores, so the sizes
                             // are cut to whole numbers to keep a decimal point out, as in
                             // 1024x768.
                             return std::to_string(int(window.param.width)) + "x" +
                                    std::to_string(int(window.param.height));
                         });
