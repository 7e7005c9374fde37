#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <string>

namespace packer {

using Path = std::filesystem::path;

std::string ReadFile(const Path& path);
/// Makes the folders on the way. A reader never sees half a file.
void WriteFile(const Path& path, const std::string& bytes);
/// Changes whenever the file does; empty when there is no such file.
std::string Fingerprint(const Path& path);

/// The work on one source file. All reading and writing goes through it, which is how the next build knows what the
/// source depends on and what it left in the package. Safe to use from several threads.
class Job {
public:
    explicit Job(Path source) : source_(std::move(source)) {}

    const Path& getSource() const { return source_; }
    /// Fingerprints by path.
    const std::map<std::string, std::string>& getInputs() const { return inputs_; }
    /// Contents by path in the package.
    const std::map<std::string, std::string>& getOutputs() const { return outputs_; }

    std::string Read(const Path& path);
    std::string ReadSource() { return Read(source_); }
    void Write(const std::string& name, std::string bytes);

private:
    Path source_;
    std::mutex mutex_;
    std::map<std::string, std::string> inputs_;
    std::map<std::string, std::string> outputs_;
};

}  // namespace packer
