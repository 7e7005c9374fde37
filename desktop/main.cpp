/*
 * Starts the desktop game: reads the command line, opens the window, sets up folders, random
 * numbers and sound, installs the host and runs the frames. The exit status is the director's, or
 * a failure if the window or the game could not start.
 */
#include <SDL.h>
#include <cstdlib>

#include <CLI/CLI.hpp>
#include <random>

#include "BuildSettings.h"
#include "DesktopHost.h"
#include "FrameLoop.h"
#include "Signals.h"
#include "base/Log.h"
#include "base/Random.h"
#include "core/GameApplication.h"
#include "platform/Audio.h"
#include "platform/Files.h"
#include "platform/Window.h"

namespace {

std::string UserFolder() {
    // An empty XDG_DATA_HOME stands for the default, which SDL would take for the root of the file system.
    if (const char* data = SDL_getenv("XDG_DATA_HOME"); data && !*data) unsetenv("XDG_DATA_HOME");
    char* path = SDL_GetPrefPath("Wrenhollow", "Haul Shoal");
    // SDL returns null when it cannot make the folder; the saves then go to the current one.
    std::string folder = path ? path : ".";
    SDL_free(path);
    return folder;
}

int Play(Size size, const std::string& home) {
    // Touches are forwarded as fingers, so SDL must not also report them as mouse clicks, or each
    // would count twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    const auto window = Window::Open("Haul Shoal", size);
    if (!window) return EXIT_FAILURE;
    // SDL may begin with text input on; it stays off until the game asks for the keyboard through
    // ShowKeyboard.
    SDL_StopTextInput();

    files::SetFolders(files::FindPackage(), home.empty() ? UserFolder() : home);
    SeedRandom(std::random_device{}());
    audio::Open();
    desktop::DesktopHost host;
    Host::Install(&host);

    GameApplication game;
    const bool started = Director::Get().Start(game, size);
    if (started) desktop::RunFrames(*window, host.getDialogs());
    // The host lives on this stack frame, so it is uninstalled before it is destroyed.
    Host::Install(nullptr);
    return started ? Director::Get().getExitStatus() : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    desktop::CatchQuitSignals();

    std::pair<int, int> size{1280, 720};
    std::string home;
    bool verbose = false;

    CLI::App app("Haul Shoal, a fish-shooting arcade game.");
    // "800x600" is split at the x into 800 and 600, and each must lie from 320 to 4096.
    app.add_option("--size", size, "The size of the picture (default: 1280x720)")
        ->delimiter('x')
        ->check(CLI::Range(320, 4096))
        ->option_text("WxH");
    app.add_option("--home", home, "Where to keep the saves (default: your data folder)")->option_text("DIR");
    app.add_flag("--verbose", verbose, "Print the whole log, not only warnings and errors");
    app.set_version_flag("--version", std::string("Haul Shoal ") + build_settings::kVersion);
    // This macro returns from main by itself after a bad option or a request for help or the
    // version, so no window opens then.
    CLI11_PARSE(app, argc, argv);

    if (verbose) SetLogLevel(LogLevel::kDebug);
    return Play({size.first, size.second}, home);
}
