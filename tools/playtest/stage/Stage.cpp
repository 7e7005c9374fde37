/*
 * Hosts the game for a test: the constructor installs the folders, host, clock and random seed,
 * Launch opens the window and starts the application, and from then on time passes only through
 * Step. Waiting and each touch are built from Step, so a run does not depend on the speed of the
 * machine.
 */
#include "stage/Stage.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "base/Random.h"
#include "input/Keyboard.h"
#include "input/Touch.h"
#include "platform/Files.h"
#include "render/Renderer.h"

using namespace engine;

namespace playtest {
namespace {

// mkdtemp writes the unique name over the X's in place, so it needs the string's own buffer.
std::string MakeTemporaryFolder() {
    std::string path = std::filesystem::temp_directory_path() / "haulshoal-XXXXXX";
    if (!mkdtemp(path.data())) std::perror(path.c_str());
    return path;
}

// Rounds to the nearest frame: 0.01 s is 0.6 of a frame and gives one, 0.008 s is 0.48 and gives
// none.
long FramesIn(double seconds) { return std::lround(seconds / Stage::kFrame); }

}  // namespace

Stage::Stage(StageOptions options) : clock(options.nowMs), options_(std::move(options)) {
    ownsHome_ = options_.home.empty();
    if (ownsHome_) options_.home = MakeTemporaryFolder();
    files::SetFolders(options_.package.empty() ? files::FindPackage() : options_.package, options_.home);
    Host::Install(&host);
    Clock::Install(&clock);
    SeedRandom(options_.seed);
}

Stage::~Stage() {
    // The application is shut down and its released objects drained while the clock and host are
    // still installed, as they may be asked for on the way out. Both are members, so they are
    // uninstalled before they die.
    Director::Get().Shutdown();
    DrainAutoreleasePool();
    Clock::Install(nullptr);
    Host::Install(nullptr);
    std::error_code ignored;
    if (ownsHome_) std::filesystem::remove_all(options_.home, ignored);
}

bool Stage::Launch(Application& application) {
    // A later launch reuses the window.
    if (!window_) window_ = Window::OpenOffscreen(options_.size);
    if (!window_ || !Director::Get().Start(application, options_.size)) return false;
    Renderer::Get().setDiscarding(true);
    return true;
}

void Stage::Step() {
    // The clock moves first, so that the frame sees its own time as passed.
    clock.Advance(kFrame);
    Director::Get().RunFrame();
    if (afterFrame) afterFrame();
}

void Stage::Wait(double seconds) {
    for (long frame = FramesIn(seconds); frame > 0; --frame) Step();
}

void Stage::TouchDown(Point at, int finger) {
    TouchDispatcher::Get().Begin(finger, ToView(at));
    Step();
}

void Stage::TouchMove(Point to, int finger) {
    TouchDispatcher::Get().Move(finger, ToView(to));
    Step();
}

void Stage::TouchUp(Point at, int finger) {
    TouchDispatcher::Get().End(finger, ToView(at));
    Step();
}

void Stage::Tap(Point at) {
    TouchDown(at);
    TouchUp(at);
}

void Stage::Drag(Point from, Point to, double seconds) {
    TouchDown(from);
    const long frames = std::max(1L, FramesIn(seconds));
    // A drag of 0.05 s makes three moves, at one third, two thirds and exactly `to`. Even the
    // shortest drag makes one.
    for (long frame = 1; frame <= frames; ++frame) TouchMove(from + (to - from) * frame / frames);
    TouchUp(to);
}

void Stage::PressBack() {
    Keyboard::Get().PressBack();
    Step();
}

void Stage::Background() { Director::Get().EnterBackground(); }

void Stage::Foreground() {
    if (!Director::Get().isInBackground()) return;
    // The new context has to be in place before the game returns and restores its resources into
    // it.
    window_->ReplaceContext();
    Director::Get().EnterForeground();
    Step();
    Step();
}

Image Stage::Screenshot() {
    if (!isRunning()) return {};
    Renderer& renderer = Renderer::Get();
    const bool wasDiscarding = renderer.isDiscarding();
    // Ordinary frames are discarded, so the scene is drawn once more with that off. The clock
    // stands still meanwhile, and the earlier setting is put back.
    renderer.setDiscarding(false);
    Director::Get().DrawScene();
    renderer.setDiscarding(wasDiscarding);
    return renderer.ReadFrame();
}

}  // namespace playtest
