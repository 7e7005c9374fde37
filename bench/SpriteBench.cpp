// Ten thousand small rotating sprites of one sheet: the engine against a bare loop and against SDL's own renderer.
#include <GLES2/gl2.h>
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>

#include "nodes/Layer.h"
#include "nodes/Sprite.h"
#include "render/Renderer.h"
#include "stage/Stage.h"

using namespace engine;

namespace {

constexpr int kSprites = 10'000;
constexpr int kSide = 8;
// Holds 8 x 8 cells of `kSide`.
constexpr int kSheetSide = 64;
constexpr Size kWindow{1280, 720};

// Rows of 125, 10 points apart, in whole numbers: sprite 9999 is in column 124 of row 79, at
// {1260, 691}, still inside the window.
Point PlaceOf(int sprite) { return {20 + sprite % 125 * 10, 20 + sprite / 125 * 17 / 2}; }
// Goes through the 64 cells row by row and starts over: sprite 9 has its origin at {8, 8}, sprite
// 64 at {0, 0}.
Rect FrameOf(int sprite) { return {sprite % 8 * kSide, sprite / 8 % 8 * kSide, kSide, kSide}; }
// Neighbours differ by one degree, and each sprite turns by one degree a frame.
float AngleOf(int sprite, int frame) { return static_cast<float>((sprite + frame) % 360); }

Image SheetImage() {
    Image image(kSheetSide, kSheetSide);
    std::ranges::fill(image.getPixels(), Color{100, 50, 20, 200});
    return image;
}

// The least application that shows the swarm: one scene whose sprites all share one texture.
class Swarm : public Application {
public:
    bool Launch() override {
        auto* sheet = Create<Texture>("", Size{kSheetSide, kSheetSide}, SheetImage);
        Scene* scene = Scene::New();
        for (int i = 0; i < kSprites; ++i) {
            Sprite* sprite = Sprite::NewWithTexture(sheet, FrameOf(i));
            sprite->setPosition(PlaceOf(i));
            scene->AddChild(sprite);
        }
        Director::Get().RunScene(scene);
        return true;
    }
    void EnterBackground() override {}
    void EnterForeground() override {}
};

// Turns each sprite and steps the stage once per round. When drawing counts, `glFinish` waits for
// the frame to be done, since otherwise the time would cover little more than queuing commands.
void RunSwarm(benchmark::State& state, bool discarding) {
    Swarm swarm;
    playtest::Stage stage({.size = kWindow});
    if (!stage.Launch(swarm)) return state.SkipWithError("no drawing context");
    Renderer::Get().setDiscarding(discarding);

    int frame = 0;
    for ([[maybe_unused]] auto iteration : state) {
        int i = 0;
        for (const auto& sprite : Director::Get().getRunningScene()->getChildren()) {
            sprite->setRotation(AngleOf(i++, frame));
        }
        ++frame;
        stage.Step();
        if (!discarding) glFinish();
    }
    state.counters["draw_calls"] = Renderer::Get().getDrawCalls();
}

void SpritesEngineAlone(benchmark::State& state) { RunSwarm(state, true); }

// The yardstick for the engine's own work: the same places, cells and angles written straight into
// one vertex array, without nodes or GL calls.
void SpritesBareLoop(benchmark::State& state) {
    std::vector<std::pair<Point, Rect>> sprites;
    for (int i = 0; i < kSprites; ++i) sprites.emplace_back(PlaceOf(i), FrameOf(i));
    std::vector<Vertex> vertices(std::size_t{kSprites} * 4);

    int frame = 0;
    for ([[maybe_unused]] auto iteration : state) {
        Vertex* quad = vertices.data();
        int i = 0;
        for (const auto& [centre, source] : sprites) {
            // `turn` points along the sprite's width, and its quarter turn {-y, x} along the
            // height, so one direction serves all four corners. At angle 0, `across` is {4, 0} and
            // `up` is {0, 4}.
            const Point turn = Direction(-ToRadians(AngleOf(i++, frame)));
            const Point across = turn * (source.size.width / 2);
            const Point up = Point{-turn.y, turn.x} * (source.size.height / 2);
            // Texture coordinates run from 0 to 1: a cell from 8 to 16 becomes 0.125 to 0.25.
            const Point low = source.origin / kSheetSide;
            const Point high = Point{source.getMaxX(), source.getMaxY()} / kSheetSide;
            *quad++ = {centre - across - up, {low.x, high.y}, kWhite};
            *quad++ = {centre + across - up, high, kWhite};
            *quad++ = {centre + across + up, {high.x, low.y}, kWhite};
            *quad++ = {centre - across + up, low, kWhite};
        }
        ++frame;
        // The vertices are not read afterwards, so the compiler could drop the writes without
        // these two calls.
        benchmark::DoNotOptimize(vertices.data());
        benchmark::ClobberMemory();
    }
}

void SpritesWholeFrame(benchmark::State& state) { RunSwarm(state, false); }

void SpritesSdlRenderer(benchmark::State& state) {
    const auto window = Window::OpenOffscreen(kWindow);
    // The hints have to come before the renderer and the texture are made. Naming a driver turns
    // SDL's batching off by default, so it is asked for explicitly.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window->getHandle(), -1, 0) : nullptr;
    if (!renderer) return state.SkipWithError("no SDL renderer");
    SDL_Texture* sheet =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kSheetSide, kSheetSide);
    // The pitch is the length of one row in bytes, not pixels.
    SDL_UpdateTexture(sheet, nullptr, SheetImage().getPixels().data(), kSheetSide * sizeof(Color));
    SDL_SetTextureBlendMode(sheet, SDL_BLENDMODE_BLEND);

    int frame = 0;
    for ([[maybe_unused]] auto iteration : state) {
        SDL_RenderClear(renderer);
        for (int i = 0; i < kSprites; ++i) {
            // SDL wants the top left corner, so half a side, 4 points, is taken off the centre.
            // The null pivot below makes it turn about the middle, as the other variants do.
            const Point corner = PlaceOf(i) - Size{kSide, kSide}.getCentre();
            const Point cell = FrameOf(i).origin;
            const SDL_Rect source{static_cast<int>(cell.x), static_cast<int>(cell.y), kSide, kSide};
            const SDL_FRect place{corner.x, corner.y, kSide, kSide};
            SDL_RenderCopyExF(renderer, sheet, &source, &place, AngleOf(i, frame), nullptr, SDL_FLIP_NONE);
        }
        ++frame;
        // Hands SDL's batched commands to GL; until then `glFinish` would have nothing of them to
        // wait for.
        SDL_RenderFlush(renderer);
        glFinish();
    }
    // Frees the sheet as well, since a texture belongs to its renderer.
    SDL_DestroyRenderer(renderer);
}

BENCHMARK(SpritesEngineAlone)->Unit(benchmark::kMillisecond);
BENCHMARK(SpritesBareLoop)->Unit(benchmark::kMillisecond);
// Measured by the wall clock, as the wait in `glFinish` for a GPU or for other threads does not
// show in the calling thread's processor time.
BENCHMARK(SpritesWholeFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SpritesSdlRenderer)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
