#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/Host.h"

namespace playtest {

/// A host that gives canned answers and remembers what it was told.
class RecordingHost : public engine::Host {
public:
    struct Message {
        std::string name;  ///< the command, or a message box's title
        std::string text;

        bool operator==(const Message&) const = default;
    };

    std::string Call(const std::string& command, const std::string& argument) override;
    void ShowMessage(const std::string& title, const std::string& text) override;

    /// The argument of each recorded call of `command`, oldest first.
    std::vector<std::string> ArgumentsOf(const std::string& command) const;

    std::map<std::string, std::string> answers{{"CheckYDSoundSet", "On"},
                                               {"GetSDCardPath", "no sd card"},
                                               {"CheckCurrentVersion", "1"},
                                               {"GetDeviceId", "playtest"}};
    /// The latest commands. Old ones are dropped in time, so that hours of play take no memory.
    std::vector<Message> commands;
    std::vector<Message> messageBoxes;
    /// Also print both to standard output.
    bool echo = false;
};

}  // namespace playtest
