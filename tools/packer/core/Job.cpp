#include "core/Job.h"

#include <fstream>
#include <sstream>

#include "core/Error.h"

namespace packer {

namespace fs = std::filesystem;

std::string ReadFile(const Path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw Error("cannot read " + path.string());
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

void WriteFile(const Path& path, const std::string& bytes) {
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    const Path draft = path.string() + ".part";
    std::ofstream file(draft, std::ios::binary);
    file << bytes;
    file.close();
    if (!file) throw Error("cannot write " + path.string());
    fs::rename(draft, path);
}

std::string Fingerprint(const Path& path) {
    if (!fs::is_regular_file(path)) return "";
    return std::to_string(fs::file_size(path)) + "@" +
           std::to_string(fs::last_write_time(path).time_since_epoch().count());
}

std::string Job::Read(const Path& path) {
    const std::lock_guard lock(mutex_);
    inputs_.emplace(path.string(), Fingerprint(path));
    return ReadFile(path);
}

void Job::Write(const std::string& name, std::string bytes) {
    const Path path = Path(name).lexically_normal();
    if (path.empty() || path.is_absolute() || *path.begin() == "..") throw Error(name + " is outside the package");
    const std::lock_guard lock(mutex_);
    if (!outputs_.emplace(path.string(), std::move(bytes)).second) throw Error(name + " is made twice");
}

}  // namespace packer
