/*
 * Checks where nodes land when placed by an anchor code, and how drawn shapes come out in rendered
 * pixels.
 */
#include "mirel/MRDraw.h"
#include "mirel/Placement.h"
#include "render/Renderer.h"
#include "support/EngineTest.h"

using Nodes = EngineTest;

TEST_F(Nodes, TheAnchorCodeNamesThePointThatLands) {
    // A 20 by 10 node is put at (50,50): its bottom right corner there means an origin of 50 - 20
    // = 30 across. Codes 0 and 10 act as the centre.
    const std::pair<int, Point> corners[] = {{kBottomLeft, {50, 50}}, {kBottomRight, {30, 50}},
                                             {kMiddleLeft, {50, 45}}, {kTopCentre, {40, 40}},
                                             {0, {40, 45}},           {10, {40, 45}}};
    for (const auto& [code, corner] : corners) {
        EXPECT_EQ(Put(scene(), Node::New({20, 10}), {50, 50}, code)->getBoundingBox().origin, corner) << code;
    }
    EXPECT_FALSE(gAddChild(scene(), nullptr, 0, 0, kCentre));
}

TEST_F(Nodes, ShapesKeepTheirColourAndTakeTheNodesOpacity) {
    MRDraw* filled = Put(scene(), MRDraw::NewRect({40, 40}, kRed, true), {10, 10}, kBottomLeft);
    filled->setColor({0, 255, 0});
    filled->setOpacity(128);
    // The left edge falls at 120.5 - 20 = 100.5, the middle of pixel 100. The black centre shows
    // that only an outline is drawn.
    gDebugRect(Put(scene(), Node::New({40, 40}), {120.5, 30.5}), kYellow);

    EXPECT_THAT(PixelAt(30, 30), IsAbout(Color{128, 0, 0}));
    EXPECT_THAT(PixelAt(100, 30), IsAbout(kYellow));
    EXPECT_THAT(PixelAt(120, 30), IsAbout(kBlack));
    // Drawing shapes must leave the renderer's blend mode as other nodes expect it.
    EXPECT_EQ(Renderer::Get().getBlend(), Blend::kPremultiplied);
}
