/*
 * Stands in for the platform: each command is recorded first and then answered from the table of
 * canned answers, or with an empty string. Creating a folder is the one command that is really
 * carried out.
 */
#include "stage/RecordingHost.h"

#include <cjson/cJSON.h>

#include <cstdio>
#include <filesystem>

namespace playtest {
namespace {

constexpr std::size_t kMostCommands = 8192;

// The argument is a JSON array with the path first. The path points into the parsed tree, so that
// is deleted last; an argument that does not parse creates nothing.
void MakeFolder(const std::string& argument) {
    cJSON* json = cJSON_Parse(argument.c_str());
    std::error_code ignored;
    if (const char* path = cJSON_GetStringValue(cJSON_GetArrayItem(json, 0))) {
        std::filesystem::create_directories(path, ignored);
    }
    cJSON_Delete(json);
}

}  // namespace

std::string RecordingHost::Call(const std::string& command, const std::string& argument) {
    if (echo) std::printf("> %s%s%s\n", command.c_str(), argument.empty() ? "" : " ", argument.c_str());
    // At 8192 entries the oldest 4096 go at once, so the costly shift of the rest is rare.
    if (commands.size() == kMostCommands) commands.erase(commands.begin(), commands.begin() + kMostCommands / 2);
    commands.push_back({command, argument});

    // A canned answer for MKDir would win, and no folder would be made.
    if (const auto answer = answers.find(command); answer != answers.end()) return answer->second;
    if (command == "MKDir") MakeFolder(argument);
    return {};
}

void RecordingHost::ShowMessage(const std::string& title, const std::string& text) {
    if (echo) std::printf("! %s: %s\n", title.c_str(), text.c_str());
    messageBoxes.push_back({title, text});
}

std::vector<std::string> RecordingHost::ArgumentsOf(const std::string& command) const {
    std::vector<std::string> arguments;
    for (const Message& call : commands) {
        if (call.name == command) arguments.push_back(call.text);
    }
    return arguments;
}

}  // namespace playtest
