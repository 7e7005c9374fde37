// What the commands and the conditions of a script are read and answered with.
#pragma once

#include <istream>
#include <string>

namespace playtest {

inline const std::string kDone;
inline const std::string kBadArguments = "bad arguments";

/// What is left of the line, without the blanks around it.
inline std::string RestOf(std::istream& words) {
    std::string rest;
    std::getline(words >> std::ws, rest);
    rest.erase(rest.find_last_not_of(" \t\r") + 1);
    return rest;
}

inline std::string Unless(bool good, const std::string& complaint) { return good ? kDone : complaint; }

}  // namespace playtest
