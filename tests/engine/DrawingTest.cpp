/*
 * Draws small scenes in a 200 x 100 window and checks the pixels that come out, along with the
 * caches and loaders behind them. The tests share one picture of four coloured quarters, which the
 * fixture writes to the stage's home folder and which sheets refer to by its bare name. Add puts a
 * node into the scene, often at (100, 50), the window's centre, so that Corners can sample one
 * pixel from each quarter and Ink can measure the covered area. Scene positions count from the
 * bottom left, while image rows count from the top.
 */
#include "actions/Actions.h"
#include "base/Notifications.h"
#include "nodes/BitmapLabel.h"
#include "nodes/DigitLabel.h"
#include "nodes/Label.h"
#include "nodes/MotionStreak.h"
#include "nodes/ParticleSystem.h"
#include "nodes/RadialTimer.h"
#include "nodes/RenderTexture.h"
#include "nodes/Sprite.h"
#include "platform/Audio.h"
#include "platform/Files.h"
#include "render/Program.h"
#include "render/Renderer.h"
#include "render/SpriteFrame.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};

std::string Plist(const std::string& members) { return "<plist version=\"1.0\"><dict>" + members + "</dict></plist>"; }

// The frame is listed as x, y, width and height, with y at 0 and both sides equal. An x and side
// of 20 cut out the green quarter, and 0 and 10 a piece of the red one.
std::string SheetOf(const std::string& picture, const std::string& frame, int x, int side) {
    const auto number = [](int value) { return "<integer>" + std::to_string(value) + "</integer>"; };
    return Plist("<key>texture</key><string>" + picture + "</string><key>frames</key><dict><key>" + frame +
                 "</key><array>" + number(x) + number(0) + number(side) + number(side) + "</array></dict>");
}

class Drawing : public EngineTest {
protected:
    /// 40 x 40: red and green above, blue and white below. The suffix lies about its content.
    std::string Quarters() {
        Image image(40, 40);
        for (int y = 0; y < 40; ++y) {
            // Row 0 is the top of the picture, so the rows below 20 are its upper half.
            for (int x = 0; x < 40; ++x) image.At(x, y) = y < 20 ? (x < 20 ? kRed : kGreen) : (x < 20 ? kBlue : kWhite);
        }
        std::string path = stage.getHome() + "/quarters.pvr";
        EXPECT_TRUE(image.Save(path));
        return path;
    }

    // Hands the node back in its own type, so that a test can go on calling the setters of a
    // Sprite or a Label.
    template <class T>
    T* Add(T* node, Point position, int z = 0) {
        node->setPosition(position);
        scene()->AddChild(node, z);
        return node;
    }

    Sprite* AddQuarters() { return Add(Sprite::NewWithFile(Quarters()), {100, 50}); }

    /// The colours around the window's centre, in reading order.
    std::vector<Color> Corners() { return {PixelAt(90, 60), PixelAt(110, 60), PixelAt(90, 40), PixelAt(110, 40)}; }

    /// The rectangle around everything that is not black.
    Rect Ink() {
        // One screenshot serves the whole scan. Its rows run downwards, so scene row y is image
        // row 99 - y.
        const Image frame = stage.Screenshot();
        // Starts beyond the window so that the first inked pixel replaces it. An all-black window
        // leaves it at 1000, and the size comes out negative.
        Point low{1000, 1000};
        Point high;
        for (int y = 0; y < 100; ++y) {
            for (int x = 0; x < 200; ++x) {
                if (frame.At(x, 99 - y) == kBlack) continue;
                low = {std::min<float>(low.x, x), std::min<float>(low.y, y)};
                // The upper edge is exclusive, hence the 1: a sprite over pixels 80 to 119 gives
                // 120 - 80 = 40, its true width.
                high = {std::max<float>(high.x, x + 1), std::max<float>(high.y, y + 1)};
            }
        }
        return {low, {high.x - low.x, high.y - low.y}};
    }
};

TEST_F(Drawing, SpritesStandUprightTurnClockwiseAndCarryTheirChildren) {
    Sprite* sprite = AddQuarters();
    EXPECT_EQ(Ink(), Rect(80, 30, 40, 40));
    EXPECT_THAT(Corners(), ElementsAre(kRed, kGreen, kBlue, kWhite));

    sprite->AddChild(ColorLayer::New(kYellow, {4, 4}));
    // The child sits in the sprite's lower left corner and covers 80 to 84 across and 30 to 34
    // upwards.
    EXPECT_EQ(PixelAt(81, 31), kYellow);

    // A quarter turn clockwise takes the lower left corner to the upper left, so blue comes to
    // where red was and the child now covers 66 to 70 upwards.
    sprite->setRotation(90);
    EXPECT_THAT(Corners(), ElementsAre(kBlue, kRed, kWhite, kGreen));
    EXPECT_EQ(PixelAt(81, 68), kYellow);
}

