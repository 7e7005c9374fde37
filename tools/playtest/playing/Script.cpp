/*
 * Reads a script line by line, looks up the first word in a table of commands and hands the rest
 * of the line to that command's method. A method returns an empty string for success or else the
 * reason, and the first reason ends the run. The game starts with the first command that needs it,
 * so a script can prepare answers and saved files beforehand. Flaws are gathered apart from
 * failures, and they outlive a restart.
 */
#include "playing/Script.h"

#include <cstdio>
#include <cstring>

#include "base/Log.h"
#include "core/HSStatic.h"
#include "input/Keyboard.h"
#include "mirel/FileStore.h"
#include "mirel/MRJson.h"
#include "playing/Sight.h"
#include "playing/Words.h"
#include "stage/Search.h"

using mirel::MRJson;

namespace playtest {
namespace {

/// The start-up scene builds the game after a tenth of a second.
constexpr double kLongestStart = 0.5;

// These two only prepare the host and the home folder, so they also work before the start and
// after the game has ended.
bool NeedsGame(const std::string& command) { return command != "answer" && command != "save"; }

std::string ListMissing() {
    std::string list;
    for (const std::string& name : getMissing()) list += "missing: " + name + "\n";
    return list;
}

std::istream& operator>>(std::istream& words, Point& point) { return words >> point.x >> point.y; }

}  // namespace

// The monkey shares the angler with `shoot`, `settle` and `spare`, so a spared picture is also
// left alone in the monkey's sensible moves.
Script::Script(const StageOptions& options) : stage_(options), monkey_(stage_, angler_, options.seed) {}

bool Script::Launch() {
    // Starts the game once; later calls return at once until Restart clears the flag. Whether the
    // game has ended since is for Run to check.
    if (std::exchange(launched_, true)) return true;
    if (!stage_.Launch(game_)) return false;
    const double limit = stage_.clock.getSeconds() + kLongestStart;
    while (stage_.isRunning() && !FishingScene() && stage_.clock.getSeconds() < limit) stage_.Step();
    // A game that is running but has not reached the fishing scene within the limit still counts
    // as started.
    return stage_.isRunning();
}

std::string Script::Run(std::istream& lines) {
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        Words words(line);
        std::string name;
        // Blank lines and remarks are skipped but still counted, so the numbers in messages match
        // the script.
        if (!(words >> name) || name.starts_with('#')) continue;

        const std::string place = "line " + std::to_string(number) + ": " + line;
        // A game that ends early stops the script without failing it. It is noted as a flaw, which
        // matters only to a caller that asks for flaws. `restart` may still follow, as it brings
        // up a new game.
        if (launched_ && !stage_.isRunning() && NeedsGame(name) && name != "restart") {
            flaws_ += "the game had ended before " + place + "\n";
            break;
        }
        const std::string failure = RunLine(line);
        // Output to a pipe or a file is held in a buffer, so without this it could appear after
        // the message about a failure.
        std::fflush(stdout);
        if (!failure.empty()) return place + ": " + failure;
    }
    return kDone;
}

// Also runs the line inside a `repeat`, which is why it takes the whole line and parses the name
// again.
std::string Script::RunLine(const std::string& line) {
    static const std::map<std::string, Command> kCommands = {
        {"answer", &Script::Answer},   {"wait", &Script::Wait},
        {"tap", &Script::Tap},         {"drag", &Script::Drag},
        {"press", &Script::Press},     {"type", &Script::Type},
        {"back", &Script::Back},       {"background", &Script::Background},
        {"restart", &Script::Restart}, {"foreground", &Script::Foreground},
        {"skip", &Script::Skip},       {"host", &Script::HostCommand},
        {"shoot", &Script::Shoot},     {"monkey", &Script::Fool},
        {"until", &Script::Until},     {"shot", &Script::Shot},
        {"state", &Script::State},     {"note", &Script::Note},
        {"expect", &Script::Expect},   {"repeat", &Script::Repeat},
        {"spare", &Script::Spare},     {"save", &Script::Save},
        {"settle", &Script::Settle},
    };
    Words words(line);
    std::string name;
    words >> name;
    const auto command = kCommands.find(name);
    if (command == kCommands.end()) return "unknown command";
    if (NeedsGame(name) && !Launch()) return "the game could not start";
    return (this->*command->second)(words);
}

std::string Script::getFlaws() const {
    // `flaws_` holds what was missing before each restart, and the list adds what is missing from
    // the current run.
    std::string flaws = flaws_ + ListMissing();
    for (const auto& [title, text] : stage_.host.messageBoxes) {
        if (title == "Assert error") flaws += "assertion: " + text + "\n";
    }
    return flaws;
}

std::string Script::Answer(Words& words) {
    std::string command;
    if (!(words >> command)) return kBadArguments;
    stage_.host.answers[command] = RestOf(words);
    return kDone;
}

std::string Script::Save(Words& words) {
    std::string file;
    if (!(words >> file)) return kBadArguments;
    return Unless(gSaveFile(stage_.getHome() + "/" + file, RestOf(words)), "cannot be written");
}

std::string Script::Wait(Words& words) {
    double seconds = 0;
    if (!(words >> seconds)) return kBadArguments;
    stage_.Wait(seconds);
    return kDone;
}

std::string Script::Tap(Words& words) {
    Point at;
    if (!(words >> at)) return kBadArguments;
    stage_.Tap(at);
    return kDone;
}

