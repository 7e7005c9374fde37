#pragma once

#include <stdexcept>
#include <string>

namespace packer {

/// A fault in a source file, worded for the person who edited it.
using Error = std::runtime_error;

inline std::string Quoted(const std::string& text) { return '"' + text + '"'; }

/// Runs `work`; whatever it throws gets `place` put before its message.
template <typename Work>
auto Within(const std::string& place, const Work& work) {
    try {
        return work();
    } catch (const std::exception& error) {
        throw Error(place + ": " + error.what());
    }
}

}  // namespace packer