TEST_F(Drawing, NarrowedSpriteKeepsItsLeftEdge) {
    Sprite* sprite = AddQuarters();
    sprite->setTextureRect({0, 0, 10, 40});
    // The box is 40 wide again, so its left edge lies at 100 - 40 / 2 = 80. The narrow piece is
    // drawn from that edge and not centred in the box.
    sprite->setContentSize({40, 40});
    EXPECT_EQ(Ink(), Rect(80, 30, 10, 40));
}

TEST_F(Drawing, SpriteShowsItsTintAndOpacitySetInEitherOrderAndItsMirrorImage) {
    constexpr Color kHalfRed{128, 0, 0};
    for (const bool opacityFirst : {false, true}) {
        SCOPED_TRACE(opacityFirst ? "opacity first" : "tint first");
        Sprite* sprite = AddQuarters();
        if (opacityFirst) sprite->setOpacity(128);
        sprite->setColor(kRed);
        if (!opacityFirst) sprite->setOpacity(128);
        sprite->setFlipX(true);
        // A red tint leaves red as it is, turns white to red, and turns green and blue to black.
        // Unmirrored, that reads red, black, black, red; the flip swaps the columns, so the result
        // shows the tint and the mirroring together.
        EXPECT_THAT(Corners(), ElementsAre(IsAbout(kBlack), IsAbout(kHalfRed), IsAbout(kHalfRed), IsAbout(kBlack)));
        sprite->setOpacity(255);
        EXPECT_THAT(Corners(), ElementsAre(kBlack, kRed, kRed, kBlack));
        scene()->RemoveAllChildren();
    }
}

TEST_F(Drawing, OrderIsByZThenArrivalAndOpacityStaysWithItsNode) {
    // The layers all start at the left edge and differ in width, so each sample point shows the
    // topmost layer that reaches it. Yellow covers green because it came later with the same z,
    // and blue lies behind even its parent because its z is negative.
    Node* parent = Add(ColorLayer::New(kRed, {30, 10}), {});
    parent->AddChild(ColorLayer::New(kGreen, {10, 10}), 1);
    parent->AddChild(ColorLayer::New(kYellow, {5, 10}), 1);
    parent->AddChild(ColorLayer::New(kWhite, {20, 10}), 0);
    parent->AddChild(ColorLayer::New(kBlue, {40, 10}), -1);
    EXPECT_THAT((std::vector{PixelAt(2, 5), PixelAt(7, 5), PixelAt(15, 5), PixelAt(25, 5), PixelAt(35, 5)}),
                ElementsAre(kYellow, kGreen, kWhite, kRed, kBlue));

    parent->setOpacity(128);
    // Red at 128 of 255 lets 127 parts of the blue behind it through. Green, a child of the faded
    // layer, keeps its full colour.
    EXPECT_THAT(PixelAt(25, 5), IsAbout(Color{128, 0, 127}));
    EXPECT_EQ(PixelAt(7, 5), kGreen);
}

TEST_F(Drawing, PositionAndTintDoNotBreakABatch) {
    // The sprites share one picture but differ in position and in opacity, from 200 to 249. All 50
    // must still go out in a single draw call.
    for (int i = 0; i < 50; ++i) Add(Sprite::NewWithFile(Quarters()), {i, i})->setOpacity(200 + i);
    stage.Step();
    EXPECT_EQ(Renderer::Get().getDrawCalls(), 1);
}

TEST_F(Drawing, ScissorCutsOnlyWhatIsDrawnUnderIt) {
    struct Clipped : Node {
        // Overrides visit and not draw, because the scissor must also hold while the children are
        // drawn.
        void visit() override {
            Renderer::Get().setScissor(Rect{10, 20, 30, 15});
            Node::visit();
            // Lifts the scissor again; otherwise the green layer added below, which lies outside
            // the rectangle, would be cut away too.
            Renderer::Get().setScissor({});
        }
    };
    Add(Create<Clipped>(), {})->AddChild(ColorLayer::New(kRed, {200, 100}));
    EXPECT_EQ(Ink(), Rect(10, 20, 30, 15));
    Add(ColorLayer::New(kGreen, {5, 5}), {});
    EXPECT_EQ(PixelAt(2, 2), kGreen);
}

