/*
 * Draws widgets on a black scene and checks the screenshot, either at single pixels or by the
 * extent and number of all lit ones. The test picture has nine cells of different colours, so one
 * pixel tells which part of the picture was drawn there. Places are in world units from the bottom
 * left, while the cells count their rows from the top.
 */
#include "nodes/Sprite.h"
#include "support/EngineTest.h"
#include "widgets/ClippingNode.h"
#include "widgets/NinePatch.h"
#include "widgets/ScissorNode.h"
#include "widgets/Shorthand.h"
#include "widgets/WHGraySprite.h"
#include "widgets/WHProgressBar.h"

namespace {

class Pixels : public EngineTest {
protected:
    /// The cell in this column and row, counted from the top.
    static Color CellColor(int column, int row) {
        // The column sets red and the row sets green to 50, 150 or 250, so column 2 of row 0 is
        // (250, 50, 0). Red is never 0, which Lit relies on.
        return {static_cast<std::uint8_t>(50 + 100 * column), static_cast<std::uint8_t>(50 + 100 * row), 0};
    }

    /// A picture of 3 x 3 plain cells of 10 pixels.
    std::string Chequer() {
        Image image(30, 30);
        for (int y = 0; y < 30; ++y) {
            for (int x = 0; x < 30; ++x) image.At(x, y) = CellColor(x / 10, y / 10);
        }
        std::string path = stage.getHome() + "/chequer.png";
        EXPECT_TRUE(image.Save(path));
        return path;
    }

    /// The rectangle around every pixel that is not black, and the number of them.
    std::pair<Rect, int> Lit() {
        const Image frame = stage.Screenshot();
        // Starts beyond any frame so that the first lit pixel replaces it. With nothing lit the
        // rectangle means nothing, and only the count of 0 does.
        Point low{1e6, 1e6};
        Point high;
        int count = 0;
        for (int y = 0; y < frame.getHeight(); ++y) {
            for (int x = 0; x < frame.getWidth(); ++x) {
                // Looks at red alone, so a pure green or blue pixel counts as black.
                if (frame.At(x, frame.getHeight() - 1 - y).r == 0) continue;
                ++count;
                low = {std::min<float>(low.x, x), std::min<float>(low.y, y)};
                // One is added because a pixel covers a whole unit: a single lit pixel at 0 gives
                // a width of 1.
                high = {std::max<float>(high.x, x + 1), std::max<float>(high.y, y + 1)};
            }
        }
        return {mrRectMake(low, high), count};
    }
};

}  // namespace

TEST_F(Pixels, AGreySpriteIsGreyWhateverItsTintAndAfterTheBackground) {
    WHGraySprite* grey = Put(scene(), WHGraySprite::create(Chequer()), {}, kBottomLeft);
    grey->setColor(kRed);
    grey->setOpacity(0);
    // A plain picture drawn after the grey one, to show that the grey effect does not carry over
    // to it.
    gAddChild(scene(), Picture(Chequer()), {50, 0}, kBottomLeft);

    for (int round = 0; round < 2; ++round) {
        EXPECT_THAT(PixelAt(25, 25), IsAbout(Color{104, 104, 104}));  // 0.299 * 250 + 0.587 * 50
        EXPECT_THAT(PixelAt(75, 25), IsAbout(CellColor(2, 0)));
        stage.Background();
        stage.Foreground();
    }
}

TEST_F(Pixels, BothKindsOfWindowCutAtTheirScaledBoxAndThenLetGo) {
    const Retained<Node> windows[] = {ClippingNode::New({20, 10}), ScissorNode::New({20, 10})};
    for (Node* window : windows) {
        Node* parent = Put(scene(), Node::New(), {100, 30});
        // The window of 20 x 10 becomes 40 x 30, and the negative scale makes it run left from x =
        // 100 to 60.
        parent->setScale(-2, 3);
        gAddChild(parent, window, Point{}, kBottomLeft);
        Put(window, ColorLayer::New(kRed, {400, 400}), {-200, -200});
        EXPECT_EQ(Lit(), std::pair(Rect(60, 30, 40, 30), 40 * 30));

        // Lies outside the window, so its 25 pixels show only if the cutting has ended.
        Put(scene(), ColorLayer::New(kRed, {5, 5}), {});
        EXPECT_EQ(Lit().second, 40 * 30 + 25);
        window->setVisible(false);
        EXPECT_EQ(Lit().second, 25);
        scene()->RemoveAllChildren();
    }
}

TEST_F(Pixels, ANinePatchFillsItsSizeAndKeepsItsCorners) {
    // A height of 25 is less than the picture's own 30, so the panel comes out 30 high.
    NinePatch* panel = Put(scene(), NinePatch::New(55, 25, Chequer()), {}, kBottomLeft);
    EXPECT_EQ(Lit(), std::pair(Rect(0, 0, 55, 30), 55 * 30));

    panel->Resize(55, 44);
    // Corners of 10 leave a middle of 35 x 24, which takes 4 x 3 cells; with the borders that
    // makes 6 x 5.
    EXPECT_EQ(panel->getChildren().size(), 6U * 5);
    EXPECT_THAT(PixelAt(5, 5), IsAbout(CellColor(0, 2)));
    EXPECT_THAT(PixelAt(42, 32), IsAbout(CellColor(1, 1)));
    EXPECT_THAT(PixelAt(47, 36), IsAbout(CellColor(2, 0)));
}

TEST_F(Pixels, AProgressBarFillsFromTheLeft) {
    Sprite* head = Sprite::New();
    auto* bar = WHProgressBar::progressBarWithBgAndSize({30, 30}, nullptr, Picture(Chequer()), head, kProgressNoText,
                                                        nullptr, 300);
    scene()->AddChild(bar);
    bar->setProgress(100);
    // 100 of 300 fills a third of the 30 pixels, and the head sits one pixel past that edge.
    EXPECT_EQ(Lit().first, Rect(0, 0, 10, 30));
    EXPECT_EQ(head->getPosition(), Point(11, 15));

    bar->progressTo(200, 1);
    stage.Wait(0.5);
    // Halfway from 100 to 200, with some room for the length of a frame.
    EXPECT_NEAR(bar->getProgress(), 150, 4);
    stage.Wait(0.6);
    EXPECT_EQ(bar->getProgress(), 200U);

    // The progress of 200 now exceeds the maximum, and the fill stops at the full width.
    bar->setProgressMax(50);
    EXPECT_EQ(Lit().first, Rect(0, 0, 30, 30));
    EXPECT_EQ(stage.host.messageBoxes.size(), 1U);
}
