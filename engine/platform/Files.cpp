/*
 * Keeps the package and writable folders as absolute paths and resolves resource names against the
 * first. Until `SetFolders` has run both are empty, and names pass through unchanged.
 */
#include "platform/Files.h"

#include <filesystem>
#include <fstream>

#include "base/Log.h"

namespace engine::files {
namespace {

std::string packagePath;
std::string writablePath;

// Appending an empty component leaves the final "/" that `FullPath` needs when it simply joins the
// two strings.
std::string AsFolder(const std::string& path) {
    std::error_code ignored;
    return (std::filesystem::absolute(path, ignored) / "").lexically_normal();
}

}  // namespace

void SetFolders(const std::string& package, const std::string& writable) {
    packagePath = AsFolder(package);
    writablePath = AsFolder(writable);
    std::error_code error;
    std::filesystem::create_directories(writablePath, error);
    if (error) LogError("Cannot make the folder %s: %s", writablePath.c_str(), error.message().c_str());
}

std::string FindPackage() {
    std::error_code ignored;
    // The first parent is the program's folder, the second the one above: /opt/game/bin/run gives
    // /opt/game/package.
    return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path().parent_path() / "package";
}

const std::string& getWritablePath() { return writablePath; }

std::string FullPath(const std::string& name) { return name.starts_with('/') ? name : packagePath + name; }

std::string ShortName(const std::string& path) {
    return path.starts_with(packagePath) ? path.substr(packagePath.size()) : path;
}

std::optional<std::string> Read(const std::string& name) {
    const std::string path = FullPath(name);
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;

    std::string bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    // A file that yields fewer bytes than its size counts as unreadable; an empty file gives an
    // empty string.
    if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

}  // namespace engine::files