std::string Script::Drag(Words& words) {
    Point from;
    Point to;
    double seconds = 0;
    // Remembered because the same words may have to be read twice: `drag 100 200 300 400 0.5`
    // gives two points, and `drag box.png 0 60 0.3` a picture and an offset.
    const auto start = words.tellg();
    if (words >> from) {
        if (!(words >> to >> seconds)) return kBadArguments;
    } else {
        // From a picture, where `press` would tap it, by an offset: the same at every size of window.
        words.clear();
        // The failed read may have consumed part of the name. The stream must be cleared before
        // this, since seekg does nothing while the fail bit is set.
        words.seekg(start);
        std::string picture;
        Point by;
        if (!(words >> picture >> by >> seconds)) return kBadArguments;
        const auto place = Locate(picture);
        if (!place) return "no such picture is visible";
        from = *place;
        to = from + by;
    }
    stage_.Drag(from, to, seconds);
    return kDone;
}

std::string Script::Press(Words& words) {
    const std::string target = RestOf(words);
    if (target.starts_with("text ")) {
        // A label that the player reads and taps, such as a field's hint, where no picture marks the place.
        const std::vector<Node*> labels = FindText(target.substr(std::strlen("text ")));
        // Of several matching labels the first is tapped.
        if (!labels.empty()) stage_.Tap(MiddleOf(labels[0]));
        return Unless(!labels.empty(), "no such text is visible");
    }
    const auto place = Locate(target);
    if (place) stage_.Tap(*place);
    return Unless(place.has_value(), "no such picture is visible");
}

std::string Script::Type(Words& words) {
    Keyboard::Get().Type(RestOf(words));
    stage_.Step();
    return kDone;
}

std::string Script::Back(Words& /*words*/) {
    stage_.PressBack();
    return kDone;
}

std::string Script::Background(Words& /*words*/) {
    stage_.Background();
    return kDone;
}

std::string Script::Foreground(Words& /*words*/) {
    stage_.Foreground();
    return kDone;
}

std::string Script::Restart(Words& words) {
    double secondsAway = 0;
    // The time away is optional: without a number it stays 0.
    words >> secondsAway;
    stage_.Background();
    Director::Get().Shutdown();
    flaws_ += ListMissing();  // the next start forgets them
    stage_.clock.Advance(secondsAway);
    // Without this Launch would return at once and no new game would start.
    launched_ = false;
    return Unless(Launch(), "the game could not start");
}

std::string Script::Skip(Words& words) {
    double seconds = 0;
    if (!(words >> seconds)) return kBadArguments;
    // Moves the wall clock without running a frame. `skip 1.5` adds 1500 ms.
    stage_.clock.setWallMs(stage_.clock.getWallMs() + std::llround(seconds * 1000));
    return kDone;
}

std::string Script::HostCommand(Words& words) {
    std::string command;
    if (!(words >> command)) return kBadArguments;
    HSStatic::CallMainThread(command, RestOf(words));
    stage_.Step();
    return kDone;
}

std::string Script::Shoot(Words& words) {
    double seconds = 0;
    if (!(words >> seconds)) return kBadArguments;
    std::string keyword;
    if (!(words >> keyword)) {
        angler_.Play(seconds);
        return kDone;
    }
    if (keyword != "until") return kBadArguments;

    // Check gives an empty string once the condition holds. It is asked before each move, so a
    // condition that already holds costs no shot.
    const std::string condition = RestOf(words);
    const double end = stage_.clock.getSeconds() + seconds;
    while (stage_.isRunning() && stage_.clock.getSeconds() < end && !Check(condition).empty()) angler_.Move();
    // Asked once more, so that running out of time returns what is still wrong.
    return Check(condition);
}

std::string Script::Settle(Words& words) {
    double seconds = 0;
    // The obstacle that Settle names becomes the failure of the line.
    return words >> seconds ? angler_.Settle(seconds) : kBadArguments;
}

std::string Script::Spare(Words& words) {
    std::string picture;
    if (!(words >> picture)) return kBadArguments;
    angler_.Spare(picture);
    return kDone;
}

std::string Script::Repeat(Words& words) {
    int times = 0;
    if (!(words >> times)) return kBadArguments;
    const std::string line = RestOf(words);
    std::string failure;
    // Each round goes through RunLine, so any command can be repeated, even another `repeat`. Zero
    // rounds succeed, and a game that ends stops the loop without a failure of its own.
    for (; times > 0 && failure.empty() && stage_.isRunning(); --times) failure = RunLine(line);
    return failure;
}

std::string Script::Fool(Words& words) {
    double seconds = 0;
    if (!(words >> seconds)) return kBadArguments;
    const std::string failure = monkey_.Play(seconds);
    // Printed before the result is returned, so the list appears even when the monkey stopped
    // early. It includes the screens from earlier `monkey` lines.
    std::printf("met %s\n",
                MRJson::NewArray(std::vector(monkey_.getMet().begin(), monkey_.getMet().end()))->ToString().c_str());
    return failure;
}

std::string Script::Until(Words& words) {
    constexpr double kGlanceInterval = 0.1;
    double seconds = 0;
    if (!(words >> seconds)) return kBadArguments;
    const std::string condition = RestOf(words);
    // Only waits and does not play, unlike `shoot` with a condition. With 0 seconds the condition
    // is checked just once, below.
    for (; seconds > 0 && !Check(condition).empty(); seconds -= kGlanceInterval) stage_.Wait(kGlanceInterval);
    return Check(condition);
}

std::string Script::Shot(Words& words) { return Unless(stage_.Screenshot().Save(RestOf(words)), "cannot be saved"); }

std::string Script::State(Words& /*words*/) {
    std::puts(StateLine().c_str());
    return kDone;
}

std::string Script::Note(Words& /*words*/) {
    // Keeps the line that `state` would print at this moment; a later `note` replaces it.
    noted_ = StateLine();
    return kDone;
}

// Looks once and does not wait, so a condition that needs time belongs in `until`.
std::string Script::Expect(Words& words) { return Check(RestOf(words)); }

}  // namespace playtest
