/*
 * Turns the command line into stage options, runs one script from a file or standard input, and
 * reports the result as the exit code: 0 for success, 1 with the reason on standard error. The log
 * level is set before the script is built, and the flaws are read after it has finished.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "base/Log.h"
#include "playing/Script.h"
#include "playing/Sight.h"

int main(int argc, char** argv) {
    playtest::StageOptions options;
    std::pair<int, int> size{1280, 720};
    std::string scriptFile;
    bool strict = false;
    bool verbose = false;

    CLI::App app("Runs Haul Shoal without a display and follows a script; see docs/playtest.md.");
    app.add_option("--size", size, "The window, such as 960x640")->delimiter('x')->check(CLI::Range(64, 4096));
    app.add_option("--home", options.home, "The writable folder (default: a fresh temporary one)");
    app.add_option("--package", options.package, "The package's folder");
    app.add_option("--seed", options.seed, "Seeds every random source");
    app.add_option("--now", options.nowMs, "The wall clock at launch, in milliseconds since the epoch");
    app.add_flag("--strict", strict,
                 "Also fail when a resource was missing, an assertion fired or the game ended early");
    app.add_flag("--verbose", verbose, "Show the whole log, and the screens as they open and close");
    app.add_option("script", scriptFile, "The script (default: standard input)")->check(CLI::ExistingFile);
    CLI11_PARSE(app, argc, argv);
    options.size = {size.first, size.second};
    if (verbose) SetLogLevel(LogLevel::kDebug);

    playtest::Script script(options);
    script.getStage().host.echo = true;
    if (verbose) {
        // Called after frames, so it remembers the last obstacle and logs only a change. `last`
        // starts empty, which means plain play, so a game that begins that way logs nothing at
        // first.
        script.getStage().afterFrame = [&clock = script.getStage().clock, last = std::string()]() mutable {
            const std::string obstacle = playtest::ObstacleToPlay();
            if (std::exchange(last, obstacle) == obstacle) return;
            LogDebug("%.2f s: %s", clock.getSeconds(), obstacle.empty() ? "plain play" : obstacle.c_str());
        };
    }
    std::ifstream file(scriptFile);
    std::string failure = script.Run(scriptFile.empty() ? std::cin : file);
    script.Finish();
    // A failure of the script itself takes precedence; the flaws count only when the script went
    // through.
    if (failure.empty() && strict) failure = script.getFlaws();
    if (failure.empty()) return 0;
    std::cerr << "playtest: " << failure << '\n';
    return 1;
}
