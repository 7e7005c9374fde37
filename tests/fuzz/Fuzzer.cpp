// libFuzzer's entry points. `--target=NAME` chooses what is fed; docs/testing.md tells how to run it.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>

#include "Target.h"
#include "base/Log.h"
#include "base/Object.h"

// libFuzzer's built-in mutator, which the library defines. The custom mutator below falls back on
// it.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t capacity);

namespace fuzz {
namespace {

// The key is the whole argument, so the lookup needs no parsing. The part after "=" also names the
// folder of kept inputs.
const std::map<std::string, std::unique_ptr<Target> (*)()> kTargets = {
    {"--target=saves", NewSavesTarget}, {"--target=tables", NewTablesTarget},
    {"--target=texts", NewTextsTarget}, {"--target=headers", NewHeadersTarget},
    {"--target=zip", NewZipTarget},     {"--target=commands", NewCommandsTarget}};

// clang-format off
constexpr const char* kOddValues[] = {
    "0", "-1", "1", "0.5", "13", "80001", "90001", "2147483647", "-2147483648", "9223372036854775807", "1e39", "-1e39",
    "1e999", "null", "true", "false", "[]", "[[]]", "[null]", "{}", "[{}]", R"({"":{}})", R"("")", R"("{")", R"(",")",
    R"("[1]")", R"("%s%n")", R"("2147483647,-2147483648")", "\"\xff\xc3\""};
// clang-format on

std::unique_ptr<Target> target;
// libFuzzer is handed a pointer into this string, so it must not change once the arguments are
// built.
std::string seedFolder;

/// Puts an odd value in place of the one that follows `from`. Changing bytes blindly seldom leaves JSON that parses.
void ReplaceValue(std::string& text, std::size_t from, const char* value) {
    // In {"a":1,"b":[2,3]}, starting at 0 finds the first colon and replaces the 1. Starting at
    // the comma after the 1 first meets the key "b", goes on from its colon and replaces the whole
    // of [2,3]. With no separator left, the text stays as it is.
    const std::size_t before = text.find_first_of(":,[", from);
    if (before == std::string::npos) return;
    std::size_t end = before + 1;
    bool quoted = false;
    for (int depth = 0; end < text.size(); ++end) {
        const char letter = text[end];
        if (letter == '"' && text[end - 1] != '\\') quoted = !quoted;
        if (quoted) continue;
        if (letter == ':' && depth == 0) return ReplaceValue(text, end, value);  // that was a key
        depth += (letter == '[' || letter == '{') - (letter == ']' || letter == '}');
        // The value ends at a comma on its own level or at the bracket that closes its
        // surroundings. In an empty array that bracket comes at once, and the odd value is
        // inserted.
        if (depth < 0 || (letter == ',' && depth == 0)) break;
    }
    text.replace(before + 1, end - before - 1, value);
}

void WriteSeeds() {
    // The process number keeps runs that go on side by side out of each other's folders.
    seedFolder = std::filesystem::temp_directory_path() / ("haulshoal-seeds-" + std::to_string(getpid()));
    std::filesystem::create_directory(seedFolder);
    int number = 0;
    for (const std::string& seed : target->MakeSeeds()) WriteFile(seedFolder + "/" + std::to_string(++number), seed);
}

void CleanUp() {
    target.reset();
    std::filesystem::remove_all(seedFolder);
}

}  // namespace

void Require(bool condition, const std::string& complaint) {
    // Aborting is what makes libFuzzer report a failure and keep the input that led to it.
    if (condition) return;
    std::fprintf(stderr, "%s\n", complaint.c_str());
    std::abort();
}

void WriteFile(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

}  // namespace fuzz

using namespace fuzz;

/// Sets the target up, and adds its seeds and its kept inputs to the folders on the command line.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const auto chosen = *argc > 1 ? kTargets.find((*argv)[1]) : kTargets.end();
    if (chosen == kTargets.end()) {
        std::fputs("The first argument must be one of:\n", stderr);
        for (const auto& entry : kTargets) std::fprintf(stderr, "  %s\n", entry.first.c_str());
        std::exit(EXIT_FAILURE);
    }
    engine::SetLogSink([](engine::LogLevel, const std::string&) {});
    target = chosen->second();
    WriteSeeds();
    // Registered only now, so that it runs before the destructors of the globals and of statics
    // set up so far. The target can then still use them as it is torn down.
    std::atexit(CleanUp);

    // Leaks are counted once, at the end: the game's caches would have them counted after every input.
    static std::string leaksAtEnd = "-detect_leaks=0";
    static std::string quickInputsFirst = "-entropic_scale_per_exec_time=1";
    static std::string kept = FUZZ_INPUTS "/" + chosen->first.substr(chosen->first.find('=') + 1);
    // Static, because libFuzzer goes on using the arguments after this function has returned.
    static std::vector<char*> arguments(*argv, *argv + *argc);
    arguments[1] = leaksAtEnd.data();
    // "prog --target=zip -runs=9" becomes "prog -entropic_scale_per_exec_time=1 -detect_leaks=0
    // -runs=9", followed by the two folders.
    arguments.insert(arguments.begin() + 1, quickInputsFirst.data());
    const bool singleInput = std::filesystem::is_regular_file(arguments.back());
    // libFuzzer reruns single files only when no folder is among its inputs, so none is added
    // then. It writes new finds to the first folder: without one from the caller that is the seed
    // folder, which is deleted at the end, and the kept inputs stay as they are.
    if (!singleInput) arguments.insert(arguments.end(), {seedFolder.data(), kept.data()});
    *argc = static_cast<int>(arguments.size());
    *argv = arguments.data();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    target->Feed({data, data + size});
    // Empties the pool after each input, as there may be no running frame loop to do it; objects
    // would otherwise pile up.
    engine::DrainAutoreleasePool();
    return 0;
}

extern "C" [[gnu::visibility("default")]] std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                                                              std::size_t capacity, unsigned seed) {
    std::mt19937 dice(seed);
    // Half of the changes to JSON are left to the built-in mutator. An empty input goes there too,
    // which keeps the remainder by `size` below from dividing by zero.
    if (!target->isJson() || size == 0 || dice() % 2 == 0) return LLVMFuzzerMutate(data, size, capacity);

    std::string text(data, data + size);
    const std::size_t from = dice() % size;
    ReplaceValue(text, from, kOddValues[dice() % std::size(kOddValues)]);
    // Copies no more than `capacity` bytes and returns how many it wrote, so a text that has grown
    // too long is cut off.
    return text.copy(reinterpret_cast<char*>(data), capacity);
}