TEST_F(Drawing, PicturesProgramsAndTextSurviveTheLossOfTheContext) {
    // The program swaps red and blue. This makes its own survival visible: a sprite that fell back
    // to the default program would show its true colours.
    AddQuarters()->setProgram(Program::New(R"(
        precision mediump float;
        uniform sampler2D u_texture;
        varying vec2 v_texCoord;
        void main() { gl_FragColor = texture2D(u_texture, v_texCoord).bgra; })"));
    Add(Label::New("Fish", "Marker Felt", 20), {30, 50});
    EXPECT_THAT(Corners(), ElementsAre(kBlue, kGreen, kRed, kWhite));
    const Image before = stage.Screenshot();

    struct Observer : Object {
        void Hear(Object*) { ++heard; }
        int heard = 0;
    };
    const auto observer = CreateRetained<Observer>();
    Notifications::Get().AddObserver(observer.get(), &Observer::Hear, kComeToForeground);
    stage.Background();
    stage.Foreground();

    // One return to the foreground must be announced exactly once.
    EXPECT_EQ(observer->heard, 1);
    EXPECT_TRUE(std::ranges::equal(before.getPixels(), stage.Screenshot().getPixels()));
}

TEST_F(Drawing, TextWrapsInsideItsBox) {
    const float line = Label::New("one", "Arial", 16)->getHeight();
    // A carriage return and line feed together make one break, so this is two lines and not three.
    EXPECT_NEAR(Label::New("one\r\ntwo", "Arial", 16)->getHeight(), 2 * line, 2);

    // The width is fixed at 60, while a height of 0 lets the box grow with its text: the three
    // words do not fit side by side and take a line each.
    Label* label = Add(Label::New("nets catch shoals", "Arial", 16, {60, 0}), {100, 50});
    EXPECT_EQ(label->getWidth(), 60);
    EXPECT_NEAR(label->getHeight(), 3 * line, 3);
    EXPECT_LE(Ink().size.width, 60);
    EXPECT_GT(Ink().size.height, 2 * line);
    label->RemoveFromParent();

    label = Add(Label::New("Jig", "Arial", 30), {100, 50});
    const float whole = Ink().size.height;
    label->RemoveFromParent();
    Add(Label::New("Jig", "Arial", 30, {100, 20}), {100, 50});
    EXPECT_NEAR(Ink().size.height, whole, 1) << "a box that is too low cut its line off";
}

TEST_F(Drawing, PictureLabelsPickTheirCells) {
    // '9' names the first cell, and ':' is the next character in ASCII. The colon therefore shows
    // the right half of the picture, green over white, and the nine the left half, red over blue.
    Node* digits = Add(DigitLabel::New(":9", Quarters(), 20, 40, '9'), {100, 50});
    EXPECT_THAT(Corners(), ElementsAre(kGreen, kRed, kWhite, kBlue));
    digits->RemoveFromParent();

    Add(BitmapLabel::New("aa", WriteFile("font.plist", SheetOf("quarters.pvr", "font_a", 20, 20))), {100, 50});
    // Two glyphs of 20 x 20 side by side make 40 x 20, centred on (100, 50).
    EXPECT_EQ(Ink(), Rect(80, 40, 40, 20));
    EXPECT_EQ(PixelAt(90, 50), kGreen);
}

TEST_F(Drawing, RadialTimerSweepsATrueAngleClockwise) {
    auto* timer =
        Add(RadialTimer::New(SpriteFrame::New(TextureCache::Get().Load(Quarters()), {0, 0, 40, 40})), {100, 50});
    timer->setPercentage(50);
    // Half of the sweep, starting at the top and going clockwise, covers the right half.
    EXPECT_THAT(Corners(), ElementsAre(kBlack, kGreen, kBlack, kWhite));
    timer->setPercentage(17.5f);  // 63 degrees
    // From the centre, (117, 60) lies 17 right and 10 up, about 60 degrees from the top and so
    // inside the sweep. (117, 57) lies at about 68 degrees and stays outside.
    EXPECT_EQ(PixelAt(117, 60), kGreen);
    EXPECT_EQ(PixelAt(117, 57), kBlack);
}

TEST_F(Drawing, RenderTextureCapturesUprightAndSavesBothFormats) {
    Sprite* sprite = Sprite::NewWithFile(Quarters());
    // The sprite keeps its position at the origin, so its corner must be the anchor for it to fill
    // the target. With the centred anchor, three quarters of it would fall outside.
    sprite->setAnchor({});
    RenderTexture* target = RenderTexture::New(40, 40);
    target->Capture(sprite);
    Add(target->getSprite(), {100, 50});
    EXPECT_THAT(Corners(), ElementsAre(kRed, kGreen, kBlue, kWhite));

    for (const char* name : {"/shot.png", "/shot.jpg"}) {
        ASSERT_TRUE(target->getImage().Save(stage.getHome() + name));
        // Row 35 counts from the top, so blue here means that the file is upright. The comparison
        // is loose because JPEG does not keep colours exactly.
        EXPECT_THAT(Image::Load(stage.getHome() + name).value().At(5, 35), IsAbout(kBlue)) << name;
    }
    // On Linux this device can be opened but fails each write as if the disk were full, so Save
    // has to report an error that comes after opening.
    EXPECT_FALSE(target->getImage().Save("/dev/full"));
}

TEST_F(Drawing, TrailsStayBehindTheirEmitterAndDieAway) {
    // Called only for the file it writes, which the sheet below names.
    Quarters();
    const std::string sheet = WriteFile("sheet.plist", SheetOf("quarters.pvr", "dot", 0, 10));
    auto* sparks = ParticleSystem::NewWithFile(
        WriteFile("sparks.plist", Plist("<key>sheet</key><string>" + sheet +
                                        "</string><key>frames</key><array><string>dot</string></array>"
                                        "<key>burst</key><integer>3</integer><key>duration</key><real>0</real>")));
    Add(sparks, {20, 20});
    auto* streak = Add(MotionStreak::New(1, 2, 10, kWhite, Quarters()), {100, 80});
    stage.Step();
    sparks->setPosition(60, 20);
    streak->setPosition(160, 80);
    stage.Step();
    // The emitter has moved on to x = 60, but the particles stay where they were born.
    EXPECT_EQ(PixelAt(20, 20), kRed);
    EXPECT_NE(PixelAt(130, 82), kBlack);

    // The change also reaches particles that are already alive: they are now drawn at the
    // emitter's new place.
    sparks->setMode(ParticleSystem::Mode::kRelative);
    EXPECT_EQ(PixelAt(60, 20), kRed);

    stage.Wait(1.1);
    EXPECT_EQ(sparks->getParticleCount(), 0);
    EXPECT_EQ(PixelAt(130, 82), kBlack);
}

TEST_F(Drawing, OnlyTexturesThatNothingHoldsAreDropped) {
    // A weak reference, so that the test itself does not count as a holder of the texture.
    const Weak<Texture> texture = TextureCache::Get().Load(Quarters());
    const std::string sheet = WriteFile("sheet.plist", SheetOf("quarters.pvr", "dot", 0, 10));
    ASSERT_TRUE(FrameCache::Get().AddSheet(sheet));
    // The sheet's frames still hold the texture here, so it must stay. Only after RemoveSheet may
    // the same call drop it.
    TextureCache::Get().DropUnused();
    stage.Step();
    EXPECT_TRUE(texture);

    FrameCache::Get().RemoveSheet(sheet);
    TextureCache::Get().DropUnused();
    stage.Step();
    EXPECT_FALSE(texture);
}

TEST_F(Drawing, BadResourcesGiveNothingAndOneLineNamingThem) {
    std::string flipped = files::Read(Quarters()).value();
    // Changes a single bit and leaves the length as it was, so the loader has to notice damage in
    // the content itself.
    flipped[flipped.size() / 2] ^= 1;
    // The first frame's tag promises 4000 bytes.
    const std::string cutMusic = std::string("\xFF\xFB\x90\x64") + std::string(32, '\0') + "Info" +
                                 std::string("\0\0\0\3", 4) + std::string("\0\0\0\x20\0\0\x0F\xA0", 8) +
                                 std::string(64, '\0');
    // PlayMusic's result is not used; an empty music name afterwards means that nothing is
    // playing.
    const auto playMusic = [](const std::string& file) {
        audio::PlayMusic(file, true);
        return !audio::getMusicName().empty();
    };
    // Pairs each file with a loader whose result converts to false on failure. The wide sheet's
    // frame runs from 30 to 50 in a picture 40 wide. That picture has to exist already, so that
    // the frame is the only fault.
    const std::pair<std::string, std::function<bool(const std::string&)>> cases[] = {
        {"absent.png", Sprite::NewWithFile},
        {WriteFile("cut.png", "\x89PNG\r\n\x1a\n\1\2"), Sprite::NewWithFile},
        {WriteFile("flipped.png", flipped), Sprite::NewWithFile},
        {WriteFile("junk.plist", "<plist><dict><key>"), [](auto& file) { return FrameCache::Get().AddSheet(file); }},
        {WriteFile("wide.plist", SheetOf("quarters.pvr", "a", 30, 20)),
         [](auto& file) { return FrameCache::Get().AddSheet(file); }},
        {WriteFile("empty.plist", ""), ParticleSystem::NewWithFile},
        {"absent.mp3", playMusic},
        {WriteFile("cut.mp3", cutMusic), playMusic},
    };
    for (const auto& [file, load] : cases) {
        // A new capture for each case, so lines from an earlier one cannot count: a failure must
        // log exactly one line, and that line must name the file.
        const LogCapture log;
        EXPECT_FALSE(load(file)) << file;
        EXPECT_THAT(log.lines, ElementsAre(HasSubstr(file)));
    }
}

}  // namespace
