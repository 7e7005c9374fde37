#pragma once

#include <sstream>
#include <string>

namespace packer {

/// The values written one after another.
template <typename... Values>
std::string Join(const Values&... values) {
    std::ostringstream text;
    (text << ... << values);
    return text.str();
}

inline std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

}  // namespace packer
