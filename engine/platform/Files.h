#pragma once

#include <optional>
#include <string>

/// Where the read-only package and the writable folder are.
namespace engine::files {

/// Called by the host before the director starts. The writable folder is made when it does not exist.
void SetFolders(const std::string& package, const std::string& writable);

/// The package beside the running program: "../package" from its folder.
std::string FindPackage();

/// Absolute, ending with "/".
const std::string& getWritablePath();

/// The absolute path of a package resource. A path that is already absolute comes back unchanged.
std::string FullPath(const std::string& name);
/// The reverse: a path inside the package loses the package's folder.
std::string ShortName(const std::string& path);

/// The bytes of a package resource or of a file with an absolute path; nothing when it cannot be read.
std::optional<std::string> Read(const std::string& name);

}  // namespace engine::files
