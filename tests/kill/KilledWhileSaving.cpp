// Kills the real program while it saves, and checks that the next start has lost nothing.
// Usage: killed_while_saving PROGRAM KILLS
#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <map>
#include <random>
#include <thread>

#include "mirel/FileStore.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using std::chrono::steady_clock;

struct Save {
    const char* name;
    const char* before;
    /// What every later version of the file must still hold.
    std::vector<const char*> kept;
};

/// In the order in which the game writes them. It spells each differently from this, so old and new can be told apart.
const Save kSaves[] = {
    {"sd.sd",
     R"({"level":7, "cur_exp":55, "cannon_level":3, "cur_power":0, "gold_num":4321, "cash_num":87, "last_version":999})",
     {R"("level":7,)", R"("gold_num":4321,)", R"("cash_num":87,)"}},
    {"hsstatic.dat", R"({"promotion_award":65, "first_game":1})", {R"("promotion_award":65,)"}},
    {"diary.dat", R"({"diary_datas":[{"is_box_opened":1}], "diary_keys":["2020-2-2"]})", {R"("2020-2-2")"}},
};

/// Each file is created, written, closed and renamed. The very last step ends the saving.
constexpr std::uint32_t kSteps = IN_CREATE | IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_TO;
constexpr int kStepsInside = 4 * std::size(kSaves) - 1;
constexpr int kLongestDelayUs = 100;
constexpr int kTriesForEachKill = 10;
/// What ctest is told means "skipped".
constexpr int kInconclusive = 77;

const std::string home = fs::temp_directory_path() / ("haulshoal-killed-" + std::to_string(getpid()));
const std::string logPath = home + ".log";

std::string PathOf(const std::string& name) { return home + "/" + name; }
std::string ReadLog() { return gGetFile(logPath, false).value_or(""); }

/// The folder is left as evidence.
void Require(bool condition, const std::string& complaint) {
    if (condition) return;
    std::printf("%s\nFAILED in %s: %s\n", ReadLog().c_str(), home.c_str(), complaint.c_str());
    std::exit(EXIT_FAILURE);
}

/// The game is left to be collected by `waitpid`.
bool HasEnded(pid_t game) {
    siginfo_t info{};
    return waitid(P_PID, game, &info, WEXITED | WNOHANG | WNOWAIT) != 0 || info.si_pid != 0;
}

/// Returns once the fishing scene runs.
pid_t Start(const char* program) {
    const int log = open(logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const pid_t game = fork();
    Require(game >= 0, "cannot start a process");
    if (game == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(log, STDERR_FILENO);
        execl(program, program, "--verbose", "--size", "480x320", "--home", home.c_str(), nullptr);
        _exit(EXIT_FAILURE);
    }
    close(log);
    while (ReadLog().find("Host command login") == std::string::npos) {
        Require(!HasEnded(game), "the game did not start");
        std::this_thread::sleep_for(20ms);
    }
    return game;
}

/// Asks the game to quit, which saves, and kills it `delay` after that many steps of the saving.
void KillWhileSaving(pid_t game, int steps, std::chrono::microseconds delay) {
    pollfd watch{inotify_init1(IN_CLOEXEC), POLLIN};
    Require(inotify_add_watch(watch.fd, home.c_str(), kSteps) >= 0, "cannot watch the folder");
    kill(game, SIGTERM);
    while (steps > 0 && !HasEnded(game)) {
        char event[sizeof(inotify_event) + 32];  // room for one event with its name, and never for two
        if (poll(&watch, 1, 100) > 0 && read(watch.fd, event, sizeof event) > 0) --steps;
    }
    for (const auto due = steady_clock::now() + delay; steady_clock::now() < due;) continue;  // a sleep is too coarse
    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);
    close(watch.fd);
}

/// How far the saving got; empty when it had finished.
std::string WhereItStopped() {
    for (const Save& save : kSaves) {
        const std::string name = save.name;
        const auto text = gGetFile(PathOf(name));
        Require(text.has_value(), name + " is neither the old nor the new file");
        if (*text != save.before) continue;
        const auto draft = gGetFile(PathOf(name + ".tmp"), false);
        return name + (!draft ? ", not begun" : draft->empty() ? ", draft empty" : ", draft written");
    }
    return {};
}

/// What the next start has loaded shows in what it saves.
void CheckNextStart(const char* program) {
    const pid_t game = Start(program);
    kill(game, SIGTERM);
    int status = 0;
    waitpid(game, &status, 0);
    Require(status == 0, "the next start did not end well");

    for (const auto& [name, before, kept] : kSaves) {
        Require(!fs::exists(PathOf(name) + ".damaged"), std::string(name) + " was set aside");
        const std::string text = gGetFile(PathOf(name)).value_or("");
        Require(text != before, std::string(name) + " was not saved again");
        for (const std::string piece : kept)
            Require(text.find(piece) != std::string::npos, piece + " is not in " + text);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const int wanted = argc == 3 ? std::atoi(argv[2]) : 0;
    Require(wanted > 0, "usage: killed_while_saving PROGRAM KILLS");
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("ASAN_OPTIONS", "detect_leaks=0", 1);  // the real program has no list of the graphics driver's leaks

    // On a busy machine a kill may come too late. It is checked all the same, but does not count.
    std::mt19937 dice(std::random_device{}());
    std::map<std::string, int> places;
    int tries = 0;
    int landed = 0;
    for (; landed < wanted && tries < wanted * kTriesForEachKill; ++tries) {
        fs::create_directory(home);
        for (const Save& save : kSaves) gSaveFile(PathOf(save.name), save.before);
        const int steps = 1 + static_cast<int>(dice() % kStepsInside);
        KillWhileSaving(Start(argv[1]), steps, std::chrono::microseconds(dice() % kLongestDelayUs));
        if (const std::string place = WhereItStopped(); !place.empty()) {
            ++places[place];
            ++landed;
        }
        CheckNextStart(argv[1]);
        fs::remove_all(home);
    }
    fs::remove(logPath);

    std::printf("%d kills lost nothing; %d of them landed inside the saving:\n", tries, landed);
    for (const auto& [place, count] : places) std::printf("%5d  %s\n", count, place.c_str());
    return landed > 0 ? EXIT_SUCCESS : kInconclusive;
}
