#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/Job.h"

namespace packer {

/// How the files with one suffix in and below one folder become files of the package.
struct Rule {
    Path folder;
    std::string suffix;
    std::function<void(Job&)> make;
};

struct BuildReport {
    size_t sourcesMade = 0;
    /// One line for each bad source, starting with its name.
    std::vector<std::string> errors;
};

/// The matching files in order of name; `place` may also be a single file.
std::vector<Path> FindFiles(const Path& place, const std::string& suffix);

/// Brings the package up to date: redoes the sources whose inputs changed or whose outputs are gone, and removes the
/// outputs that nothing makes any more. What was done is remembered in a ledger file beside the package folder.
BuildReport BuildPackage(const std::vector<Rule>& rules, const Path& package);

}  // namespace packer
